// wait and notify: a bounded producer-consumer buffer, the order in which a
// released monitor goes to notified and to blocked threads, notifyAll, and
// the monitor methods of arrays.
public class WaitNotify {
    static class Buffer {
        private final int[] items = new int[3];
        private int head, size;

        synchronized void put(int v) throws InterruptedException {
            while (size == items.length) wait();
            items[(head + size) % items.length] = v;
            size++;
            notifyAll();
        }

        synchronized int take() throws InterruptedException {
            while (size == 0) wait();
            int v = items[head];
            head = (head + 1) % items.length;
            size--;
            notifyAll();
            return v;
        }
    }

    static final Object lock = new Object();
    static StringBuffer log = new StringBuffer();

    public static void main(String[] args) throws Exception {
        final Buffer buffer = new Buffer();
        final long[] sums = new long[2];
        Thread[] producers = new Thread[3];
        for (int p = 0; p < producers.length; p++) {
            final int base = p * 1000;
            producers[p] = new Thread() {
                public void run() {
                    try {
                        for (int i = 1; i <= 100; i++) buffer.put(base + i);
                    } catch (InterruptedException e) {
                        System.out.println("producer interrupted");
                    }
                }
            };
        }
        Thread[] consumers = new Thread[2];
        for (int c = 0; c < consumers.length; c++) {
            final int me = c;
            consumers[c] = new Thread() {
                public void run() {
                    try {
                        for (int i = 0; i < 150; i++) sums[me] += buffer.take();
                    } catch (InterruptedException e) {
                        System.out.println("consumer interrupted");
                    }
                }
            };
        }
        for (int i = 0; i < consumers.length; i++) consumers[i].start();
        for (int i = 0; i < producers.length; i++) producers[i].start();
        for (int i = 0; i < producers.length; i++) producers[i].join();
        for (int i = 0; i < consumers.length; i++) consumers[i].join();
        System.out.println("consumed sum " + (sums[0] + sums[1]) + " of expected " + (3 * 5050 + 100 * 1000 + 100 * 2000));

        // A waits; B notifies and keeps the monitor while C blocks on entry;
        // when B leaves, A gets the monitor before C.
        Thread a = new Thread() {
            public void run() {
                synchronized (lock) {
                    log.append("A waits;");
                    try {
                        lock.wait();
                    } catch (InterruptedException e) {
                        return;
                    }
                    log.append("A woke;");
                }
            }
        };
        Thread b = new Thread() {
            public void run() {
                synchronized (lock) {
                    lock.notify();
                    log.append("B notified;");
                    try {
                        Thread.sleep(30);
                    } catch (InterruptedException e) {
                        return;
                    }
                    log.append("B leaves;");
                }
            }
        };
        Thread c = new Thread() {
            public void run() {
                synchronized (lock) {
                    log.append("C in;");
                }
            }
        };
        a.start();
        Thread.sleep(10);
        b.start();
        Thread.sleep(10);
        c.start();
        a.join();
        b.join();
        c.join();
        System.out.println(log);

        // notifyAll: every waiter wakes, in the order they started waiting,
        // each with the nesting it had.
        log = new StringBuffer();
        Thread[] waiters = new Thread[3];
        for (int i = 0; i < waiters.length; i++) {
            final int id = i + 1;
            waiters[i] = new Thread() {
                public void run() {
                    enterAndWait(id, id);
                }
            };
            waiters[i].start();
            Thread.sleep(5);
        }
        synchronized (lock) {
            lock.notifyAll();
            log.append("all notified;");
        }
        for (int i = 0; i < waiters.length; i++) waiters[i].join();
        Thread check = new Thread() {
            public void run() {
                synchronized (lock) {
                    log.append("free again");
                }
            }
        };
        check.start();
        check.join();
        System.out.println(log);

        // Arrays are monitors too.
        final int[] array = new int[1];
        Thread arrayWaiter = new Thread() {
            public void run() {
                synchronized (array) {
                    while (array[0] == 0) {
                        try {
                            array.wait();
                        } catch (InterruptedException e) {
                            return;
                        }
                    }
                    System.out.println("array notified: " + array[0]);
                }
            }
        };
        arrayWaiter.start();
        Thread.sleep(10);
        synchronized (array) {
            array[0] = 7;
            array.notify();
        }
        arrayWaiter.join();
    }

    // Waits holding the monitor `depth` times; every level must be released
    // on the way out for the monitor to be free afterwards.
    static void enterAndWait(int id, int depth) {
        synchronized (lock) {
            if (depth > 1) {
                enterAndWait(id, depth - 1);
                return;
            }
            try {
                lock.wait();
            } catch (InterruptedException e) {
                return;
            }
            log.append("w").append(id).append(';');
        }
    }
}
