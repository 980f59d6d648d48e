#!/usr/bin/env bash
# Library natives and threads: a native exported under the first name form
# runs on a worker while the other Java threads go on (a ticking thread keeps
# ticking during a sleeping native), one under the second form runs on the
# interpreter's thread (no tick while it sleeps); threads of the library call
# into Java many times at once and every call arrives and returns its result;
# an exception a callback raises reaches the library and, left pending, the
# Java caller; a library thread that keeps calling into Java while the
# program exits does not keep the VM from ending with the program's status.
#   library_native_threads.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
libdir=$build/tests/kni
[ -f "$libdir/libkivtestthreads.so" ] || { echo "FAIL: $libdir/libkivtestthreads.so not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

mkdir -p src/demo out
cat > src/demo/Threads.java <<'JAVA'
package demo;

import java.util.ArrayList;
import java.util.List;

public class Threads {
    static native int nap(int millis);
    static native int napHere(int millis);
    static native long callBack(Threads target, int threads, int calls);
    static native int failures(Threads target, int calls);
    static native int startPinging(Threads target);

    static final List<Long> tickTimes = new ArrayList<>();
    int added;
    int pings;

    synchronized int add(int v) {
        added++;
        return v;
    }

    int fail(int v) {
        if (v % 2 == 1) throw new IllegalStateException("odd " + v);
        return v;
    }

    int ping() {
        synchronized (this) {
            pings++;
            notifyAll();
        }
        return 1;
    }

    // Ticks of the ticking thread strictly inside (start, start + millis).
    static int ticksWithin(long start, int millis) {
        int n = 0;
        synchronized (tickTimes) {
            for (long t : tickTimes) if (t > start && t < start + millis) n++;
        }
        return n;
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("kivtestthreads");
        Thread ticker = new Thread(() -> {
            while (true) {
                synchronized (tickTimes) {
                    tickTimes.add(System.currentTimeMillis());
                }
                try {
                    Thread.sleep(10);
                } catch (InterruptedException e) {
                    return;
                }
            }
        });
        ticker.setDaemon(true);
        ticker.start();
        Thread.sleep(30);

        long start = System.currentTimeMillis();
        int slept = nap(300);
        System.out.println("nap " + slept + ", ticking meanwhile: " + (ticksWithin(start, 300) >= 5));
        start = System.currentTimeMillis();
        slept = napHere(300);
        System.out.println("napHere " + slept + ", ticks meanwhile: " + ticksWithin(start, 300));

        Threads target = new Threads();
        start = System.currentTimeMillis();
        long sum = callBack(target, 4, 50);
        System.out.println("callBack sum " + sum + ", calls arrived " + target.added);

        try {
            System.out.println("failures returned " + failures(target, 6));
        } catch (IllegalStateException e) {
            System.out.println("failures raised " + e.getMessage());
        }

        startPinging(target);
        synchronized (target) {
            while (target.pings < 20) target.wait();
        }
        System.out.println("pinging");
        System.exit(3);
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/demo/Threads.java \
  || { echo "FAIL: javac failed"; exit 1; }

expected='nap 300, ticking meanwhile: true
napHere 300, ticks meanwhile: 0
callBack sum 19900, calls arrived 200
failures raised odd 5
pinging'
actual=$(LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" timeout 60 "$kiv" -cp out demo.Threads 2>"$work/err")
status=$?
ok=1
if [ "$actual" != "$expected" ]; then
  echo "FAIL: output differs"
  diff <(echo "$expected") <(echo "$actual")
  ok=0
fi
[ "$status" = 3 ] || { echo "FAIL: exit status $status (expected 3)"; ok=0; }
[ -s "$work/err" ] && { echo "stderr:"; cat "$work/err"; ok=0; }
[ $ok = 1 ]
