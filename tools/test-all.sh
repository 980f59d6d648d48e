#!/usr/bin/env bash
# Builds kiv (release and sanitizer builds) and runs every test in both, then
# runs the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The sanitizer build keeps assertions and is optimised lightly (-O1): the
# suite runs about twice as fast as at -O0 and the reports stay exact.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DKIV_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$jobs"
# Each fuzz target briefly (the long runs are made locally).
KIV_FUZZ_SECONDS=${KIV_FUZZ_SECONDS:-10} tools/fuzz-briefly.sh
