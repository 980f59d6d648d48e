#!/usr/bin/env bash
# A Java thread blocked reading standard input does not stop the others. The
# program starts a ticking thread and then reads a line from System.in; this
# script writes that line only after it has seen ticks in the program's
# output, so a VM whose stdin read held up every thread never gets its input
# and the test fails (at its time limit) instead of passing by luck. Two
# readers then wait on stdin at once while a third thread still ticks, and a
# reader interrupted during its wait keeps waiting for its bytes, as Java's
# console reads do.
#   stdin_wait_lets_threads_run.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p src out
cat > src/StdinTicker.java <<'JAVA'
import java.io.*;
public class StdinTicker {
    static volatile boolean stop;
    static int ticks;
    static synchronized void tick() { ticks++; }
    static synchronized int ticks() { return ticks; }
    public static void main(String[] args) throws Exception {
        Thread ticker = new Thread() {
            public void run() {
                while (!stop) {
                    tick();
                    System.out.println("tick " + ticks());
                    try { Thread.sleep(20); } catch (InterruptedException e) { return; }
                }
            }
        };
        ticker.start();
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in));
        String first = in.readLine();
        int before = ticks();
        System.out.println("first line: " + first + " (ticks while waiting: " + (before >= 3 ? "yes" : "no") + ")");
        // Two readers wait together; each takes one byte. The second is
        // interrupted while it waits and must still get its byte.
        final int[] got = new int[2];
        final boolean[] flagged = new boolean[2];
        Thread[] readers = new Thread[2];
        for (int i = 0; i < 2; i++) {
            final int k = i;
            readers[i] = new Thread() {
                public void run() {
                    try { got[k] = System.in.read(); } catch (IOException e) { got[k] = -2; }
                    flagged[k] = Thread.currentThread().isInterrupted();
                }
            };
            readers[i].start();
        }
        Thread.sleep(50);
        readers[1].interrupt();
        System.out.println("readers waiting: " + readers[0].isAlive() + " " + readers[1].isAlive());
        for (Thread r : readers) r.join();
        char a = (char) got[0], b = (char) got[1];
        System.out.println("readers got: " + ((a == 'x' && b == 'y') || (a == 'y' && b == 'x')));
        System.out.println("interrupt status kept: " + flagged[1] + " " + flagged[0]);
        stop = true;
        ticker.join();
        System.out.println("end of input: " + System.in.read());
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/StdinTicker.java || { echo "javac failed"; exit 1; }

mkfifo input
"$kiv" -cp out StdinTicker < input > output 2> errors &
pid=$!
exec 3> input
# waits (at most 30 s) until the output holds a line matching $1
wait_for() {
  for _ in $(seq 300); do
    grep -q "$1" output && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
wait_for '^tick 3$' || fail "no ticks while the main thread waited for input"
echo "hello" >&3
wait_for '^readers waiting: true true$' || fail "the two readers were not both waiting"
grep -q '^tick' output || fail "ticker silent"
printf 'xy' >&3
exec 3>&-
wait "$pid"
status=$?
pid=
[ "$status" = 0 ] || fail "exit status $status: $(cat errors)"
grep -q '^first line: hello (ticks while waiting: yes)$' output || fail "first line: $(grep first output)"
grep -q '^readers got: true$' output || fail "readers: $(grep 'readers got' output)"
grep -q '^interrupt status kept: true false$' output || fail "interrupt: $(grep interrupt output)"
grep -q '^end of input: -1$' output || fail "end: $(grep 'end of' output)"
[ $ok = 1 ] && echo "PASS"
[ $ok = 1 ]
