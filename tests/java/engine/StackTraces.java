// Stack-trace text captured when an exception object is made: one line per
// frame, innermost first, with source file and line numbers. Only the
// frames of this class are printed: the frames below main belong to the
// class library's launcher.
import java.io.ByteArrayOutputStream;
import java.io.PrintStream;

public class StackTraces {
    static void show(Throwable t) {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        t.printStackTrace(new PrintStream(bytes));
        String[] lines = bytes.toString().split("\n");
        System.out.println(lines[0].trim());
        for (int i = 1; i < lines.length; i++) {
            if (lines[i].indexOf("StackTraces.") >= 0) System.out.println(lines[i].trim());
        }
    }

    static Throwable made;

    static void b() {
        made = new RuntimeException("from b");
    }

    static void a() {
        b();
    }

    static int recurse(int n) {
        if (n == 0) return 1 / 0;
        return recurse(n - 1) + 1;
    }

    public static void main(String[] args) {
        a();
        show(made);
        try {
            recurse(2);
        } catch (ArithmeticException e) {
            show(e);
        }
        try {
            Object o = null;
            o.hashCode();
        } catch (NullPointerException e) {
            show(e);
        }
    }
}
