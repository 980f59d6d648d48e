// Misuse of monitors: wait and notify without owning the monitor. Blocking
// operations in a static initialiser work as anywhere else: the initialiser
// runs on the thread that first used its class, which may sleep, wait, join
// and re-enter a monitor it already holds. The expected output is the JDK's
// except that kiv's IllegalMonitorStateException carries no message (the
// JDK adds "current thread is not owner").
public class MonitorErrors {
    static final Object lock = new Object();

    interface Action {
        void run() throws Exception;
    }

    static String outcome(Action action) {
        try {
            action.run();
            return "ok";
        } catch (Throwable t) {
            return t.getClass().getName() + (t.getMessage() != null ? ": " + t.getMessage() : "");
        }
    }

    // Each initialiser records what happened to its blocking operation.
    static class SleepInInit {
        static final String result = outcome(new Action() {
            public void run() throws Exception {
                Thread.sleep(10);
            }
        });
    }

    static class YieldInInit {
        static final String result = outcome(new Action() {
            public void run() {
                Thread.yield();
            }
        });
    }

    static class WaitInInit {
        static final String result = outcome(new Action() {
            public void run() throws Exception {
                Object o = new Object();
                synchronized (o) {
                    o.wait(10);
                }
            }
        });
    }

    static class JoinInInit {
        static final String result = outcome(new Action() {
            public void run() throws Exception {
                Thread t = new Thread() {
                    public void run() {
                        try {
                            Thread.sleep(20);
                        } catch (InterruptedException e) {
                            // nothing
                        }
                    }
                };
                t.start();
                t.join();
            }
        });
    }

    // Entered while the main thread holds `lock`.
    static class BusyMonitorInInit {
        static final String result = outcome(new Action() {
            public void run() {
                synchronized (lock) {
                    System.out.println("entered a monitor owned by another thread");
                }
            }
        });
    }

    static class FreeMonitorInInit {
        static final String result = outcome(new Action() {
            public void run() throws Exception {
                Object o = new Object();
                synchronized (o) {
                    o.notifyAll();
                }
            }
        });
    }

    public static void main(String[] args) throws Exception {
        final int[] array = new int[2];
        String[][] cases = {
            {"wait without monitor", outcome(new Action() {
                public void run() throws Exception {
                    lock.wait();
                }
            })},
            {"timed wait without monitor", outcome(new Action() {
                public void run() throws Exception {
                    lock.wait(10);
                }
            })},
            {"notify without monitor", outcome(new Action() {
                public void run() {
                    lock.notify();
                }
            })},
            {"notifyAll without monitor", outcome(new Action() {
                public void run() {
                    lock.notifyAll();
                }
            })},
            {"array wait without monitor", outcome(new Action() {
                public void run() throws Exception {
                    array.wait();
                }
            })},
            {"array notify without monitor", outcome(new Action() {
                public void run() {
                    array.notify();
                }
            })},
            {"notify on another object's monitor", outcome(new Action() {
                public void run() {
                    synchronized (lock) {
                        array.notify();
                    }
                }
            })},
            {"sleep in static initialiser", SleepInInit.result},
            {"yield in static initialiser", YieldInInit.result},
            {"wait in static initialiser", WaitInInit.result},
            {"join in static initialiser", JoinInInit.result},
            {"free monitor in static initialiser", FreeMonitorInInit.result},
        };
        for (int i = 0; i < cases.length; i++) System.out.println(cases[i][0] + ": " + cases[i][1]);
        String busy;
        synchronized (lock) {
            busy = BusyMonitorInInit.result;
        }
        System.out.println("busy monitor in static initialiser: " + busy);
    }
}
