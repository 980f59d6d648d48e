import java.util.ArrayList;
import java.util.List;

/** Starting and joining threads, sleep, monitors, wait/notify, interrupts and uncaught exceptions. */
public class Threads {
    static int counter;
    static final Object lock = new Object();

    static synchronized void increment() {
        counter++;
    }

    static class Worker extends Thread {
        final List<String> log;
        final int id;

        Worker(List<String> log, int id) {
            super("worker-" + id);
            this.log = log;
            this.id = id;
        }

        public void run() {
            for (int i = 0; i < 1000; i++) {
                increment();
                if (i % 250 == 0) {
                    Thread.yield();
                }
            }
            synchronized (log) {
                log.add(getName());
            }
        }
    }

    /** A one-slot buffer handed between a producer and a consumer with wait/notify. */
    static class Slot {
        private Integer value;

        synchronized void put(int v) throws InterruptedException {
            while (value != null) {
                wait();
            }
            value = v;
            notifyAll();
        }

        synchronized int take() throws InterruptedException {
            while (value == null) {
                wait();
            }
            int v = value;
            value = null;
            notifyAll();
            return v;
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("main thread: " + Thread.currentThread().getName());
        List<String> log = new ArrayList<String>();
        Worker[] workers = new Worker[4];
        for (int i = 0; i < workers.length; i++) {
            workers[i] = new Worker(log, i);
            workers[i].start();
        }
        for (Worker w : workers) {
            w.join();
        }
        System.out.println("counter: " + counter + ", finished: " + log.size() + ", alive: " + workers[0].isAlive());

        final Slot slot = new Slot();
        final long[] sum = new long[1];
        Thread consumer = new Thread(new Runnable() {
            public void run() {
                try {
                    for (int i = 0; i < 100; i++) {
                        sum[0] += slot.take();
                    }
                } catch (InterruptedException e) {
                    System.out.println("consumer interrupted");
                }
            }
        }, "consumer");
        consumer.start();
        for (int i = 1; i <= 100; i++) {
            slot.put(i);
        }
        consumer.join();
        System.out.println("producer/consumer sum: " + sum[0]);

        long start = System.currentTimeMillis();
        Thread.sleep(50);
        long slept = System.currentTimeMillis() - start;
        System.out.println("slept at least 50ms: " + (slept >= 50));

        Thread sleeper = new Thread() {
            public void run() {
                try {
                    Thread.sleep(60000);
                    System.out.println("sleeper woke normally");
                } catch (InterruptedException e) {
                    System.out.println("sleeper interrupted, flag now " + isInterrupted());
                }
            }
        };
        sleeper.start();
        Thread.sleep(20);
        sleeper.interrupt();
        sleeper.join();

        Thread.currentThread().interrupt();
        System.out.println("interrupted(): " + Thread.interrupted() + " then " + Thread.interrupted());
        Thread.currentThread().interrupt();
        try {
            Thread.sleep(10);
            System.out.println("slept despite interrupt");
        } catch (InterruptedException e) {
            System.out.println("sleep with pending interrupt throws");
        }

        synchronized (lock) {
            long t0 = System.currentTimeMillis();
            lock.wait(30);
            System.out.println("timed wait returned: " + (System.currentTimeMillis() - t0 >= 30));
        }
        try {
            lock.notify();
        } catch (IllegalMonitorStateException e) {
            System.out.println("notify without monitor: " + e.getClass().getSimpleName());
        }

        Thread failing = new Thread(new Runnable() {
            public void run() {
                throw new RuntimeException("thread failure");
            }
        }, "failing");
        failing.start();
        failing.join();
        System.out.println("after failing thread, alive: " + failing.isAlive());
        try {
            failing.start();
        } catch (IllegalThreadStateException e) {
            System.out.println("second start refused");
        }

        Thread late = new Thread(new Runnable() {
            public void run() {
                try {
                    Thread.sleep(30);
                } catch (InterruptedException e) {
                    return;
                }
                System.out.println("late thread finishes after main returned");
            }
        });
        late.start();
        System.out.println("main returns");
    }
}
