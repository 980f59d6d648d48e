#!/usr/bin/env bash
# The splash screen under Xvfb: a program carrying a CONFIG text and
# bitmaps shows the largest one that fits the screen, centred, without a
# frame, and takes it down again. Without a display the same program just runs.
#   splash_screen.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
xvfb=""
watcher=""
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
for tool in Xvfb xwininfo xev; do
  command -v $tool > /dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

mkdir cls
printf 'public class Slow { public static void main(String[] a) throws Exception { Thread.sleep(100); System.out.println("done"); } }\n' > Slow.java
javac -nowarn -d cls Slow.java || { echo "FAIL: javac"; exit 1; }
# Two 24-bit bitmaps of one colour each: SMALL 32 x 24 blue, BIG 64 x 48 red.
python3 - <<'PY'
import struct
def bmp(path, w, h, bgr):
    row = bytes(bgr) * w
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * h
    header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    open(path, "wb").write(header + info + pixels)
bmp("small.bmp", 32, 24, (255, 0, 0))
bmp("big.bmp", 64, 48, (0, 0, 255))
PY
printf 'SplashScreenTitle=Test Splash|SplashScreen=32x24;SMALL|SplashScreen=64x48;BIG|SplashScreen=400x300;HUGE' > config.txt
cp "$build/kiv" app
"$build/tools/kivpack" append app app TEXT/CONFIG=config.txt SPLASHSCREEN/SMALL=small.bmp SPLASHSCREEN/BIG=big.bmp \
  || fail "kivpack append"

# No display: the program runs as ever.
out=$(env -u DISPLAY timeout 60 ./app -cp cls Slow 2>&1)
[ "$out" = "done" ] || fail "without a display: $out"

# Xvfb picks a free display number itself and writes it to display.txt.
Xvfb -displayfd 3 -screen 0 320x200x24 -nolisten tcp 3> display.txt > xvfb.log 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s display.txt ] && break; sleep 0.05; done
display=":$(head -1 display.txt)"
xwininfo -display "$display" -root > /dev/null 2>&1 || { echo "FAIL: Xvfb did not start: $(cat xvfb.log)"; exit 1; }
# The splash lives while the VM starts (the library reports the start when
# main begins), so the root window's substructure events are what shows it.
xev -display "$display" -root -event substructure -event property > events.log 2>&1 &
watcher=$!
# Once a property change of the root window shows in its log, xev listens.
for _ in $(seq 200); do
  xprop -display "$display" -root -f _KIV_TEST 8s -set _KIV_TEST ready
  grep -q PropertyNotify events.log && break
  sleep 0.05
done
grep -q PropertyNotify events.log || fail "xev never started listening"
DISPLAY=$display timeout 60 ./app -cp cls Slow > app.out 2>&1 || fail "the program failed: $(cat app.out)"
grep -qx done app.out || fail "the program printed: $(cat app.out)"
for _ in $(seq 100); do grep -q DestroyNotify events.log && break; sleep 0.05; done
kill "$watcher" 2>/dev/null
python3 - <<'PY' || fail "splash window events: $(cat events.log)"
import re
log = open("events.log").read()
created = re.findall(r"CreateNotify event.*?window (0x[0-9a-f]+), \((\d+),(\d+)\), width (\d+), height (\d+)\s+border_width \d+, override (\w+)", log, re.S)
if len(created) != 1:
    raise SystemExit(f"{len(created)} windows created")
window, x, y, w, h, override = created[0]
# BIG (64 x 48) is the largest that fits 320 x 200; HUGE does not fit.
if (x, y, w, h, override) != ("128", "76", "64", "48", "YES"):
    raise SystemExit(f"window at {x},{y} size {w}x{h} override {override}")
if f"MapNotify event" not in log or not re.search(r"DestroyNotify event.*?window " + window, log, re.S):
    raise SystemExit("the window was not shown and then destroyed")
PY
[ $ok = 1 ]
