package java.lang;

/**
 * A green thread. Slot 0 holds the VM's thread record id while the thread
 * runs and 0 otherwise. The VM makes the system thread (and the finalizer
 * thread) without running a constructor, so every field may be zero here;
 * its static initialiser runs at boot before the system thread exists and so
 * must stay free of monitors.
 */
public class Thread implements Runnable {

    private int nativeObject;
    private String name;
    private int priority;
    private boolean daemon;
    private boolean started;
    private Runnable target;
    private ThreadGroup group;
    private UncaughtExceptionHandler uncaughtHandler;
    // This thread's values of ThreadLocals and InheritableThreadLocals.
    java.util.HashMap<ThreadLocal<?>, Object> threadLocals;
    java.util.HashMap<ThreadLocal<?>, Object> inheritableThreadLocals;
    // The loader set with setContextClassLoader; until then the system one.
    private ClassLoader contextLoader;
    private boolean contextLoaderSet;

    private static UncaughtExceptionHandler defaultUncaughtHandler;

    /** Handles an exception that ends a thread. */
    public interface UncaughtExceptionHandler {
        void uncaughtException(Thread t, Throwable e);
    }

    /** The system thread; set by the VM at boot. */
    static Thread system;
    /** The thread whose code is running; kept up to date by the VM. */
    static Thread current;

    public static final int MIN_PRIORITY = 1;
    public static final int NORM_PRIORITY = 5;
    public static final int MAX_PRIORITY = 10;

    private static int threadNumber;
    // Started threads, so that the program can wait for its non-daemon ones.
    private static Thread[] startedThreads = new Thread[8];
    private static int startedCount;

    private static ThreadGroup mainGroup;

    public Thread() {
        this(null, null, null);
    }

    public Thread(Runnable target) {
        this(null, target, null);
    }

    public Thread(String name) {
        this(null, null, name);
    }

    public Thread(Runnable target, String name) {
        this(null, target, name);
    }

    public Thread(ThreadGroup group, Runnable target) {
        this(group, target, null);
    }

    public Thread(ThreadGroup group, String name) {
        this(group, null, name);
    }

    public Thread(ThreadGroup group, Runnable target, String name) {
        this.target = target;
        this.name = name != null ? name : "Thread-" + threadNumber++;
        Thread parent = current;
        this.group = group != null ? group : (parent != null && parent.group != null ? parent.group : defaultGroup());
        this.priority = NORM_PRIORITY;
        this.daemon = parent != null && parent != system && parent.daemon;
        if (parent != null && parent.inheritableThreadLocals != null) {
            inheritableThreadLocals = InheritableThreadLocal.inherit(parent.inheritableThreadLocals);
        }
    }

    public Thread(ThreadGroup group, Runnable target, String name, long stackSize) {
        this(group, target, name);
    }

    static ThreadGroup defaultGroup() {
        if (mainGroup == null) {
            mainGroup = new ThreadGroup("main");
        }
        return mainGroup;
    }

    private native void doStart();

    /** Sleeps (target null) or joins target, as the running thread this. */
    private native void doSleepJoin(long millis, int nanos, Thread target) throws InterruptedException;

    private native boolean checkInterrupted(boolean clear, boolean interrupt);

    /** The class loader code on this thread uses to find classes and resources. */
    public ClassLoader getContextClassLoader() {
        return contextLoaderSet ? contextLoader : ClassLoader.getSystemClassLoader();
    }

    public void setContextClassLoader(ClassLoader loader) {
        contextLoader = loader;
        contextLoaderSet = true;
    }

    public static Thread currentThread() {
        return current;
    }

    public void start() {
        if (started) {
            throw new IllegalThreadStateException();
        }
        started = true;
        if (startedCount == startedThreads.length) {
            Thread[] bigger = new Thread[startedCount * 2];
            System.arraycopy(startedThreads, 0, bigger, 0, startedCount);
            startedThreads = bigger;
        }
        startedThreads[startedCount++] = this;
        doStart();
    }

    public void run() {
        if (target != null) {
            target.run();
        }
    }

    public final boolean isAlive() {
        return nativeObject != 0;
    }

    public static void sleep(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        current.doSleepJoin(millis, 0, null);
    }

    public static void sleep(long millis, int nanos) throws InterruptedException {
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        sleep(millis);
    }

    public static void yield() {
        try {
            current.doSleepJoin(0, 0, null);
        } catch (InterruptedException e) {
            // Yield is not a blocking operation: keep the interrupt for later.
            current.interrupt();
        }
    }

    public final void join() throws InterruptedException {
        if (nativeObject == 0) {
            return;
        }
        current.doSleepJoin(-1, 0, this);
    }

    public final void join(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (millis == 0) {
            join();
        } else if (nativeObject != 0) {
            current.doSleepJoin(millis, 0, this);
        }
    }

    public final void join(long millis, int nanos) throws InterruptedException {
        join(millis);
    }

    public void interrupt() {
        checkInterrupted(false, true);
    }

    public static boolean interrupted() {
        return current.checkInterrupted(true, false);
    }

    public boolean isInterrupted() {
        return checkInterrupted(false, false);
    }

    public final String getName() {
        if (name != null) {
            return name;
        }
        return this == system ? "system" : "Thread";
    }

