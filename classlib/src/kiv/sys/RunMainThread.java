package kiv.sys;

import kiv.reflect.Method;
import kiv.reflect.Reflect;

/**
 * Starts the application. The VM runs the constructor at boot, on the system
 * thread, so it only records its arguments and starts this thread; run()
 * then finds the main class, calls its public static void main(String[])
 * through reflection, waits for the program's other non-daemon threads and
 * ends the process, which the VM never does by itself.
 */
public final class RunMainThread extends Thread {

    private static final int ACC_PUBLIC = 0x0001;
    private static final int ACC_STATIC = 0x0008;

    private final String className;
    private final String[] args;

    public RunMainThread(String className, String[] args) {
        super("main");
        this.className = className;
        this.args = args == null ? new String[0] : args;
        start();
    }

    public void run() {
        try {
            Vm.nativeAppStarted();
        } catch (Throwable t) {
            // Only the splash and cursor depend on it.
        }
        int status = 1;
        try {
            status = runMain();
        } catch (Throwable t) {
            // Reporting the program's exception failed in a way not caught below.
        }
        Thread.waitForNonDaemonThreads();
        Runtime.getRuntime().exit(status);
    }

    /** Runs the main method; the exit status the program ends with. */
    private int runMain() {
        Class<?> mainClass;
        try {
            // Loaded only: the call of main initialises the class on this
            // thread, so that its initialiser may block like any code.
            mainClass = Class.forName(className.replace('/', '.'), false, null);
        } catch (Throwable t) {
            System.err.println("Error: Could not find or load main class " + className);
            System.err.println("Caused by: " + t);
            return 1;
        }
        Method main = new Method();
        Reflect reflect = new Reflect();
        reflect.nativeSetup(mainClass);
        boolean found = reflect.nativeGetMethodConstructor("main", "([Ljava/lang/String;)V", 0, main, false);
        if (!found || (main.modifiers & (ACC_PUBLIC | ACC_STATIC)) != (ACC_PUBLIC | ACC_STATIC)) {
            System.err.println("Error: Main method not found in class " + className + ", please define the main method as:");
            System.err.println("   public static void main(String[] args)");
            return 1;
        }
        Wrapper[] arguments = {new Wrapper(args)};
        try {
            main.nativeInvoke(null, arguments, new Wrapper());
        } catch (Throwable t) {
            System.out.flush();
            hideLauncherFrames(t);
            // A handler the program set gets the exception as for any thread.
            Thread.UncaughtExceptionHandler handler = getUncaughtExceptionHandler();
            if (handler != getThreadGroup() || Thread.getDefaultUncaughtExceptionHandler() != null) {
                try {
                    handler.uncaughtException(this, t);
                } catch (Throwable failure) {
                    reportHandlerFailure(failure);
                }
                return 1;
            }
            try {
                System.err.print("Exception in thread \"main\" ");
                t.printStackTrace();
            } catch (Throwable failure) {
                // The exception's own getMessage or toString threw.
                reportHandlerFailure(failure);
            }
            return 1;
        }
        return 0;
    }

    /** As Java reports an exception thrown while an uncaught one was reported. */
    private static void reportHandlerFailure(Throwable failure) {
        try {
            System.err.print("\nException: " + failure.getClass().getName()
                    + " thrown from the UncaughtExceptionHandler in thread \"main\"\n");
            System.err.flush();
        } catch (Throwable ignored) {
            // Nothing is left to report it with.
        }
    }

    /**
     * Drops the frames below the main method (the reflective call and this
     * class) from the trace, so that it ends at main as users expect.
     */
    private static void hideLauncherFrames(Throwable t) {
        StackTraceElement[] frames = t.getStackTrace();
        for (int i = 0; i < frames.length; i++) {
            if ("kiv.reflect.Method".equals(frames[i].getClassName())
                    && "nativeInvoke".equals(frames[i].getMethodName())) {
                StackTraceElement[] kept = new StackTraceElement[i];
                System.arraycopy(frames, 0, kept, 0, i);
                t.setStackTrace(kept);
                return;
            }
        }
    }
}
