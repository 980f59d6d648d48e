#!/usr/bin/env bash
# A kiv program drives serial ports whose far ends are pseudo-terminals held
# by a peer program (serial/peer.py): settings and flow control arrive at
# the device, bytes travel both ways, reads time out, names outside the
# serial devices never open, a hang-up ends a waiting read with an error and
# a close from another thread ends one too.
#   serial_ports.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out "$here/serial/SerialTalk.java" \
  || { echo "javac failed"; exit 1; }
timeout 100 python3 "$here/serial/peer.py" "$build/kiv" out > output
status=$?
cat > expected <<'TEXT'
ports: COM2:;COM5:
max 9, port 4 is COM4:
COM7: refused: Can't open serial port! (/etc/passwd is not a serial device)
/etc/passwd refused: Can't open serial port! (/etc/passwd is not a serial device)
COM9: refused: Can't open serial port! (/dev/null is not a serial device)
COM3: refused: Can't open serial port! (No such file or directory)
LPT1: refused: Can't open serial port! (No such file or directory)
COM2 open, can open again: false, ports now: COM5:
peer sees 19200 baud, 2 stop bits, raw
timeout: Read timed out
peer sees rtscts=1 xonxoff=1
peer sees rtscts=0 xonxoff=0
peer: got 100000, sum right
received 100000 bytes back, 0 wrong
after the hang-up: java.io.IOException: Error reading serial port. (Input/output error)
write after the hang-up: Error writing serial port. (Input/output error)
read after close: Port not connected.
reader still waiting: true
closed under the reader: Port not connected.
streams of a closed port: Port not connected.
COM5 free again: true
TEXT
if [ "$status" = 0 ] && diff expected output; then
  echo PASS
  exit 0
fi
echo "FAIL (status $status):"
cat output
exit 1
