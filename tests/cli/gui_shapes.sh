#!/usr/bin/env bash
# The Shapes example on a private Xvfb server: the window maps with its
# title, the drawing shows exact colours at listed points, clicks and typed
# keys print their lines, q ends the program with status 0, and the close
# button of the window manager's protocol ends it too. Without a display a
# window raises a clear Java exception. Skipped (status 77) when Xvfb or
# xdotool is missing.
#   gui_shapes.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
classes=$build/classlib/classes
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xdotool xwd javac python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=
kiv_pid=
cleanup() {
  [ -n "$kiv_pid" ] && kill "$kiv_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
ok=1
fail() { echo "FAIL: $*"; ok=0; }

javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d "$work/out" \
  "$here/examples/gui/Shapes.java" "$here/tests/gui/EventLog.java" || { echo "FAIL: the programs do not compile"; exit 1; }

# Without a display: one clear exception, no crash.
env -u DISPLAY "$kiv" -classpath "$work/out" Shapes > "$work/nodisplay.out" 2> "$work/nodisplay.err"
status=$?
[ "$status" = 1 ] || fail "without a display the status is $status, not 1"
grep -q 'UnsupportedOperationException: No windows can be shown: no X display' "$work/nodisplay.err" \
  || fail "without a display: $(cat "$work/nodisplay.err")"

# A free display number: Xvfb -displayfd picks one and reports it.
exec 3<> "$work/displayfd" || exit 1
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/displayfd" ] && break
  sleep 0.1
done
number=$(head -n1 "$work/displayfd")
[ -n "$number" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$number"

start_program() {
  : > "$work/out.txt"
  "$kiv" -classpath "$work/out" "$1" > "$work/out.txt" 2> "$work/err.txt" &
  kiv_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1)
  [ -n "$window" ] || { echo "FAIL: no $1 window: $(cat "$work/err.txt")"; exit 1; }
}
start_shapes() { start_program Shapes; }
# Waits until the program's output has `count` lines.
wait_lines() {
  for _ in $(seq 1 300); do
    [ "$(wc -l < "$work/out.txt")" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_exit() {
  for _ in $(seq 1 300); do
    kill -0 "$kiv_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$kiv_pid" 2>/dev/null && echo "FAIL: the program did not end"
  wait "$kiv_pid"
  status=$?
  kiv_pid=
}

start_shapes
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry" | grep -q 'Geometry: 320x200' || fail "window size: $geometry"
read -r ox oy < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')

# Exact colours at points of the drawing area (the blue line is one pixel
# high at y = 100; the ellipse is green inside its box; the text is black).
# The window's picture arrives by presentation; retry until it is there.
expect="20,20 255 0 0|119,79 255 0 0|120,80 255 255 255|19,50 255 255 255|20,100 0 0 255|300,100 0 0 255|160,99 255 255 255|160,101 255 255 255|250,150 0 128 0|200,150 0 128 0|199,150 255 255 255|250,121 0 128 0|5,5 255 255 255"
points=
for p in $(echo "$expect" | tr '|' '\n' | awk '{print $1}'); do
  px=${p%,*}; py=${p#*,}
  points="$points $((ox + px)),$((oy + py))"
done
for _ in $(seq 1 50); do
  xwd -root -silent > "$work/shot.xwd"
  got=$(python3 "$here/tests/gui/xwd_pixels.py" "$work/shot.xwd" $points | awk '{print $2, $3, $4}')
  want=$(echo "$expect" | tr '|' '\n' | awk '{print $2, $3, $4}')
  [ "$got" = "$want" ] && break
  sleep 0.1
done
[ "$got" = "$want" ] || fail "colours at the listed points: got [$(echo $got)] want [$(echo $want)]"
# Some black text pixels near (150, 30).
black=$(python3 - "$work/shot.xwd" "$ox" "$oy" "$here/tests/gui" <<'PY'
import sys
sys.path.insert(0, sys.argv[4])
import xwd_pixels
d = xwd_pixels.read_xwd(sys.argv[1])
ox, oy = int(sys.argv[2]), int(sys.argv[3])
print(sum(1 for y in range(28, 50) for x in range(148, 180) if xwd_pixels.pixel(d, ox + x, oy + y) == [0, 0, 0]))
PY
)
[ "$black" -ge 15 ] || fail "the text kiv has $black black pixels near (150, 30)"

# Clicks in drawing-area coordinates, typed characters, then q.
xdotool mousemove --window "$window" 30 40 click 1
wait_lines 1 || fail "no click line: $(cat "$work/out.txt")"
xdotool mousemove --window "$window" 250 150 click 3
wait_lines 2 || fail "no second click line: $(cat "$work/out.txt")"
xdotool windowfocus --sync "$window"
# Letters of other layouts arrive through the input method.
xdotool type --delay 20 'aZéж'
wait_lines 6 || fail "no key lines: $(cat "$work/out.txt")"
xdotool key q
wait_exit
[ "$status" = 0 ] || fail "q ended the program with status $status: $(cat "$work/err.txt")"
printf 'click 30 40\nclick 250 150\nkey a\nkey Z\nkey é\nkey ж\nkey q\n' > "$work/want.txt"
diff "$work/want.txt" "$work/out.txt" > "$work/diff.txt" || fail "output differs: $(cat "$work/diff.txt")"

# The window manager's close request (WM_DELETE_WINDOW) ends it with status 0 too.
start_shapes
python3 - "$window" <<'PY' || fail "could not send the close request"
import ctypes, ctypes.util, sys
x = ctypes.CDLL(ctypes.util.find_library('X11'))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
d = x.XOpenDisplay(None)
class ClientMessage(ctypes.Structure):
    _fields_ = [('type', ctypes.c_int), ('serial', ctypes.c_ulong), ('send_event', ctypes.c_int),
                ('display', ctypes.c_void_p), ('window', ctypes.c_ulong), ('message_type', ctypes.c_ulong),
                ('format', ctypes.c_int), ('l', ctypes.c_long * 5), ('pad', ctypes.c_char * 96)]
e = ClientMessage()
e.type = 33
e.window = int(sys.argv[1])
e.message_type = x.XInternAtom(d, b'WM_PROTOCOLS', 0)
e.format = 32
e.l[0] = x.XInternAtom(d, b'WM_DELETE_WINDOW', 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, e.window, 0, 0, ctypes.byref(e))
x.XFlush(d)
PY
wait_exit
[ "$status" = 0 ] || fail "the close request ended the program with status $status: $(cat "$work/err.txt")"

# Synthesized input and the exact records the program receives: buttons
# (right adds SPECIAL 8, Shift adds 4), wheel, special keys with SPECIAL,
# characters, releases by key number (A is 65, Shift 16, Control 17),
# Control+H as BACKSPACE; modifier keys alone give no press.
start_program EventLog
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 10 20 click 1
xdotool mousemove --window "$window" 30 40 keydown shift click 3 keyup shift
xdotool mousemove --window "$window" 50 60 click 4 click 5
xdotool key a key Left key ctrl+h key Escape
wait_exit
[ "$status" = 0 ] || fail "EventLog ended with status $status: $(cat "$work/err.txt")"
cat > "$work/want.txt" <<'LOG'
pointer 200 10 20 0
pointer 202 10 20 0
pointer 200 30 40 12
pointer 202 30 40 12
key 101 16 4
pointer 206 50 60 0
pointer 207 50 60 0
key 100 97 0
key 101 65 0
key 100 75006 8
key 101 75006 8
key 100 75011 10
key 101 17 2
key 101 72 0
key 100 75012 8
key 101 75012 8
LOG
diff "$work/want.txt" "$work/out.txt" > "$work/diff.txt" || fail "event records differ: $(cat "$work/diff.txt")"

[ $ok = 1 ] && echo PASS
[ $ok = 1 ]
