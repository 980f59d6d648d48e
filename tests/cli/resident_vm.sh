#!/usr/bin/env bash
# The resident VM: "--" keeps a VM loaded, later launches of the same user are
# run by it (their arguments, directory, environment, standard streams and
# exit status all carried over), a second "--" ends at once, "-" unloads it,
# a killed resident leaves nothing behind and a hung one is replaced. A
# program finds the resident through Device.getPreloadState and may unload
# it; its own launch still gets its status. Each step says so on standard
# error in the resident's words. A tag of this run's own keeps other kiv
# launches away from these residents.
#   resident_vm.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
work=$(mktemp -d)
export KIV_RESIDENT_TAG="test-$$-$RANDOM"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; kill -CONT "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir classes sub
cat > Served.java <<'JAVA'
import java.io.BufferedReader;
import java.io.File;
import java.io.InputStreamReader;

public class Served {
    public static void main(String[] args) throws Exception {
        String line = new BufferedReader(new InputStreamReader(System.in)).readLine();
        System.out.println("served=" + System.getenv("KIV_RESIDENT_SERVED") + " dir=" + new File("").getAbsoluteFile().getName()
            + " colour=" + System.getenv("COLOUR") + " args=" + args.length + " in=" + line);
        System.err.println("to stderr");
        System.exit(Integer.parseInt(args[0]));
    }
}
JAVA
cat > Preload.java <<'JAVA'
import kiv.sys.Device;

public class Preload {
    public static void main(String[] args) throws Exception {
        System.out.println("served=" + System.getenv("KIV_RESIDENT_SERVED") + " found=" + Device.getPreloadState(false));
        System.out.println("unload=" + Device.getPreloadState(true) + " then=" + Device.getPreloadState(false));
        System.exit(5);
    }
}
JAVA
javac -nowarn -cp "$build/classlib/classes" -d classes Served.java Preload.java || { echo "FAIL: javac"; exit 1; }

launch() { (cd sub && echo "line" | COLOUR=blue timeout 60 "$kiv" -cp ../classes Served "$@"); }
# Waits (bounded) until launches are served by a resident, so nothing below
# depends on how fast the resident starts.
wait_served() {
  for _ in $(seq 100); do
    launch 0 2>/dev/null | grep -q "served=1" && return 0
    sleep 0.1
  done
  return 1
}

# "-" without a resident does nothing.
timeout 10 "$kiv" - > out.txt 2>&1
[ $? = 0 ] || fail "'-' without a resident failed"
grep -qx "Already Loaded: The Kiv VM was not already loaded." out.txt || fail "'-' without a resident said: $(cat out.txt)"
(cd sub && timeout 30 "$kiv" -cp ../classes Preload > ../preload0.out 2>&1)
grep -qx "served=null found=0" preload0.out || fail "getPreloadState without a resident: $(cat preload0.out)"

"$kiv" -- > resident1.log 2>&1 &
first=$!; pids+=("$first")
wait_served || fail "the resident never served a launch"

# A served launch gets everything a local one would have.
launch 7 "two words" > served.out 2> served.err
status=$?
[ "$status" = 7 ] || fail "served launch exited with $status, expected 7"
grep -qx "served=1 dir=sub colour=blue args=2 in=line" served.out || fail "served launch printed: $(cat served.out)"
grep -qx "to stderr" served.err || fail "served launch's standard error: $(cat served.err)"

# A second "--" finds the first and ends at once; the first keeps serving.
timeout 10 "$kiv" -- > second.out 2>&1
[ $? = 0 ] || fail "second '--' did not end at once with status 0"
grep -qx "Already Loaded: The Kiv VM is already loaded." second.out || fail "second '--' said: $(cat second.out)"
kill -0 "$first" 2>/dev/null || fail "the first resident ended"

# A killed resident: the next launch runs on its own.
kill -9 "$first"; wait "$first" 2>/dev/null
launch 3 > local.out 2>/dev/null
status=$?
[ "$status" = 3 ] || fail "launch after the kill exited with $status"
grep -q "served=null" local.out || fail "launch after the kill was not run locally: $(cat local.out)"

# A hung resident (stopped) is replaced by the next "--".
"$kiv" -- > resident2.log 2>&1 &
hung=$!; pids+=("$hung")
wait_served || fail "the second resident never served a launch"
kill -STOP "$hung"
"$kiv" -- > resident3.log 2>&1 &
third=$!; pids+=("$third")
wait "$hung" 2>/dev/null
kill -0 "$hung" 2>/dev/null && fail "the hung resident is still there"
wait_served || fail "the replacing resident never served a launch"
grep -q "does not answer" resident3.log || fail "the replacing resident said: $(cat resident3.log)"

# "-" unloads the resident, which ends with status 0.
timeout 10 "$kiv" - > unload.out 2>&1 || fail "'-' failed"
grep -qx "Unloading!: Unloading the VM." unload.out || fail "'-' said: $(cat unload.out)"
wait "$third"
status=$?
[ "$status" = 0 ] || fail "the unloaded resident ended with $status"
launch 0 2>/dev/null | grep -q "served=null" || fail "a launch after the unload was still served"
printf 'Already Loaded: Keeping VM Resident.\nWN_QUIT: WM_QUIT\nEnding VM: VM Leaving.\n' > said.txt
grep -v "does not answer" resident3.log | diff -u said.txt - || fail "the resident's messages differ"

# A served program finds the resident and unloads it; the resident sees that
# program to its end, so its launch still gets the status.
"$kiv" -- > resident4.log 2>&1 &
fourth=$!; pids+=("$fourth")
wait_served || fail "the fourth resident never served a launch"
(cd sub && timeout 30 "$kiv" -cp ../classes Preload > ../preload1.out 2>&1)
status=$?
[ "$status" = 5 ] || fail "the unloading program's launch exited with $status"
printf 'served=1 found=1\nunload=0 then=0\n' | diff -u - preload1.out || fail "getPreloadState from a served program"
wait "$fourth"
status=$?
[ "$status" = 0 ] || fail "the resident unloaded by a program ended with $status"
[ $ok = 1 ]
