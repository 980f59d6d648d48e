// Green threads: start and join, sleeping, synchronized methods and blocks
// contended by two threads, wait and notify, interrupt.
public class Threads {
    static int counter;
    static final Object lock = new Object();
    static boolean ready;
    static StringBuilder log = new StringBuilder();

    static synchronized void increment() {
        int v = counter;
        Thread.yield();   // let the other thread try to enter meanwhile
        counter = v + 1;
    }

    public static void main(String[] args) throws Exception {
        Thread[] workers = new Thread[3];
        for (int i = 0; i < workers.length; i++) {
            workers[i] = new Thread() {
                public void run() {
                    for (int j = 0; j < 50; j++) increment();
                }
            };
            workers[i].start();
        }
        for (Thread t : workers) t.join();
        System.out.println("counter: " + counter);

        Thread waiter = new Thread() {
            public void run() {
                synchronized (lock) {
                    while (!ready) {
                        try {
                            lock.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    log.append("woken;");
                }
            }
        };
        waiter.start();
        Thread.sleep(20);
        synchronized (lock) {
            log.append("notifying;");
            ready = true;
            lock.notifyAll();
        }
        waiter.join();
        System.out.println("wait/notify: " + log);

        Thread sleeper = new Thread() {
            public void run() {
                try {
                    Thread.sleep(100000);
                    System.out.println("sleeper: not interrupted");
                } catch (InterruptedException e) {
                    System.out.println("sleeper: interrupted");
                }
            }
        };
        sleeper.start();
        Thread.sleep(10);
        sleeper.interrupt();
        sleeper.join();
        long start = System.currentTimeMillis();
        Thread.sleep(30);
        System.out.println("slept long enough: " + (System.currentTimeMillis() - start >= 30));
        System.out.println("current is main: " + Thread.currentThread().getName());
    }
}
