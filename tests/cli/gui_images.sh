#!/usr/bin/env bash
# The ImageViewer example on a private Xvfb server, with pictures that
# ImageMagick writes: a PNG of the window's size is drawn 1:1 as a picture
# (its transparent quarter leaves the gray background), a JPEG twice the
# size is scaled down, a wide BMP is scaled to a band with gray above and
# below. Colours are read back from screenshots. A damaged file and a
# missing display end with a clear message. Skipped (status 77) when Xvfb,
# xdotool or ImageMagick is missing.
#   gui_images.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
classes=$build/classlib/classes
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xdotool xwd javac python3 convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
convert -version 2>/dev/null | grep -q ImageMagick || { echo "SKIP: convert is not ImageMagick"; exit 77; }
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
  "$here/examples/gui/ImageViewer.java" || { echo "FAIL: the viewer does not compile"; exit 1; }

# Quarters red, green / blue and a fourth colour (transparent, or white).
quarters() {  # WIDTH HEIGHT FOURTH-COLOUR OUTPUT
  local w=$(($1 / 2)) h=$(($2 / 2))
  convert \( -size ${w}x${h} xc:red xc:lime +append \) \( -size ${w}x${h} xc:blue "xc:$3" +append \) -append "$4"
}
quarters 160 120 none "png32:$work/quarters.png"
quarters 320 240 white "$work/quarters.jpg"
quarters 640 240 white "bmp3:$work/wide.bmp"
head -c 100 "$work/quarters.png" > "$work/cut.png"

# A damaged file: one clear line, status 1, before any window.
env -u DISPLAY "$kiv" -classpath "$work/out" ImageViewer "$work/cut.png" > "$work/out.txt" 2> "$work/err.txt"
status=$?
[ "$status" = 1 ] || fail "a damaged file ends with status $status, not 1"
grep -q 'cut.png: The PNG file is cut short' "$work/err.txt" || fail "damaged file: $(cat "$work/err.txt")"
# No display: a clear exception.
env -u DISPLAY "$kiv" -classpath "$work/out" ImageViewer "$work/quarters.png" > "$work/out.txt" 2> "$work/err.txt"
grep -q 'No windows can be shown' "$work/err.txt" || fail "without a display: $(cat "$work/err.txt")"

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

# view FILE "x,y r g b tolerance|..." : shows the file in a 160 x 120 window,
# compares the listed points, then ends the viewer with q.
view() {
  local file=$1 expect=$2
  : > "$work/out.txt"
  "$kiv" -classpath "$work/out" ImageViewer "$file" 160 120 > "$work/out.txt" 2> "$work/err.txt" &
  kiv_pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^ImageViewer$' | head -n1)
  [ -n "$window" ] || { fail "no window for $file: $(cat "$work/err.txt")"; kill "$kiv_pid"; kiv_pid=; return; }
  read -r ox oy < <(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
  local points="" p
  for p in $(echo "$expect" | tr '|' '\n' | awk '{print $1}'); do
    points="$points $((ox + ${p%,*})),$((oy + ${p#*,}))"
  done
  local verdict=
  for _ in $(seq 1 50); do
    xwd -root -silent > "$work/shot.xwd"
    verdict=$(python3 "$here/tests/gui/xwd_pixels.py" "$work/shot.xwd" $points | paste -d' ' - <(echo "$expect" | tr '|' '\n') |
      awk '{ d = 0; for (i = 0; i < 3; i++) { e = $(2 + i) - $(6 + i); if (e < 0) e = -e; if (e > $9) d = 1 }
             if (d) printf "at %s got %s %s %s want %s %s %s; ", $5, $2, $3, $4, $6, $7, $8 }')
    [ -z "$verdict" ] && break
    sleep 0.1
  done
  [ -z "$verdict" ] || fail "$(basename "$file"): $verdict"
  xdotool key --window "$window" q
  for _ in $(seq 1 300); do
    kill -0 "$kiv_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$kiv_pid" 2>/dev/null && fail "the viewer did not end on q"
  wait "$kiv_pid"
  local status=$?
  kiv_pid=
  [ "$status" = 0 ] || fail "$(basename "$file"): status $status: $(cat "$work/err.txt")"
}

# Shown 1:1: exact colours, the transparent quarter shows the gray background.
view "$work/quarters.png" "0,0 255 0 0 0|79,59 255 0 0 0|80,0 0 255 0 0|40,90 0 0 255 0|159,119 128 128 128 0|120,90 128 128 128 0"
grep -q '^shown 160x120 as 160x120 at 0,0$' "$work/out.txt" || fail "png: $(cat "$work/out.txt")"
# Scaled by half; JPEG colours within a small tolerance.
view "$work/quarters.jpg" "40,30 255 0 0 12|120,30 0 255 0 12|40,90 0 0 255 12|120,90 255 255 255 12"
grep -q '^shown 320x240 as 160x120 at 0,0$' "$work/out.txt" || fail "jpeg: $(cat "$work/out.txt")"
# 640 x 240 into 160 x 120: a 160 x 60 band at y 30, gray above and below.
view "$work/wide.bmp" "80,10 128 128 128 0|40,40 255 0 0 0|120,40 0 255 0 0|40,80 0 0 255 0|120,80 255 255 255 0|80,110 128 128 128 0"
grep -q '^shown 640x240 as 160x60 at 0,30$' "$work/out.txt" || fail "bmp: $(cat "$work/out.txt")"

[ $ok = 1 ] && echo PASS
[ $ok = 1 ]