    public final void setName(String name) {
        if (name == null) {
            throw new NullPointerException("name cannot be null");
        }
        this.name = name;
    }

    public final int getPriority() {
        return priority == 0 ? NORM_PRIORITY : priority;
    }

    public final void setPriority(int newPriority) {
        if (newPriority < MIN_PRIORITY || newPriority > MAX_PRIORITY) {
            throw new IllegalArgumentException();
        }
        priority = newPriority;
    }

    public final boolean isDaemon() {
        return daemon;
    }

    public final void setDaemon(boolean on) {
        if (isAlive()) {
            throw new IllegalThreadStateException();
        }
        daemon = on;
    }

    public final ThreadGroup getThreadGroup() {
        return isAlive() || !started ? (group != null ? group : defaultGroup()) : null;
    }

    public long getId() {
        return System.identityHashCode(this);
    }

    public String toString() {
        ThreadGroup g = getThreadGroup();
        return "Thread[" + getName() + "," + getPriority() + "," + (g != null ? g.getName() : "") + "]";
    }

    public static void dumpStack() {
        new Exception("Stack trace").printStackTrace();
    }

    /**
     * The first frame of every started thread (the VM calls it in place of
     * run): an exception that escapes run goes to the thread's handler, on
     * the thread itself.
     */
    private void runThread() {
        try {
            run();
        } catch (Throwable e) {
            dispatchUncaughtException(e);
        }
    }

    /** Called by the VM (on the system thread) when a thread ends with an exception. */
    static void uncaughtException(Thread thread, Throwable exception) {
        if (thread == null) {
            try {
                ThreadGroup.printException(null, exception);
            } catch (Throwable failure) {
                reportHandlerFailure(failure, "?");
            }
            return;
        }
        thread.dispatchUncaughtException(exception);
    }

    private void dispatchUncaughtException(Throwable e) {
        try {
            getUncaughtExceptionHandler().uncaughtException(this, e);
        } catch (Throwable failure) {
            reportHandlerFailure(failure, name);
        }
    }

    /**
     * Reports an exception thrown while handling an uncaught one (by the
     * handler, or by the exception's own getMessage or toString while it was
     * printed): one line naming its class, and nothing of it that could
     * throw again.
     */
    static void reportHandlerFailure(Throwable failure, String threadName) {
        try {
            System.err.print("\nException: " + failure.getClass().getName()
                    + " thrown from the UncaughtExceptionHandler in thread \"" + threadName + "\"\n");
            System.err.flush();
        } catch (Throwable ignored) {
            // Nothing is left to report it with.
        }
    }

    public UncaughtExceptionHandler getUncaughtExceptionHandler() {
        if (uncaughtHandler != null) {
            return uncaughtHandler;
        }
        return group != null ? group : defaultGroup();
    }

    public void setUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
        uncaughtHandler = handler;
    }

    public static UncaughtExceptionHandler getDefaultUncaughtExceptionHandler() {
        return defaultUncaughtHandler;
    }

    public static void setDefaultUncaughtExceptionHandler(UncaughtExceptionHandler handler) {
        defaultUncaughtHandler = handler;
    }

    /**
     * The frames of this thread, innermost first. Another thread is suspended
     * while this one runs, so its saved stack is read as it stands; a thread
     * that has not started or has ended answers an empty trace.
     */
    public StackTraceElement[] getStackTrace() {
        if (this == current) {
            return new Throwable().getStackTrace();
        }
        Throwable frames = new Throwable();
        frames.setStackTrace(new StackTraceElement[0]);
        fillStackTrace(frames);
        frames.traceTextChanged();
        return frames.getStackTrace();
    }

    /** Replaces the trace of t with this (not running) thread's frames. */
    private native void fillStackTrace(Throwable t);

    /** Every live thread started by the program, and the running one, with its trace. */
    public static java.util.Map<Thread, StackTraceElement[]> getAllStackTraces() {
        java.util.HashMap<Thread, StackTraceElement[]> all = new java.util.HashMap<Thread, StackTraceElement[]>();
        for (int i = 0; i < startedCount; i++) {
            Thread t = startedThreads[i];
            if (t.nativeObject != 0) {
                all.put(t, t.getStackTrace());
            }
        }
        Thread me = current;
        if (me != null) {
            all.put(me, me.getStackTrace());
        }
        return all;
    }

    /**
     * Waits until every started non-daemon thread other than the caller has
     * ended. The program ends after its main method once this returns.
     */
    public static void waitForNonDaemonThreads() {
        Thread me = current;
        boolean waited = true;
        while (waited) {
            waited = false;
            for (int i = 0; i < startedCount; i++) {
                Thread t = startedThreads[i];
                if (t != me && !t.daemon && t.nativeObject != 0) {
                    try {
                        t.join();
                    } catch (InterruptedException e) {
                        // Keep waiting: the program is not finished.
                    }
                    waited = true;
                }
            }
            compactStarted();
        }
    }

    /** Drops finished threads from the list of started ones. */
    private static void compactStarted() {
        int kept = 0;
        for (int i = 0; i < startedCount; i++) {
            Thread t = startedThreads[i];
            if (t.nativeObject != 0) {
                startedThreads[kept++] = t;
            }
        }
        for (int i = kept; i < startedCount; i++) {
            startedThreads[i] = null;
        }
        startedCount = kept;
    }
}
