#!/usr/bin/env bash
# The micro-benchmarks (calls, fields and arrays, allocation, string
# concatenation and exceptions) on kiv against `java -Xint`, through run.sh.
#   bench/micro.sh [BUILD_DIR] [RUNS]
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/run.sh" "${1:-$here/../build}" "${2:-5}" MicroCalls MicroFieldsArrays MicroAllocation MicroConcatExceptions
