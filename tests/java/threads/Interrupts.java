// Join on finished threads, interrupting sleeping, joining, waiting and
// runnable threads, and threads that end at once.
public class Interrupts {
    static final Object lock = new Object();
    static StringBuffer log = new StringBuffer();

    static class Plain extends Thread {
        // No run of its own and no target: ends at its first slice.
    }

    public static void main(String[] args) throws Exception {
        Thread quick = new Thread() {
            public void run() {
                log.append("quick ran;");
            }
        };
        quick.start();
        quick.join();
        long t0 = System.currentTimeMillis();
        quick.join();
        quick.join(1000);
        System.out.println("join on finished thread: " + log + " alive " + quick.isAlive() + ", returned at once "
                + (System.currentTimeMillis() - t0 < 1000));

        Plain plain = new Plain();
        plain.start();
        plain.join();
        System.out.println("thread without run: alive " + plain.isAlive());

        // A sleeping thread throws from sleep; its status is cleared.
        final boolean[] status = new boolean[1];
        Thread sleeper = new Thread() {
            public void run() {
                try {
                    Thread.sleep(60000);
                    log.append("overslept");
                } catch (InterruptedException e) {
                    status[0] = isInterrupted();
                    System.out.println("sleeper: InterruptedException, status after " + status[0]);
                }
            }
        };
        sleeper.start();
        Thread.sleep(10);
        sleeper.interrupt();
        sleeper.join();

        // A runnable thread keeps the interrupt until its next sleep.
        final boolean[] seen = new boolean[2];
        Thread runner = new Thread() {
            public void run() {
                while (!isInterrupted()) Thread.yield();
                seen[0] = isInterrupted();
                try {
                    Thread.sleep(60000);
                } catch (InterruptedException e) {
                    seen[1] = true;
                }
            }
        };
        runner.start();
        Thread.yield();
        runner.interrupt();
        t0 = System.currentTimeMillis();
        runner.join();
        System.out.println("runnable thread: saw status " + seen[0] + ", next sleep threw " + seen[1]
                + ", at once " + (System.currentTimeMillis() - t0 < 60000));

        // A waiting thread takes the monitor back before its wait throws.
        final Thread holder = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        Thread.sleep(30);
                    } catch (InterruptedException e) {
                        return;
                    }
                    log.append("holder done;");
                }
            }
        };
        Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    try {
                        lock.wait();
                        System.out.println("waiter: notified?");
                    } catch (InterruptedException e) {
                        // Owning the monitor again, notify does not throw.
                        lock.notifyAll();
                        System.out.println("waiter: InterruptedException after " + log);
                    }
                }
            }
        };
        log = new StringBuffer();
        waiter.start();
        Thread.sleep(10);
        holder.start();
        Thread.sleep(5);
        waiter.interrupt();   // the holder has the monitor now
        waiter.join();
        holder.join();

        // A joining thread is interrupted out of its join.
        final Thread longOne = new Thread() {
            public void run() {
                try {
                    Thread.sleep(60000);
                } catch (InterruptedException e) {
                    // ended by main below
                }
            }
        };
        longOne.start();
        Thread joiner = new Thread() {
            public void run() {
                try {
                    longOne.join();
                    System.out.println("joiner: join returned");
                } catch (InterruptedException e) {
                    System.out.println("joiner: InterruptedException, target alive " + longOne.isAlive());
                }
            }
        };
        joiner.start();
        Thread.sleep(10);
        joiner.interrupt();
        joiner.join();
        longOne.interrupt();
        longOne.join();

        // interrupted() reports and clears; the main thread's own pending
        // interrupt makes its next sleep and wait throw at once.
        Thread.currentThread().interrupt();
        System.out.println("interrupted(): " + Thread.interrupted() + " then " + Thread.interrupted());
        Thread.currentThread().interrupt();
        try {
            synchronized (lock) {
                lock.wait();
            }
            System.out.println("waited despite interrupt");
        } catch (InterruptedException e) {
            System.out.println("wait with pending interrupt throws, status now " + Thread.currentThread().isInterrupted());
        }
    }
}
