#!/usr/bin/env bash
# Loopback TCP throughput: bench/programs/Loopback.java moves MB megabytes
# (default 100) between two threads over 127.0.0.1, on kiv and on
# `java -Xint`. Both must print the same byte count and checksum; then the
# median wall time of RUNS runs (default 5, alternating) and MB/s of each VM
# and the ratio (java time / kiv time: above 1 means kiv is faster).
#   bench/loopback.sh [BUILD_DIR] [RUNS] [MB]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
mb=${3:-100}
kiv=$build/kiv
[[ -x $kiv ]] || { echo "loopback.sh: no kiv binary at $kiv" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -d "$out" "$here/programs/Loopback.java"
kiv_vm=("$kiv" -cp "$out" Loopback "$mb")
java_vm=(java -Xint -cp "$out" Loopback "$mb")

"${kiv_vm[@]}" > "$out/kiv.txt"
"${java_vm[@]}" > "$out/java.txt"
if ! cmp -s "$out/kiv.txt" "$out/java.txt"; then
  echo "loopback.sh: kiv and java received different bytes:" >&2
  diff "$out/kiv.txt" "$out/java.txt" >&2
  exit 1
fi
echo "both: $(cat "$out/kiv.txt")"

seconds() {  # command... -> wall seconds
  local start end
  start=$(date +%s.%N)
  "$@" > /dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
: > "$out/k"
: > "$out/j"
for _ in $(seq "$runs"); do
  seconds "${kiv_vm[@]}" >> "$out/k"
  seconds "${java_vm[@]}" >> "$out/j"
done
k=$(median < "$out/k")
j=$(median < "$out/j")
printf '%-10s %8s %8s\n' vm seconds MB/s
printf '%-10s %8.2f %8.0f\n' kiv "$k" "$(echo "$mb / $k" | bc -l)"
printf '%-10s %8.2f %8.0f\n' java-Xint "$j" "$(echo "$mb / $j" | bc -l)"
printf 'ratio (java/kiv time): %.2fx\n' "$(echo "$j / $k" | bc -l)"
