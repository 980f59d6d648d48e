#!/usr/bin/env bash
# Wave output and input end to end, headless: the sound library reads a
# configuration of this test's own whose default device is the file plugin
# over the null device, so every played byte lands in a file and recording
# reads a file. Nothing here depends on timing: the checks are on bytes.
#   sound_wave.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
src=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

javac -nowarn -cp "$build/classlib/classes" -d classes "$src/sound/WaveChecks.java" "$src/../../examples/sound/Tone.java" \
  || { echo "FAIL: javac"; exit 1; }
cat > asound.conf <<CONF
pcm.!default {
  type file
  slave.pcm { type null }
  file "$work/out.raw"
  infile "$work/in.raw"
  format "raw"
}
CONF
run() { ALSA_CONFIG_PATH="$work/asound.conf" timeout 60 "$kiv" -cp classes "$@"; }

# Playing: sizes, a block larger than the buffer, a full buffer while paused,
# a reset that drops what was queued, volume, an unsupported operation, close.
run WaveChecks play > play.out 2> play.err || fail "play exited with $?: $(cat play.err)"
cat > play.expected <<'TEXT'
default sizes: period 2205 buffer 8820
frame size 4 buffer 400
position after 3000 bytes 750
free while paused 1600
fits whole buffer true
one more frame false free 0
free after reset 1600
volume 65535
set volume 32768
volume read back 32768
drained true position 852
set pitch: Can't do operation!
after close: Stream closed.
TEXT
diff -u play.expected play.out || fail "play output differs"
# The file holds exactly: the 3000-byte pattern, the two frames at half
# volume on the left (0x4000 -> 0x2000) and full on the right, then 400
# pattern bytes from 5000 on. The buffer dropped by the reset is absent.
python3 - <<'PY' || fail "played bytes differ"
data = open("out.raw", "rb").read()
pattern = lambda start, n: bytes(((i * 7 + 3) & 255) for i in range(start, start + n))
expected = pattern(0, 3000) + bytes.fromhex("0020004000200040") + pattern(5000, 400)
if data != expected:
    first = next((i for i, (a, b) in enumerate(zip(data, expected)) if a != b), min(len(data), len(expected)))
    raise SystemExit(f"{len(data)} bytes, expected {len(expected)}; first difference at {first}")
PY

# Recording delivers the file's bytes in order, in whole frames.
python3 -c "import random; random.seed(5); open('in.raw', 'wb').write(bytes(random.randrange(256) for _ in range(1000)))"
run WaveChecks record 1000 > record.out 2> record.err || fail "record exited with $?: $(cat record.err)"
python3 - <<'PY' || fail "recorded bytes differ"
out = open("record.out", "rb").read()
recorded = open("in.raw", "rb").read()
head = b"recorded 1000 frame size 4\n"
tail = b"\nread of 10 gives 8\nafter close: Stream closed.\n"
if not out.startswith(head) or not out.endswith(tail):
    raise SystemExit(f"unexpected report: {out[:40]!r} ... {out[-60:]!r}")
if out[len(head):len(out) - len(tail)] != recorded:
    raise SystemExit("the recorded bytes are not the input file")
PY

# No device: both directions raise a clear IOException at once.
ALSA_CONFIG_PATH="$work/none.conf" timeout 60 "$kiv" -cp classes WaveChecks none > none.out 2> none.err \
  || fail "no-device run exited with $?: $(cat none.err)"
printf 'output: Could not create WaveOutput: No available devices.\ninput: Could not create WaveInput: No available devices.\n' > none.expected
diff -u none.expected none.out || fail "no-device output differs"

# The example tone: one second of 16-bit mono at 44100 Hz, a 440 Hz sine at half scale.
run Tone > tone.out 2> tone.err || fail "Tone exited with $?: $(cat tone.err)"
grep -qx "played 44100 frames at 44100 Hz" tone.out || fail "Tone printed: $(cat tone.out)"
python3 - <<'PY' || fail "tone samples differ"
import math, struct
data = open("out.raw", "rb").read()
if len(data) != 88200:
    raise SystemExit(f"{len(data)} bytes, expected 88200")
samples = struct.unpack("<44100h", data)
for i, s in enumerate(samples):
    want = round(16383 * math.sin(2 * math.pi * 440 * i / 44100))
    if abs(s - want) > 1:
        raise SystemExit(f"sample {i} is {s}, expected {want}")
PY
[ $ok = 1 ]
