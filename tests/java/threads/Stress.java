// Many threads at once: random short sleeps, contended monitors, wait and
// notify, and steady allocation (so the collector runs while threads are
// suspended). The totals must come out exact.
import java.util.Random;

public class Stress {
    static final int THREADS = 120;
    static final int ROUNDS = 30;
    static final Object[] locks = new Object[7];
    static final long[] totals = new long[7];
    static int finished;
    static final Object doneLock = new Object();

    static class Worker extends Thread {
        private final int id;
        long checksum;

        Worker(int id) {
            this.id = id;
        }

        public void run() {
            Random random = new Random(id);
            int[][] garbage = new int[4][];
            for (int round = 0; round < ROUNDS; round++) {
                int k = random.nextInt(locks.length);
                synchronized (locks[k]) {
                    long v = totals[k];
                    if (random.nextInt(4) == 0) Thread.yield();
                    totals[k] = v + id;
                }
                garbage[round % garbage.length] = new int[50 + random.nextInt(500)];
                checksum += garbage[round % garbage.length].length;
                StringBuffer text = new StringBuffer();
                for (int i = 0; i < 5; i++) text.append(id).append('-').append(round);
                if (text.length() == 0) checksum = -1;
                if (random.nextInt(3) == 0) {
                    try {
                        Thread.sleep(random.nextInt(4));
                    } catch (InterruptedException e) {
                        checksum = -1;
                    }
                }
            }
            synchronized (doneLock) {
                finished++;
                doneLock.notifyAll();
            }
        }
    }

    public static void main(String[] args) throws Exception {
        for (int i = 0; i < locks.length; i++) locks[i] = new Object();
        Worker[] workers = new Worker[THREADS];
        long expectedChecksum = 0;
        for (int i = 0; i < THREADS; i++) {
            workers[i] = new Worker(i + 1);
            Random random = new Random(i + 1);
            for (int round = 0; round < ROUNDS; round++) {
                random.nextInt(locks.length);
                if (random.nextInt(4) == 0) {
                    // (the worker yields here)
                }
                expectedChecksum += 50 + random.nextInt(500);
                if (random.nextInt(3) == 0) random.nextInt(4);
            }
        }
        for (int i = 0; i < THREADS; i++) workers[i].start();
        synchronized (doneLock) {
            while (finished < THREADS) doneLock.wait();
        }
        long total = 0, checksum = 0;
        for (int i = 0; i < locks.length; i++) total += totals[i];
        for (int i = 0; i < THREADS; i++) {
            workers[i].join();
            checksum += workers[i].checksum;
        }
        System.out.println("finished " + finished + " threads");
        System.out.println("total " + total + " expected " + ((long) ROUNDS * THREADS * (THREADS + 1) / 2));
        System.out.println("checksum matches " + (checksum == expectedChecksum));
        int alive = 0;
        for (int i = 0; i < THREADS; i++) if (workers[i].isAlive()) alive++;
        System.out.println("alive afterwards " + alive);
    }
}
