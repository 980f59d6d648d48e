#!/usr/bin/env bash
# Times the workloads in bench/workloads on kiv and on `java -Xint` (the JDK's
# interpreter) on this machine.
#   bench/run.sh [BUILD_DIR] [RUNS] [PROGRAM ...]
# (default: the workloads; any class in bench/programs can be named too)
#
# Every program is compiled once by the JDK's javac and the same class files
# run on both VMs. Before any timing counts, each program runs once on each
# VM and the two outputs must be equal; otherwise the script prints the
# difference and stops with status 1. The timed runs alternate (kiv, java,
# kiv, java ...) so a drift in the machine's speed hits both alike.
#
# Per workload it prints the median wall time on each VM, the throughput
# ratio (java time / kiv time: above 1 means kiv is faster) and each VM's
# peak resident memory; then the geometric mean of the ratios and the
# start-up time of Hello World. The machine is shared: quote ratios.
#
# CPU=1 measures CPU time (user + sys) instead of wall time and takes the
# best run instead of the median: on a loaded machine wall time mostly
# measures the other processes, CPU time much less so.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-5}
shift $(( $# > 2 ? 2 : $# ))
kiv=$(cd "$build" && pwd)/kiv
[[ -x $kiv ]] || { echo "run.sh: no kiv binary at $kiv" >&2; exit 1; }
command -v java >/dev/null || { echo "run.sh: java is not on PATH" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "run.sh: /usr/bin/time is needed for peak memory" >&2; exit 1; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -d "$out/classes" "$here"/workloads/*.java "$here"/programs/*.java

workloads=("$@")
if (( ${#workloads[@]} == 0 )); then
  workloads=(BinaryTrees FannkuchRedux Fasta SpectralNorm Mandelbrot NBody DeltaBlue Richards SciMark)
fi

kiv_vm=("$kiv" -Xmx256M -cp "$out/classes")
java_vm=(java -Xint -cp "$out/classes")

check_outputs() {  # program -> fails loudly unless both VMs print the same
  local program=$1
  if ! "${kiv_vm[@]}" "$program" >"$out/kiv.txt" 2>&1; then
    echo "run.sh: $program failed on kiv:" >&2; tail -20 "$out/kiv.txt" >&2; exit 1
  fi
  if ! "${java_vm[@]}" "$program" >"$out/java.txt" 2>&1; then
    echo "run.sh: $program failed on java:" >&2; tail -20 "$out/java.txt" >&2; exit 1
  fi
  if ! cmp -s "$out/kiv.txt" "$out/java.txt"; then
    echo "run.sh: $program prints different output on kiv and java; no timing counts:" >&2
    diff "$out/kiv.txt" "$out/java.txt" | head -20 >&2
    exit 1
  fi
}

timed() {  # file command... -> appends "seconds kilobytes" to file
  local file=$1
  shift
  /usr/bin/time -f "$time_format" -o "$out/time.txt" "$@" >/dev/null 2>"$out/err.txt" || {
    echo "run.sh: a timed run failed: $*" >&2; cat "$out/err.txt" >&2; exit 1; }
  cat "$out/time.txt" >>"$file"
}

if [[ ${CPU:-0} == 1 ]]; then
  time_format='%U %S %M'
  # user + sys, best run
  pick() { awk '{print $1 + $2}' | sort -n | head -1; }
  kb_field=3
else
  time_format='%e %M'
  pick() { cut -d' ' -f1 | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
  kb_field=2
fi

measure() {  # program -> sets k_s k_kb j_s j_kb
  local program=$1
  : >"$out/k.txt"
  : >"$out/j.txt"
  for _ in $(seq "$runs"); do
    timed "$out/k.txt" "${kiv_vm[@]}" "$program"
    timed "$out/j.txt" "${java_vm[@]}" "$program"
  done
  k_s=$(pick <"$out/k.txt")
  j_s=$(pick <"$out/j.txt")
  k_kb=$(cut -d' ' -f"$kb_field" "$out/k.txt" | sort -n | tail -1)
  j_kb=$(cut -d' ' -f"$kb_field" "$out/j.txt" | sort -n | tail -1)
}

printf '%-14s %8s %10s %8s %9s %9s\n' workload kiv-s java-Xint-s ratio kiv-MiB java-MiB
log_sum=0
for program in "${workloads[@]}"; do
  check_outputs "$program"
  measure "$program"
  ratio=$(awk -v j="$j_s" -v k="$k_s" 'BEGIN { printf "%.3f", (k > 0 ? j / k : 0) }')
  log_sum=$(awk -v s="$log_sum" -v r="$ratio" 'BEGIN { printf "%.6f", s + log(r) }')
  printf '%-14s %8.2f %10.2f %7.2fx %9.1f %9.1f\n' "$program" "$k_s" "$j_s" "$ratio" \
    "$(awk -v v="$k_kb" 'BEGIN { print v / 1024 }')" "$(awk -v v="$j_kb" 'BEGIN { print v / 1024 }')"
done
printf '%-14s %28.2fx  (geometric mean of java/kiv time)\n' geomean \
  "$(awk -v s="$log_sum" -v n="${#workloads[@]}" 'BEGIN { print exp(s / n) }')"

echo
check_outputs Hello
measure Hello
printf '%-14s %8.3f %10.3f %7.2fx %9.1f %9.1f   (start-up)\n' Hello "$k_s" "$j_s" \
  "$(awk -v j="$j_s" -v k="$k_s" 'BEGIN { print (k > 0 ? j / k : 0) }')" \
  "$(awk -v v="$k_kb" 'BEGIN { print v / 1024 }')" "$(awk -v v="$j_kb" 'BEGIN { print v / 1024 }')"
