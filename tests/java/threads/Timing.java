// Wake-up times by the VM clock: sleep, timed join and timed wait return no
// earlier than asked (never asserted as an upper bound).
public class Timing {
    static final Object lock = new Object();
    static volatile boolean stop;

    public static void main(String[] args) throws Exception {
        long t0 = System.currentTimeMillis();
        Thread.sleep(100);
        System.out.println("sleep(100) took at least 100 ms: " + (System.currentTimeMillis() - t0 >= 100));

        long last = System.currentTimeMillis();
        boolean monotonic = true;
        for (int i = 0; i < 10000; i++) {
            long now = System.currentTimeMillis();
            if (now < last) monotonic = false;
            last = now;
        }
        System.out.println("clock never went back: " + monotonic);

        Thread busy = new Thread() {
            public void run() {
                while (!stop) {
                    try {
                        Thread.sleep(5);
                    } catch (InterruptedException e) {
                        return;
                    }
                }
            }
        };
        busy.start();
        t0 = System.currentTimeMillis();
        busy.join(50);
        System.out.println("join(50) waited at least 50 ms: " + (System.currentTimeMillis() - t0 >= 50)
                + ", thread still alive: " + busy.isAlive());
        stop = true;
        busy.join();
        System.out.println("after join(): alive " + busy.isAlive());

        synchronized (lock) {
            t0 = System.currentTimeMillis();
            lock.wait(50);
            System.out.println("wait(50) timed out after at least 50 ms: " + (System.currentTimeMillis() - t0 >= 50));
        }
    }
}
