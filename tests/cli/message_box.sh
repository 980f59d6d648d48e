#!/usr/bin/env bash
# Message boxes of kiv/sys/Device as windows on a private Xvfb server: Enter
# takes the default button, Escape and the window manager's close take
# Cancel, Tab moves the focus, a click presses the button under the pointer
# and a letter the button it starts; the box is wide enough for wrapped
# text. Skipped (status 77) when Xvfb or xdotool is missing.
#   message_box.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
classes=$build/classlib/classes
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xdotool javac python3; do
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
  "$here/tests/gui/MessageBoxProbe.java" || { echo "FAIL: the program does not compile"; exit 1; }

exec 3<> "$work/displayfd" || exit 1
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/displayfd" ] && break
  sleep 0.1
done
number=$(head -n1 "$work/displayfd")
[ -n "$number" ] || { echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$number"

"$kiv" -classpath "$work/out" MessageBoxProbe > "$work/out.txt" 2> "$work/err.txt" &
kiv_pid=$!

# Waits for the box titled "Probe N", gives it the focus and sets $window, $w, $h.
box() {
  window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Probe $1\$" | head -n1)
  [ -n "$window" ] || { echo "FAIL: no box Probe $1: $(cat "$work/err.txt")"; exit 1; }
  xdotool windowfocus --sync "$window"
  read -r w h < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w, h}')
}
# Waits until the output has N lines.
answered() {
  for _ in $(seq 1 300); do
    [ "$(wc -l < "$work/out.txt")" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "box $1 got no answer: $(cat "$work/err.txt")"
  exit 1
}
close_request() {
  python3 - "$1" <<'PY'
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
}

# 1: Yes/No/Cancel, Enter takes the default (Yes). The long text wraps: the
# box stays narrower than the screen and grows taller than one line.
box 1
[ "$w" -le 560 ] && [ "$h" -ge 120 ] || fail "box 1 is ${w}x${h}: the text did not wrap"
xdotool key Return
answered 1
# 2: OK/Cancel with Cancel as default; Escape is Cancel too.
box 2
xdotool key Escape
answered 2
# 3: Yes/No; Tab moves the focus to No, Enter presses it.
box 3
xdotool key Tab key Return
answered 3
# 4: Yes/No; a click on Yes (the left one of the two centred buttons).
box 4
xdotool mousemove --window "$window" $((w / 2 - 30)) $((h - 29)) click 1
answered 4
# 5: Retry/Cancel; the window manager's close answers Cancel.
box 5
close_request "$window"
answered 5
# 6: OK alone, clicked in the middle of the button row.
box 6
xdotool mousemove --window "$window" $((w / 2)) $((h - 29)) click 1
answered 6
# 7: Abort/Retry/Ignore; the letter i presses Ignore.
box 7
xdotool key i
answered 7

for _ in $(seq 1 100); do
  kill -0 "$kiv_pid" 2>/dev/null || break
  sleep 0.1
done
wait "$kiv_pid"
status=$?
kiv_pid=
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/err.txt")"
printf 'box 1 -> 6\nbox 2 -> 2\nbox 3 -> 7\nbox 4 -> 6\nbox 5 -> 2\nbox 6 -> 1\nbox 7 -> 5\n' > "$work/want.txt"
diff "$work/want.txt" "$work/out.txt" > "$work/diff.txt" || fail "answers differ: $(cat "$work/diff.txt")"

[ $ok = 1 ] && echo PASS
[ $ok = 1 ]
