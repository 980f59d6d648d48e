import java.util.*;

// Thread.getStackTrace of other threads and Thread.getAllStackTraces give the
// frames those threads stand in: one waits for a notification three calls
// deep, one is blocked entering a monitor the main thread holds, one sleeps.
// Only this program's own frames are printed (the library's frames below
// wait and sleep differ between VMs). A thread not yet started and one that
// has ended have no frames.
public class OtherStackTraces {
    static final Object LOCK = new Object();
    static final Object HELD = new Object();
    static volatile int ready;

    static void level1() throws InterruptedException {
        level2();
    }

    static void level2() throws InterruptedException {
        level3();
    }

    static void level3() throws InterruptedException {
        synchronized (LOCK) {
            ready++;
            LOCK.wait();
        }
    }

    static void enterHeld() {
        ready++;
        synchronized (HELD) {
            ready += 0;
        }
    }

    static void nap() throws InterruptedException {
        ready++;
        Thread.sleep(100000);
    }

    static List<String> ownFrames(StackTraceElement[] trace) {
        return ownFrames(trace, true);
    }

    // (Which line a thread blocked entering a monitor stands on differs
    // between VMs: the synchronized statement's or the next one's.)
    static List<String> ownFrames(StackTraceElement[] trace, boolean lines) {
        List<String> out = new ArrayList<String>();
        for (StackTraceElement e : trace) {
            if (e.getClassName().startsWith("OtherStackTraces")) {
                out.add(e.getClassName() + "." + e.getMethodName() + (lines ? ":" + e.getLineNumber() : ""));
            }
        }
        return out;
    }

    public static void main(String[] args) throws Exception {
        Thread waiter = new Thread("waiter") {
            public void run() {
                try {
                    level1();
                } catch (InterruptedException e) {
                }
            }
        };
        Thread blocked = new Thread("blocked") {
            public void run() {
                enterHeld();
            }
        };
        Thread sleeper = new Thread("sleeper") {
            public void run() {
                try {
                    nap();
                } catch (InterruptedException e) {
                }
            }
        };
        Thread unstarted = new Thread("unstarted");
        Thread ended = new Thread("ended");
        ended.start();
        ended.join();

        synchronized (HELD) {
            waiter.start();
            blocked.start();
            sleeper.start();
            while (ready < 3) {
                Thread.sleep(5);
            }
            Thread.sleep(20);
            System.out.println("waiter " + ownFrames(waiter.getStackTrace()));
            System.out.println("blocked " + ownFrames(blocked.getStackTrace(), false));
            System.out.println("sleeper " + ownFrames(sleeper.getStackTrace()));
            System.out.println("unstarted " + unstarted.getStackTrace().length + " ended " + ended.getStackTrace().length);
            System.out.println("main " + ownFrames(Thread.currentThread().getStackTrace()));

            Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
            for (Thread t : new Thread[] {waiter, blocked, sleeper, Thread.currentThread()}) {
                StackTraceElement[] trace = all.get(t);
                System.out.println("all: " + t.getName() + " " + (trace == null ? "missing" : ownFrames(trace).size() + " own frames"));
            }
        }
        synchronized (LOCK) {
            LOCK.notifyAll();
        }
        sleeper.interrupt();
        waiter.join();
        blocked.join();
        sleeper.join();
        System.out.println("waiter after end " + waiter.getStackTrace().length);
    }
}
