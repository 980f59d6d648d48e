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

    public Process exec(String command) throws java.io.IOException {
        return exec(command, null, null);
    }

    public Process exec(String command, String[] envp) throws java.io.IOException {
        return exec(command, envp, null);
    }

    /** The command is split at white space; no shell sees it. */
    public Process exec(String command, String[] envp, java.io.File dir) throws java.io.IOException {
        if (command.length() == 0) {
            throw new IllegalArgumentException("Empty command");
        }
        java.util.StringTokenizer st = new java.util.StringTokenizer(command);
        String[] cmdarray = new String[st.countTokens()];
        for (int i = 0; st.hasMoreTokens(); i++) {
            cmdarray[i] = st.nextToken();
        }
        return exec(cmdarray, envp, dir);
    }

    public Process exec(String[] cmdarray) throws java.io.IOException {
        return exec(cmdarray, null, null);
    }

    public Process exec(String[] cmdarray, String[] envp) throws java.io.IOException {
        return exec(cmdarray, envp, null);
    }

    public Process exec(String[] cmdarray, String[] envp, java.io.File dir) throws java.io.IOException {
        if (cmdarray.length == 0) {
            throw new IndexOutOfBoundsException();
        }
        for (String c : cmdarray) {
            if (c == null) {
                throw new NullPointerException();
            }
        }
        return execProcess.start(cmdarray, envp, null, dir);
    }

    /**
     * A Process for a process record made by another native (a document
     * opened by the shell): its standard streams are not connected.
     */
    public static Process makeProcess(int record) {
        return record == 0 ? null : new execProcess(new int[] {0, 0, 0, record});
    }

    /**
     * A child process: its native record and the pipes to its standard
     * streams (each 0 when that stream was redirected elsewhere).
     */
    static final class execProcess extends Process {

        private final int record;
        private final java.io.OutputStream stdin;
        private final java.io.InputStream stdout;
        private final java.io.InputStream stderr;
        private boolean released;

        private execProcess(int[] ids) {
            stdin = ids[0] != 0 ? new java.io.BufferedOutputStream(new kiv.io.NativeOutput(ids[0]), 8192)
                                : new NullOutput();
            stdout = ids[1] != 0 ? new java.io.BufferedInputStream(new kiv.io.NativeInput(ids[1]), 8192)
                                 : new java.io.ByteArrayInputStream(new byte[0]);
            stderr = ids[2] != 0 ? new java.io.BufferedInputStream(new kiv.io.NativeInput(ids[2]), 8192)
                                 : new java.io.ByteArrayInputStream(new byte[0]);
            record = ids[3];
        }

        static Process start(String[] cmd, String[] env, String[] redirects, java.io.File dir)
                throws java.io.IOException {
            String path = dir == null ? null : dir.getPath();
            return new execProcess(makeProcess(cmd, env, redirects, path));
        }

        private static native int[] makeProcess(String[] command, String[] environment, Object redirects,
                                                String directory) throws java.io.IOException;

        private static native boolean waitFor(int record, long millis) throws InterruptedException;

        private static native int exitValue(int record);

        private static native void destroy(int record, boolean forcibly);

        private static native int pid(int record);

        private static native void release(int record);

        static native String[] environment();

        public java.io.OutputStream getOutputStream() {
            return stdin;
        }

        public java.io.InputStream getInputStream() {
            return stdout;
        }

        public java.io.InputStream getErrorStream() {
            return stderr;
        }

        public int waitFor() throws InterruptedException {
            waitFor(record, -1L);
            return exitValue(record);
        }

        public boolean waitFor(long timeout, java.util.concurrent.TimeUnit unit) throws InterruptedException {
            long ms = unit.toMillis(timeout);
            if (ms <= 0 && timeout > 0) {
                ms = 1;
            }
            return waitFor(record, ms < 0 ? 0 : ms);
        }

        public int exitValue() {
            return exitValue(record);
        }

        public void destroy() {
            destroy(record, false);
        }

        public Process destroyForcibly() {
            destroy(record, true);
            return this;
        }

        public long pid() {
            return pid(record);
        }

        protected void finalize() {
            if (!released) {
                released = true;
                release(record);
            }
        }

        public String toString() {
            return "Process[pid=" + pid(record) + ", exitValue="
                + (isAlive() ? "\"not exited\"" : String.valueOf(exitValue(record))) + "]";
        }

        /** Standard input redirected elsewhere: writes fail as Java's do. */
        private static final class NullOutput extends java.io.OutputStream {
            public void write(int b) throws java.io.IOException {
                throw new java.io.IOException("Stream closed");
            }
        }
    }
}
