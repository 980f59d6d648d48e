// Exceptions that end a thread go to its handler, else to its thread group
// (a subclass may override uncaughtException; a group hands the exception to
// its parent), else to the default handler; the handler runs on the ending
// thread. Without any handler a ThreadDeath ends its thread silently.
public class UncaughtHandlers {
    static final StringBuffer log = new StringBuffer();

    static Thread failing(ThreadGroup group, String name, final RuntimeException e) {
        return new Thread(group, name) {
            public void run() {
                throw e;
            }
        };
    }

    static void runToEnd(Thread t) throws InterruptedException {
        t.start();
        t.join();
    }

    public static void main(String[] args) throws Exception {
        Thread own = failing(null, "own", new IllegalStateException("one"));
        own.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                log.append("handler of ").append(t.getName()).append(" on ")
                        .append(Thread.currentThread().getName()).append(": ").append(e.getMessage()).append('\n');
            }
        });
        runToEnd(own);

        ThreadGroup parent = new ThreadGroup("parent") {
            public void uncaughtException(Thread t, Throwable e) {
                log.append("group ").append(getName()).append(" got ").append(e.getMessage())
                        .append(" from ").append(t.getName()).append('\n');
            }
        };
        ThreadGroup child = new ThreadGroup(parent, "child");
        runToEnd(failing(child, "in child", new IllegalArgumentException("two")));

        Thread.setDefaultUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                log.append("default handler: ").append(e.getClass().getName()).append('\n');
            }
        });
        runToEnd(failing(null, "plain", new UnsupportedOperationException("three")));
        Thread.setDefaultUncaughtExceptionHandler(null);

        Thread throwingHandler = failing(null, "bad handler", new RuntimeException("four"));
        throwingHandler.setUncaughtExceptionHandler(new Thread.UncaughtExceptionHandler() {
            public void uncaughtException(Thread t, Throwable e) {
                log.append("handler throws\n");
                throw new RuntimeException("ignored");
            }
        });
        runToEnd(throwingHandler);

        // What the default report writes to System.err, captured.
        java.io.PrintStream err = System.err;
        java.io.ByteArrayOutputStream captured = new java.io.ByteArrayOutputStream();
        System.setErr(new java.io.PrintStream(captured, true));
        Thread dies = new Thread("dies") {
            public void run() {
                throw new ThreadDeath();
            }
        };
        runToEnd(dies);
        String afterDeath = captured.toString();
        runToEnd(failing(null, "reported", new IllegalStateException("five")));
        System.setErr(err);
        String report = captured.toString();
        System.out.print(log);
        System.out.println("after ThreadDeath: [" + afterDeath + "]");
        System.out.println("report: " + report.substring(0, report.indexOf('\n')));
    }
}
