#!/usr/bin/env bash
# Scanning a record file of COUNT records (default 100,000; every fifth one
# free, sizes of 1 to 4 units of 16 bytes): the library's native scanner on
# kiv, and the same chain walk written in Java (seek and read each header)
# on kiv and on `java -Xint`. All three must find the same records; then
# the median milliseconds of one scan (measured inside the program, RUNS
# scans per run).
#   bench/record_scan.sh [BUILD_DIR] [RUNS] [COUNT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-9}
count=${3:-100000}
kiv=$build/kiv
[[ -x $kiv ]] || { echo "record_scan.sh: no kiv binary at $kiv" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$build/classlib/classes" \
      -d "$out/native" "$here/records/RecordScanNative.java"
javac -nowarn -d "$out/plain" "$here/records/RecordScanPlain.java"
python3 - "$out/records.rec" "$count" <<'PY'
import sys
path, count = sys.argv[1], int(sys.argv[2])
with open(path, "wb") as f:
    for i in range(count):
        units = 1 + i % 4
        status = b"1" if i % 5 == 4 else b"0"
        f.write(status + units.to_bytes(3, "big") + bytes(units * 16 - 4))
    f.write(bytes(16))
PY
echo "file: $count records, $(stat -c %s "$out/records.rec") bytes"
run() {  # name command... -> one line: name, ms per scan, output
  local name=$1
  shift
  local ms
  ms=$("$@" "$out/records.rec" "$runs" 2>&1 >"$out/$name.txt")
  printf '%-22s %10.2f   %s\n' "$name" "$ms" "$(cat "$out/$name.txt")"
}
printf '%-22s %10s   %s\n' scan ms/scan output
run kiv-native "$kiv" -cp "$out/native" RecordScanNative
run kiv-java "$kiv" -cp "$out/plain" RecordScanPlain
run java-Xint-java java -Xint -cp "$out/plain" RecordScanPlain
if ! cmp -s "$out/kiv-native.txt" "$out/kiv-java.txt" || ! cmp -s "$out/kiv-native.txt" "$out/java-Xint-java.txt"; then
  echo "record_scan.sh: the scans found different records" >&2
  exit 1
fi
