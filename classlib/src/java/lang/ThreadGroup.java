package java.lang;

/** A named set of threads; also reports uncaught exceptions. */
public class ThreadGroup implements Thread.UncaughtExceptionHandler {

    private final String name;
    private final ThreadGroup parent;
    private int maxPriority = Thread.MAX_PRIORITY;
    private boolean daemon;

    public ThreadGroup(String name) {
        this(null, name);
    }

    public ThreadGroup(ThreadGroup parent, String name) {
        this.parent = parent;
        this.name = name;
    }

    /**
     * Shows the uncaught-exception box for thread name with the trace text.
     * False when no box could be shown; the caller then prints the text.
     */
    private static native boolean displayUncaughtException(String threadName, String trace);

    public final String getName() {
        return name;
    }

    public final ThreadGroup getParent() {
        return parent;
    }

    public final int getMaxPriority() {
        return maxPriority;
    }

    public final void setMaxPriority(int pri) {
        maxPriority = pri;
    }

    public final boolean isDaemon() {
        return daemon;
    }

    public final void setDaemon(boolean daemon) {
        this.daemon = daemon;
    }

    /**
     * The parent group decides; the top group hands the exception to the
     * default handler, or reports it unless it is a ThreadDeath.
     */
    public void uncaughtException(Thread t, Throwable e) {
        if (parent != null) {
            parent.uncaughtException(t, e);
            return;
        }
        Thread.UncaughtExceptionHandler handler = Thread.getDefaultUncaughtExceptionHandler();
        if (handler != null) {
            handler.uncaughtException(t, e);
        } else if (!(e instanceof ThreadDeath)) {
            printException(t, e);
        }
    }

    public String toString() {
        return getClass().getName() + "[name=" + name + ",maxpri=" + maxPriority + "]";
    }

    /** Reports an exception that ended thread t, as Java's default handler words it. */
    static void printException(Thread t, Throwable e) {
        String threadName = t == null ? "?" : t.getName();
        String trace;
        try {
            trace = e.traceText();
        } catch (RuntimeException | Error failure) {
            // The exception's getMessage or toString threw: the caller reports that.
            System.err.print("Exception in thread \"" + threadName + "\" ");
            System.err.flush();
            throw failure;
        }
        boolean shown = false;
        try {
            shown = displayUncaughtException(threadName, trace);
        } catch (Throwable ignored) {
            shown = false;
        }
        if (!shown) {
            System.err.print("Exception in thread \"" + threadName + "\" " + trace);
            System.err.flush();
        }
    }
}
