// Control flow through finally blocks: a return in finally replaces the
// try's return value and discards a pending exception, finally runs on break
// and continue, exceptions are rethrown through several frames and handlers,
// and a cause chain survives the rethrow.
public class FinallyFlow {
    static StringBuilder log = new StringBuilder();

    @SuppressWarnings("finally")
    static int returnReplaced() {
        try {
            return 1;
        } finally {
            return 2;
        }
    }

    @SuppressWarnings("finally")
    static String exceptionDiscarded() {
        try {
            throw new IllegalStateException("lost");
        } finally {
            return "finally won";
        }
    }

    static int valueFixedBeforeFinally() {
        int x = 10;
        try {
            return x;
        } finally {
            x = 20;          // does not change the value already being returned
            log.append("x=").append(x).append(';');
        }
    }

    @SuppressWarnings("finally")
    static String finallyThrows() {
        try {
            try {
                throw new RuntimeException("from try");
            } finally {
                throw new IllegalArgumentException("from finally");
            }
        } catch (RuntimeException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    static String loopWithFinally() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 5; i++) {
            try {
                if (i == 1) continue;
                if (i == 3) break;
                sb.append("body").append(i).append(' ');
            } finally {
                sb.append("f").append(i).append(' ');
            }
        }
        return sb.toString().trim();
    }

    static void level3(int kind) {
        switch (kind) {
            case 0: throw new ArrayIndexOutOfBoundsException("level3");
            case 1: throw new UnsupportedOperationException("level3");
            default: log.append("level3 ok;");
        }
    }

    static void level2(int kind) {
        try {
            level3(kind);
        } catch (IndexOutOfBoundsException e) {
            log.append("level2 rethrows;");
            throw e;
        } finally {
            log.append("level2 finally;");
        }
    }

    static void level1(int kind) {
        try {
            level2(kind);
        } catch (RuntimeException e) {
            log.append("level1 wraps;");
            throw new IllegalStateException("wrapped", e);
        }
    }

    public static void main(String[] args) {
        System.out.println("return replaced: " + returnReplaced());
        System.out.println("exception discarded: " + exceptionDiscarded());
        System.out.println("value fixed: " + valueFixedBeforeFinally() + " " + log);
        System.out.println("finally throws: " + finallyThrows());
        System.out.println("loop: " + loopWithFinally());
        for (int kind = 0; kind < 3; kind++) {
            log.setLength(0);
            try {
                level1(kind);
                System.out.println(kind + ": no exception, " + log);
            } catch (IllegalStateException e) {
                Throwable cause = e.getCause();
                System.out.println(kind + ": " + e.getMessage() + " caused by " + cause.getClass().getName()
                        + " " + cause.getMessage() + ", " + log);
            }
        }
        int handled = 0;
        for (int i = 0; i < 50; i++) {
            try {
                try {
                    throw new Error("e" + i);
                } finally {
                    handled++;
                }
            } catch (Error e) {
                if (!e.getMessage().equals("e" + i)) System.out.println("wrong error " + e.getMessage());
                handled++;
            }
        }
        System.out.println("handled: " + handled);
    }
}
