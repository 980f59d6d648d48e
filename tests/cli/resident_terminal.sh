#!/usr/bin/env bash
# A launch served by the resident VM behaves like a local one at its terminal
# (a pseudo-terminal here): the program sees a terminal on its standard
# streams (it has a console; its message box asks there; a password is read
# without echo; the beep rings there), Ctrl-C typed at the client's terminal
# and SIGTERM sent to the client end the program through its shutdown hooks
# with Java's statuses 130 and 143, and a client that is killed hangs its
# program up. Every case runs once locally and once served, and must come
# out the same.
#   resident_terminal.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
work=$(mktemp -d)
export KIV_RESIDENT_TAG="terminal-$$-$RANDOM"
unset DISPLAY   # the beep rings the terminal's bell, which the test reads
resident=
cleanup() {
  [ -n "$resident" ] && kill -9 "$resident" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

mkdir classes
cat > TtyProbe.java <<'JAVA'
import kiv.sys.Device;

public class TtyProbe {
    public static void main(String[] args) throws Exception {
        Runtime.getRuntime().addShutdownHook(new Thread() {
            public void run() {
                System.out.println("hook ran");
            }
        });
        System.out.println("served=" + System.getenv("KIV_RESIDENT_SERVED") + " console=" + (System.console() != null));
        if (args.length > 0) return;
        int answer = Device.messageBox("Go on?", "Question", Device.MB_YESNO);
        System.out.println("answer=" + answer);
        char[] password = System.console().readPassword("Password: ");
        System.out.println("password of " + password.length + " chars");
        Device.beep(0);
        System.out.println("ready");
        Thread.sleep(60000);
        System.out.println("slept through");
    }
}
JAVA
javac -nowarn -cp "$build/classlib/classes" -d classes TtyProbe.java || { echo "FAIL: javac"; exit 1; }

cat > drive.py <<'PY'
import os, pty, select, signal, sys, time

kiv, classes, served, resident = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
failures = []

def read_until(fd, marker, seen):
    end = time.time() + 30
    while marker not in seen:
        left = end - time.time()
        if left <= 0:
            return seen, False
        ready, _, _ = select.select([fd], [], [], left)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:
            return seen, False
        if not chunk:
            return seen, False
        seen += chunk
    return seen, True

def children_of(parent):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            if int(fields[1]) == parent and fields[0] != "Z":
                found.append(int(entry))
        except (OSError, IndexError, ValueError):
            pass
    return found

def run(case, stop, status_wanted):
    pid, fd = pty.fork()
    if pid == 0:
        os.execv(kiv, [kiv, "-cp", classes, "TtyProbe"])
    seen, ok = read_until(fd, b"]? ", b"")
    if not ok:
        failures.append("%s: no question at the terminal: %r" % (case, seen))
    elif b"Question: Go on?" not in seen or b"Yes / No [Yes]? " not in seen:
        failures.append("%s: the question read %r" % (case, seen))
    if ("served=%s console=true" % served).encode() not in seen:
        failures.append("%s: expected served=%s console=true: %r" % (case, served, seen))
    os.write(fd, b"no\n")
    seen, ok = read_until(fd, b"Password: ", seen)
    if not ok or b"answer=7" not in seen:
        failures.append("%s: the answer 'no' gave %r" % (case, seen))
    os.write(fd, b"secret\n")
    seen, ok = read_until(fd, b"ready", seen)
    if not ok or b"password of 6 chars" not in seen:
        failures.append("%s: the password read %r" % (case, seen))
    if b"secret" in seen:
        failures.append("%s: the password was echoed: %r" % (case, seen))
    if b"\a" not in seen:
        failures.append("%s: no bell rang at the terminal" % case)
    program = None
    if resident:
        kids = children_of(resident)
        program = kids[0] if len(kids) == 1 else None
        if program is None:
            failures.append("%s: the resident runs %r, not one program" % (case, kids))
    if stop == "ctrl-c":
        os.write(fd, b"\x03")
    elif stop == "term":
        os.kill(pid, signal.SIGTERM)
    elif stop == "kill":
        os.kill(pid, signal.SIGKILL)
    if stop != "kill":
        seen, ok = read_until(fd, b"hook ran", seen)
        if not ok:
            failures.append("%s: the shutdown hook did not run: %r" % (case, seen))
    _, status = os.waitpid(pid, 0)
    got = os.WEXITSTATUS(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status)
    if got != status_wanted:
        failures.append("%s: status %d, expected %d" % (case, got, status_wanted))
    if b"slept through" in seen:
        failures.append("%s: the program was not stopped" % case)
    if program is not None:
        # The served program must not outlive its client.
        end = time.time() + 20
        while program in children_of(resident) and time.time() < end:
            time.sleep(0.05)
        if program in children_of(resident):
            failures.append("%s: the served program still runs after its client ended" % case)
            os.kill(program, signal.SIGKILL)
    os.close(fd)

run("ctrl-c", "ctrl-c", 130)
run("sigterm", "term", 143)
if resident:
    run("client killed", "kill", 137)
for f in failures:
    print("FAIL: " + f)
sys.exit(1 if failures else 0)
PY

ok=1
python3 drive.py "$kiv" classes null 0 || ok=0

"$kiv" -- > resident.log 2>&1 &
resident=$!
for _ in $(seq 100); do
  timeout 20 "$kiv" -cp classes TtyProbe quick < /dev/null 2>/dev/null | grep -q "served=1 console=false" && break
  sleep 0.1
done
python3 drive.py "$kiv" classes 1 "$resident" || ok=0
timeout 10 "$kiv" - > unload.log 2>&1 || { echo "FAIL: '-' failed"; ok=0; }
wait "$resident"
resident=
grep -qx "Already Loaded: Keeping VM Resident." resident.log || { echo "FAIL: resident said: $(cat resident.log)"; ok=0; }
[ $ok = 1 ]
