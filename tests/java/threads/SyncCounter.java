// Synchronized methods (instance and static) and blocks contended by several
// threads that yield inside their critical sections: every update survives,
// and a monitor entered three times is released only at the third exit.
public class SyncCounter {
    static int staticCount;
    int count;
    static final Object blockLock = new Object();
    static int blockCount;

    synchronized void increment() {
        int v = count;
        Thread.yield();   // the others try to enter meanwhile
        count = v + 1;
    }

    static synchronized void incrementStatic() {
        int v = staticCount;
        Thread.yield();
        staticCount = v + 1;
    }

    static void incrementBlock() {
        synchronized (blockLock) {
            int v = blockCount;
            try {
                Thread.sleep(0);
            } catch (InterruptedException e) {
                throw new RuntimeException(e);
            }
            blockCount = v + 1;
        }
    }

    public static void main(String[] args) throws Exception {
        final SyncCounter shared = new SyncCounter();
        Thread[] workers = new Thread[5];
        for (int i = 0; i < workers.length; i++) {
            workers[i] = new Thread() {
                public void run() {
                    for (int j = 0; j < 40; j++) {
                        shared.increment();
                        incrementStatic();
                        incrementBlock();
                    }
                }
            };
        }
        for (int i = 0; i < workers.length; i++) workers[i].start();
        for (int i = 0; i < workers.length; i++) workers[i].join();
        System.out.println("instance " + shared.count + ", static " + staticCount + ", block " + blockCount);

        // Nested entries: another thread gets the monitor only after the
        // third exit.
        final Object nested = new Object();
        final StringBuffer log = new StringBuffer();
        Thread other = new Thread() {
            public void run() {
                synchronized (nested) {
                    log.append("other;");
                }
            }
        };
        synchronized (nested) {
            other.start();
            synchronized (nested) {
                synchronized (nested) {
                    Thread.sleep(10);
                    log.append("3;");
                }
                Thread.sleep(10);
                log.append("2;");
            }
            Thread.sleep(10);
            log.append("1;");
        }
        other.join();
        System.out.println("nested: " + log);

        // A monitor is released when an exception leaves the synchronized code.
        final Object thrower = new Object();
        try {
            synchronized (thrower) {
                throw new IllegalStateException("inside");
            }
        } catch (IllegalStateException e) {
            // expected
        }
        Thread taker = new Thread() {
            public void run() {
                synchronized (thrower) {
                    System.out.println("monitor free after exception");
                }
            }
        };
        taker.start();
        taker.join();

        // A thread whose run is synchronized starts only once the monitor of
        // its Thread object is free.
        final StringBuffer order = new StringBuffer();
        Thread syncRun = new Thread() {
            public synchronized void run() {
                order.append("run;");
            }
        };
        synchronized (syncRun) {
            syncRun.start();
            Thread.sleep(10);
            order.append("main leaves;");
        }
        syncRun.join();
        System.out.println("synchronized run: " + order);
    }
}
