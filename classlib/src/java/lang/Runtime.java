package java.lang;

/**
 * The running VM. The process ends only through fullExit: the VM never stops
 * by itself when the last thread ends.
 */
public class Runtime {

    private static final Runtime RUNTIME = new Runtime();

    private Runtime() {
    }

    /** Ends the process with the given status. */
    private static native void fullExit(int status);

    public static Runtime getRuntime() {
        return RUNTIME;
    }

    // Registered shutdown hooks, in registration order; null once they have started.
    private static java.util.ArrayList<Thread> hooks = new java.util.ArrayList<Thread>();
    private static boolean signalsWatched;

    /**
     * Runs the shutdown hooks (once), flushes the standard streams and ends
     * the process. A second exit while the hooks run (from a hook, say) ends
     * the process at once instead of waiting for ever as Java would.
     */
    public void exit(int status) {
        runShutdownHooks();
        halt(status);
    }

    public void halt(int status) {
        try {
            System.flushStandardStreams();
        } catch (Throwable t) {
            // The process ends regardless.
        }
        fullExit(status);
    }

    private static void runShutdownHooks() {
        java.util.ArrayList<Thread> toRun;
        synchronized (Runtime.class) {
            toRun = hooks;
            hooks = null;
        }
        if (toRun == null) {
            return;
        }
        for (int i = 0; i < toRun.size(); i++) {
            toRun.get(i).start();
        }
        for (int i = 0; i < toRun.size(); i++) {
            try {
                toRun.get(i).join();
            } catch (InterruptedException e) {
                // Go on with the other hooks.
            }
        }
    }

    public void addShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        synchronized (Runtime.class) {
            if (hooks == null) {
                throw new IllegalStateException("Shutdown in progress");
            }
            if (hook.isAlive()) {
                throw new IllegalArgumentException("Hook already running");
            }
            if (hooks.contains(hook)) {
                throw new IllegalArgumentException("Hook previously registered");
            }
            hooks.add(hook);
        }
        watchSignals();
    }

    public boolean removeShutdownHook(Thread hook) {
        if (hook == null) {
            throw new NullPointerException();
        }
        synchronized (Runtime.class) {
            if (hooks == null) {
                throw new IllegalStateException("Shutdown in progress");
            }
            return hooks.remove(hook);
        }
    }

    /**
     * Once a program has shutdown hooks, Ctrl-C and the termination signal
     * end it through exit (hooks run, status 128 + the signal number, as
     * Java's). Without hooks the signals keep their default action, which
     * ends the process with the same status. The VM answers the next pending
     * signal without blocking, so a daemon thread asks a few times a second.
     */
    private static void watchSignals() {
        synchronized (Runtime.class) {
            if (signalsWatched) {
                return;
            }
            signalsWatched = true;
        }
        if (kiv.sys.Vm.signalOperation(kiv.sys.Vm.SIGNAL_OP_STARTUP, 0) == 0) {
            return;
        }
        Thread watcher = new Thread("Signal Dispatcher") {
            public void run() {
                while (true) {
                    int signal = kiv.sys.Vm.signalOperation(kiv.sys.Vm.SIGNAL_OP_GET, 0);
                    if (signal == kiv.sys.Vm.SIGNAL_OP_HANDLED) {
                        RUNTIME.exit(128 + 2);
                    } else if (signal == 2) {
                        RUNTIME.exit(128 + 15);
                    }
                    try {
                        Thread.sleep(50);
                    } catch (InterruptedException e) {
                        // Keep watching.
                    }
                }
            }
        };
        watcher.setDaemon(true);
        watcher.start();
    }

    public int availableProcessors() {
        return 1;
    }

    /** Heap figures in bytes: 0 committed, 1 free within that, 2 the most the heap may grow to. */
    private static native long heapSize(int which);

    public long totalMemory() {
        return heapSize(0);
    }

    public long freeMemory() {
        return heapSize(1);
    }

    public long maxMemory() {
        return heapSize(2);
    }

    public void gc() {
        System.gc();
    }

    public void runFinalization() {
    }
}
