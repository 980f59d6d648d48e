import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.util.Map;

/**
 * Everyday java.lang services: replacing the standard streams, uncaught
 * exception handlers (the thread's, the default one, a group's), a thread's
 * own stack trace, ThreadLocal and InheritableThreadLocal, and shutdown hooks
 * that run when main returns.
 */
public class ThreadApis {

    static final ThreadLocal<String> local = new ThreadLocal<String>() {
        protected String initialValue() {
            return "initial";
        }
    };

    static final InheritableThreadLocal<StringBuilder> inherited = new InheritableThreadLocal<StringBuilder>() {
        protected StringBuilder childValue(StringBuilder parent) {
            return new StringBuilder(parent).append("+child");
        }
    };

    static void runAndJoin(Thread t) throws InterruptedException {
        t.start();
        t.join();
    }

    public static void main(String[] args) throws Exception {
        PrintStream original = System.out;
        ByteArrayOutputStream captured = new ByteArrayOutputStream();
        System.setOut(new PrintStream(captured, true));
        System.out.println("into the buffer");
        System.setOut(original);
        System.out.println("captured: [" + captured.toString().trim() + "]");
        System.setIn(new ByteArrayInputStream("typed\n".getBytes()));
        System.out.println("read from new in: " + (char) System.in.read() + (char) System.in.read());
        PrintStream originalErr = System.err;
        ByteArrayOutputStream errors = new ByteArrayOutputStream();
        System.setErr(new PrintStream(errors, true));

        Thread own = new Thread(new Runnable() {
            public void run() {
                throw new IllegalStateException("own handler");
            }
        }, "worker-1");
        own.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("thread handler: " + t.getName() + " " + e.getMessage());
            }
        });
        runAndJoin(own);

        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("default handler: " + t.getName() + " " + e);
            }
        });
        runAndJoin(new Thread(new Runnable() {
            public void run() {
                throw new ArithmeticException("by default");
            }
        }, "worker-2"));

        ThreadGroup group = new ThreadGroup("custom") {
            public void uncaughtException(Thread t, Throwable e) {
                System.out.println("group handler: " + getName() + " " + t.getName() + " " + e.getMessage());
            }
        };
        runAndJoin(new Thread(group, new Runnable() {
            public void run() {
                throw new RuntimeException("to the group");
            }
        }, "worker-3"));
        Thread.setDefaultUncaughtExceptionHandler(null);
        System.out.println("handler of a plain thread is its group: "
                + (new Thread().getUncaughtExceptionHandler() == Thread.currentThread().getThreadGroup()));
        System.setErr(originalErr);
        System.out.println("nothing printed on the replaced err: " + errors.size());

        StackTraceElement[] trace = Thread.currentThread().getStackTrace();
        System.out.println("own trace starts at " + trace[0].getClassName() + "." + trace[0].getMethodName()
                + " then " + trace[1].getMethodName());
        Map<Thread, StackTraceElement[]> all = Thread.getAllStackTraces();
        System.out.println("all traces include the current thread: " + all.containsKey(Thread.currentThread()));

        local.set("main value");
        inherited.set(new StringBuilder("parent"));
        final String[] seen = new String[3];
        runAndJoin(new Thread(new Runnable() {
            public void run() {
                seen[0] = local.get();
                local.set("changed in thread");
                seen[1] = inherited.get().toString();
                inherited.get().append("!");
                local.remove();
                seen[2] = local.get();
            }
        }));
        System.out.println("thread saw: " + seen[0] + " / " + seen[1] + " / after remove " + seen[2]);
        System.out.println("main keeps: " + local.get() + " / " + inherited.get());

        Runtime.getRuntime().addShutdownHook(new Thread(new Runnable() {
            public void run() {
                System.out.println("shutdown hook ran");
            }
        }));
        Thread removed = new Thread(new Runnable() {
            public void run() {
                System.out.println("removed hook ran");
            }
        });
        Runtime.getRuntime().addShutdownHook(removed);
        System.out.println("removed: " + Runtime.getRuntime().removeShutdownHook(removed) + " again "
                + Runtime.getRuntime().removeShutdownHook(removed));
        try {
            Runtime.getRuntime().addShutdownHook(removed);
            Runtime.getRuntime().addShutdownHook(removed);
        } catch (IllegalArgumentException e) {
            System.out.println("twice: " + e.getMessage());
        }
        Runtime.getRuntime().removeShutdownHook(removed);
        System.out.println("main ends");
    }
}
