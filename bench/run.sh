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
# The same programs as plain javac compiles them (invokedynamic string
# concatenation, lambdas through LambdaMetafactory).
mkdir -p "$out/plain"
javac -nowarn -d "$out/plain" "$here"/programs/*.java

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
# PiDigits: big-number arithmetic; CopyFile: 100 MB through the file streams;
# GzipFile: 20 MB through GZIPOutputStream and back.
for program in Hello Fib Sieve Strings NBody Mandelbrot Intern Concat PiDigits CopyFile GzipFile; do
  k=$(time_runs "$kiv" -Xmx 256M -cp "$out" "$program")
  j=$(time_runs java -Xint -cp "$out" "$program")
  printf '%-10s %12.3f %12.3f %8.2f\n' "$program" "$k" "$j" "$(echo "$k / $j" | bc -l)"
done

# String concatenation on kiv: plain javac (invokedynamic) against the
# StringBuilder chains of Java 8 class files; a ratio below 1 means the
# invokedynamic form is faster.
echo
printf '%-10s %12s %12s %8s\n' program kiv-plain kiv-java8 ratio
for program in Concat Strings; do
  p=$(time_runs "$kiv" -Xmx 256M -cp "$out/plain" "$program")
  e=$(time_runs "$kiv" -Xmx 256M -cp "$out" "$program")
  printf '%-10s %12.3f %12.3f %8.2f\n' "$program" "$p" "$e" "$(echo "$p / $e" | bc -l)"
done
