#!/usr/bin/env bash
# Times each benchmark program on kiv and on `java -Xint` (the JDK's
# interpreter) on this machine and prints the median wall time of each and
# their ratio. Quote ratios, not absolute times.
#   bench/run.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
kiv=$build/kiv
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$build/classlib/classes" \
      -d "$out" "$here"/programs/*.java

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
time_runs() {  # command... -> median seconds
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
  done | median
}

printf '%-10s %12s %12s %8s\n' program kiv java-Xint ratio
for program in Hello Fib Sieve Strings NBody Mandelbrot Intern; do
  k=$(time_runs "$kiv" -Xmx 256M -cp "$out" "$program")
  j=$(time_runs java -Xint -cp "$out" "$program")
  printf '%-10s %12.3f %12.3f %8.2f\n' "$program" "$k" "$j" "$(echo "$k / $j" | bc -l)"
done
