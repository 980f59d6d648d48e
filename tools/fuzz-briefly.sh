#!/usr/bin/env bash
# Builds the libFuzzer targets in fuzz/ (clang, address and undefined-behaviour
# sanitizers) in build-fuzz and runs each for a fixed time from the seeds in
# fuzz/corpus/<target>/. Fails when a target finds a crash, a sanitizer
# report, a timeout or memory blow-up; the input is left in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${KIV_FUZZ_SECONDS:-20}
jobs=$(nproc)
targets=(image_reader_fuzz resource_blocks_fuzz class_parser_fuzz zip_reader_fuzz record_chain_fuzz verifier_fuzz
         png_decoder_fuzz bmp_decoder_fuzz jpeg_decoder_fuzz text_numbers_fuzz)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g" -DKIV_FUZZ=ON -DKIV_TESTS=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz-targets

mkdir -p build-fuzz/findings
failed=()
for t in "${targets[@]}"; do
  # New inputs go to a scratch corpus; the seeds in the tree are only read.
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  echo "== $t: ${seconds}s"
  # A target may come with a dictionary of the tokens its format uses.
  dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  if ! ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
      "build-fuzz/fuzz/$t" "$work" "fuzz/corpus/$t" "${dict[@]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$t-" >"build-fuzz/$t.log" 2>&1; then
    tail -60 "build-fuzz/$t.log"
    failed+=("$t")
  else
    grep -E "^(Done|stat::number_of_executed_units)" "build-fuzz/$t.log" || true
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (inputs in build-fuzz/findings)" >&2
  exit 1
fi
echo "fuzzing: no findings"
