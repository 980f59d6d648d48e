/** An exception leaving main ends the program with status 1 after what was printed. */
public class Uncaught {
    static void fail(int depth) {
        if (depth == 0) {
            throw new IllegalStateException("deep failure");
        }
        fail(depth - 1);
    }

    public static void main(String[] args) {
        System.out.println("started");
        fail(3);
    }
}
