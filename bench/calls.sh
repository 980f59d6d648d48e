#!/usr/bin/env bash
# Call costs on kiv against `java -Xint`: a virtual call, an interface call,
# lambdas and method references, and two stream pipelines (bench/calls/Calls.java,
# compiled by plain javac so the lambdas go through invokedynamic). Prints the
# median time per call of each section over RUNS runs, and the ratio of each
# section to the virtual call on the same VM: that ratio is what to compare.
#   bench/calls.sh [BUILD_DIR] [RUNS] [CALLS]
#   KIV=/path/to/other/kiv bench/calls.sh ...   adds a column for a second kiv
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
calls=${3:-2000000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -d "$out" "$here/calls/Calls.java"

# One VM: RUNS runs, then per section the median ns/call.
measure() {  # label command...
  local label=$1
  shift
  for _ in $(seq "$runs"); do "$@" -cp "$out" Calls "$calls"; done > "$out/$label.txt"
  awk '{v[$1] = v[$1] " " $2} END {for (s in v) print s, v[s]}' "$out/$label.txt" |
    while read -r section values; do
      echo "$section $(echo "$values" | tr ' ' '\n' | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')"
    done | sort > "$out/$label.median"
}
columns=(kiv java-Xint)
measure kiv "$build/kiv" -Xmx 256M
measure java-Xint java -Xint
if [ -n "${KIV:-}" ]; then
  measure other "$KIV" -Xmx 256M
  columns+=(other)
fi

printf '%-11s' section
for c in "${columns[@]}"; do printf ' %10s %6s' "$c" ratio; done
echo
for section in virtual anonymous lambda capturing static-ref binary-ref boxing-ref stream collect; do
  printf '%-11s' "$section"
  for c in "${columns[@]}"; do
    v=$(awk -v s="$section" '$1 == s {print $2}' "$out/$c.median")
    base=$(awk '$1 == "virtual" {print $2}' "$out/$c.median")
    printf ' %10s %6.2f' "$v" "$(echo "$v / $base" | bc -l)"
  done
  echo
done
