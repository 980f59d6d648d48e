// Exception dispatch: handlers across frames, finally blocks, rethrow, the
// operand stack reset at a handler, exceptions raised by the VM itself.
public class Exceptions {
    static class MyException extends Exception {
        final int code;
        MyException(String message, int code) {
            super(message);
            this.code = code;
        }
    }

    int field = 7;

    static void thrower(int depth) throws MyException {
        if (depth == 0) throw new MyException("deep", 42);
        thrower(depth - 1);
    }

    static int finallyOrder(StringBuilder log) {
        try {
            log.append("try;");
            return 1;
        } finally {
            log.append("finally;");
        }
    }

    static String nested() {
        StringBuilder log = new StringBuilder();
        try {
            try {
                throw new IllegalStateException("inner");
            } finally {
                log.append("inner-finally;");
            }
        } catch (IllegalStateException e) {
            log.append("caught ").append(e.getMessage()).append(';');
        } finally {
            log.append("outer-finally");
        }
        return log.toString();
    }

    static int stackReset() {
        // The exception arrives with an operand stack holding a pending
        // addition; the handler must see only the exception.
        int base = 100;
        try {
            return base + divide(1, 0);
        } catch (ArithmeticException e) {
            return base + 1;
        }
    }

    static int divide(int a, int b) {
        return a / b;
    }

    public static void main(String[] args) {
        try {
            thrower(10);
        } catch (MyException e) {
            System.out.println("caught " + e.getMessage() + " code " + e.code);
        }

        StringBuilder log = new StringBuilder();
        int r = finallyOrder(log);
        System.out.println("finally: " + r + " " + log);
        System.out.println("nested: " + nested());
        System.out.println("stack reset: " + stackReset());

        Exceptions nothing = null;
        try {
            System.out.println(nothing.field);
        } catch (RuntimeException e) {
            System.out.println("getfield on null: " + e.getClass().getName());
        }
        try {
            nothing.toString();
        } catch (NullPointerException e) {
            System.out.println("invoke on null: " + e.getClass().getName());
        }
        try {
            throw null;
        } catch (NullPointerException e) {
            System.out.println("throw null: " + e.getClass().getName());
        }
        try {
            int[] a = new int[2];
            a[2] = 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("index: " + e.getClass().getName());
        }
        try {
            Object o = Integer.valueOf(3);
            String s = (String) o;
            System.out.println(s);
        } catch (ClassCastException e) {
            System.out.println("cast: " + e.getMessage());
        }
        try {
            Object[] objects = new String[1];
            objects[0] = Integer.valueOf(1);
        } catch (ArrayStoreException e) {
            System.out.println("store: " + e.getClass().getName());
        }
        try {
            try {
                throw new RuntimeException("first");
            } catch (RuntimeException e) {
                throw new IllegalArgumentException("second: " + e.getMessage());
            }
        } catch (IllegalArgumentException e) {
            System.out.println("rethrown " + e.getMessage());
        }
        int caught = 0;
        for (int i = 0; i < 1000; i++) {
            try {
                if (i % 3 == 0) throw new RuntimeException();
            } catch (RuntimeException e) {
                caught++;
            }
        }
        System.out.println("caught in loop: " + caught);
        Throwable made = new Error("made");
        System.out.println("toString: " + made);
    }
}
