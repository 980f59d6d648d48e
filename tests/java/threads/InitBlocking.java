// Static initialisers that block like any Java code: one sleeps, one starts
// a thread and joins it, one waits for a notification. A second thread that
// needs a class while another thread runs its initialiser waits for it and
// then sees the finished statics, never a half-initialised class. The main
// class's own initialiser blocks as well.
public class InitBlocking {
    static final Object SIGNAL = new Object();
    static volatile boolean signalled;

    // The main class's own initialiser blocks too: it runs when main is
    // called. (Its helper must not touch this class: it would wait for this
    // initialiser, which waits for it.)
    static String mainInit = "not run";
    static {
        final String[] box = {"helper did not run"};
        try {
            Thread.sleep(10);
            Thread helper = new Thread() {
                public void run() {
                    box[0] = "helper ran";
                }
            };
            helper.start();
            helper.join();
        } catch (InterruptedException e) {
            box[0] = "interrupted";
        }
        mainInit = box[0];
    }

    static class Sleepy {
        static int value = 1;
        static {
            try {
                Thread.sleep(30);
            } catch (InterruptedException e) {
                value = -1;
            }
            value = 2;
        }
    }

    static class Joiner {
        static int fromHelper;
        static {
            final int[] box = new int[1];
            Thread helper = new Thread() {
                public void run() {
                    box[0] = 7;
                }
            };
            helper.start();
            try {
                helper.join();
            } catch (InterruptedException e) {
                box[0] = -1;
            }
            fromHelper = box[0];
        }
    }

    static class Waiter {
        static String state = "waiting";
        static {
            synchronized (SIGNAL) {
                while (!signalled) {
                    try {
                        SIGNAL.wait();
                    } catch (InterruptedException e) {
                        break;
                    }
                }
            }
            state = "notified";
        }
    }

    static class Slow {
        static int a, b;
        static {
            a = 1;
            try {
                Thread.sleep(40);
            } catch (InterruptedException e) {
                a = -1;
            }
            b = 2;
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("main class initialiser: " + mainInit);
        System.out.println("Sleepy.value " + Sleepy.value);
        System.out.println("Joiner.fromHelper " + Joiner.fromHelper);

        Thread notifier = new Thread() {
            public void run() {
                synchronized (SIGNAL) {
                    signalled = true;
                    SIGNAL.notifyAll();
                }
            }
        };
        notifier.start();
        System.out.println("Waiter.state " + Waiter.state);

        final String[] seen = new String[3];
        Thread[] readers = new Thread[3];
        for (int i = 0; i < readers.length; i++) {
            final int index = i;
            readers[i] = new Thread() {
                public void run() {
                    seen[index] = Slow.a + "," + Slow.b;
                }
            };
            readers[i].start();
        }
        for (Thread t : readers) t.join();
        System.out.println("readers saw " + seen[0] + " " + seen[1] + " " + seen[2]);
    }
}
