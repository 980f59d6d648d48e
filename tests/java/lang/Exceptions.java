import java.io.ByteArrayOutputStream;
import java.io.PrintStream;

/** Throwing and catching: messages, causes, finally, suppressed exceptions, VM-raised exceptions. */
public class Exceptions {
    static class AppException extends Exception {
        final int code;

        AppException(String message, int code) {
            super(message);
            this.code = code;
        }
    }

    static class Resource implements AutoCloseable {
        final String name;
        final boolean failOnClose;

        Resource(String name, boolean failOnClose) {
            this.name = name;
            this.failOnClose = failOnClose;
            System.out.println("open " + name);
        }

        public void close() throws Exception {
            System.out.println("close " + name);
            if (failOnClose) {
                throw new IllegalStateException("close failed: " + name);
            }
        }
    }

    static int finallyOrder(StringBuilder log) {
        try {
            log.append("try ");
            return 1;
        } finally {
            log.append("finally ");
        }
    }

    static void thrower(int kind) throws Exception {
        switch (kind) {
            case 0:
                throw new AppException("app failed", 42);
            case 1:
                throw new RuntimeException("wrapped", new AppException("inner", 7));
            case 2:
                int[] a = new int[2];
                a[kind + 1] = 1;
                break;
            case 3:
                Object o = null;
                o.hashCode();
                break;
            case 4:
                Object s = "string";
                Integer i = (Integer) s;
                break;
            case 5:
                int[] negative = new int[kind - 10];
                break;
            case 6:
                throw new Error("custom error");
            default:
                throw new UnsupportedOperationException();
        }
    }

    public static void main(String[] args) {
        for (int kind = 0; kind <= 7; kind++) {
            try {
                thrower(kind);
            } catch (AppException e) {
                System.out.println(kind + ": AppException " + e.getMessage() + " code " + e.code);
            } catch (RuntimeException e) {
                Throwable cause = e.getCause();
                System.out.println(kind + ": " + e.getClass().getName() + " cause="
                        + (cause == null ? "none" : cause.getClass().getSimpleName() + "/" + cause.getMessage()));
            } catch (Throwable t) {
                System.out.println(kind + ": other " + t);
            }
        }
        StringBuilder log = new StringBuilder();
        System.out.println("finally: " + finallyOrder(log) + " " + log);

        try (Resource a = new Resource("a", false); Resource b = new Resource("b", true)) {
            System.out.println("body");
            throw new IllegalArgumentException("body failed");
        } catch (Exception e) {
            System.out.println("caught " + e.getMessage() + ", suppressed " + e.getSuppressed().length + ": "
                    + e.getSuppressed()[0].getMessage());
        }

        Exception chained = new Exception("outer", new IllegalStateException("middle", new Error("root")));
        Throwable t = chained;
        while (t != null) {
            System.out.println("chain: " + t);
            t = t.getCause();
        }
        System.out.println("toString no message: " + new NullPointerException());
        System.out.println("cause constructor: " + new RuntimeException(new Error("x")).getMessage());

        try {
            new Exception("first").initCause(null).initCause(new Error());
        } catch (IllegalStateException e) {
            System.out.println("initCause twice: " + e.getClass().getSimpleName());
        }

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream out = new PrintStream(bytes);
        new AppException("printed", 1).printStackTrace(out);
        out.flush();
        String[] lines = bytes.toString().split("\n");
        System.out.println("trace first line: " + lines[0]);
        System.out.println("trace second line: " + lines[1]);
        StackTraceElement top = new Exception().getStackTrace()[0];
        System.out.println("top frame: " + top.getClassName() + "." + top.getMethodName() + " line " + top.getLineNumber());

        try {
            recurse(0);
        } catch (StackOverflowError e) {
            System.out.println("stack overflow caught");
        }
        try {
            assertPositive(-1);
        } catch (AssertionError e) {
            System.out.println("assertion: " + e.getMessage());
        }
    }

    static int recurse(int n) {
        return recurse(n + 1) + 1;
    }

    static void assertPositive(int n) {
        if (n < 0) {
            throw new AssertionError("negative: " + n);
        }
    }
}
