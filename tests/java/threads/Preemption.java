// Time slicing: threads that never block still let the others run. A spinner
// waits on a volatile flag that only another thread sets; the main thread
// busy-waits for a computation on a worker; two threads take turns through
// volatile counters alone; and synchronized counters stay exact while the
// threads holding them are switched mid-loop. Without preemption each of
// these hangs, or loses updates.
import java.util.Vector;

public class Preemption {
    static volatile boolean flag;
    static volatile boolean done;
    static volatile long result;
    static volatile int turn;
    static int counter;
    static final Object LOCK = new Object();

    public static void main(String[] args) throws Exception {
        Thread spinner = new Thread() {
            public void run() {
                long spins = 0;
                while (!flag) spins++;
                System.out.println("spinner saw the flag");
            }
        };
        spinner.start();
        Thread setter = new Thread() {
            public void run() {
                flag = true;
            }
        };
        setter.start();
        spinner.join();

        Thread worker = new Thread() {
            public void run() {
                long sum = 0;
                for (int i = 0; i < 3000000; i++) sum += i % 7;
                result = sum;
                done = true;
            }
        };
        worker.start();
        while (!done) {
            // the main thread spins beside the computation
        }
        System.out.println("worker result " + result);

        final int rounds = 40;
        Thread odd = new Thread() {
            public void run() {
                for (int i = 0; i < rounds; i++) {
                    while (turn % 2 != 1) {
                    }
                    turn++;
                }
            }
        };
        odd.start();
        for (int i = 0; i < rounds; i++) {
            while (turn % 2 != 0) {
            }
            turn++;
        }
        odd.join();
        System.out.println("turns taken " + turn);

        final Vector<Integer> shared = new Vector<Integer>();
        Thread[] adders = new Thread[3];
        for (int t = 0; t < adders.length; t++) {
            adders[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < 30000; i++) {
                        synchronized (LOCK) {
                            int c = counter;
                            for (int k = 0; k < 3; k++) c += k;   // branches inside the monitor
                            counter = c - 2;
                        }
                        if (i % 1000 == 0) shared.add(i);
                    }
                }
            };
            adders[t].start();
        }
        for (Thread t : adders) t.join();
        System.out.println("counter " + counter + ", vector " + shared.size());
    }
}
