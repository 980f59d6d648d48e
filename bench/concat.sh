#!/usr/bin/env bash
# String concatenation on kiv: the same programs compiled by plain javac
# (invokedynamic concatenation) and as Java 8 class files (StringBuilder
# chains). Prints the median wall time of each form and their ratio; a ratio
# below 1 means the invokedynamic form is faster.
#   bench/concat.sh [BUILD_DIR] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
kiv=$build/kiv
[[ -x $kiv ]] || { echo "concat.sh: no kiv binary at $kiv" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$build/classlib/classes" \
      -d "$out/java8" "$here"/programs/Concat.java "$here"/programs/Strings.java
javac -nowarn -d "$out/plain" "$here"/programs/Concat.java "$here"/programs/Strings.java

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

printf '%-10s %12s %12s %8s\n' program kiv-plain kiv-java8 ratio
for program in Concat Strings; do
  cmp -s <("$kiv" -cp "$out/plain" "$program") <("$kiv" -cp "$out/java8" "$program") ||
    { echo "concat.sh: $program prints different output in its two forms" >&2; exit 1; }
  p=$(time_runs "$kiv" -Xmx 256M -cp "$out/plain" "$program")
  e=$(time_runs "$kiv" -Xmx 256M -cp "$out/java8" "$program")
  printf '%-10s %12.3f %12.3f %8.2f\n' "$program" "$p" "$e" "$(echo "$p / $e" | bc -l)"
done
