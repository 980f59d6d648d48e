// Deep recursion grows a thread's stack (a method with many locals needs far
// more than the first 1000 slots); unbounded recursion raises
// StackOverflowError, which the program catches and survives.
public class StackDepth {
    static int depth;

    static int deep(int n) {
        if (n == 0) return 0;
        return deep(n - 1) + 1;
    }

    static void forever() {
        depth++;
        forever();
    }

    static long manyLocals(int n) {
        long a0 = n, a1 = a0 + 1, a2 = a1 + 1, a3 = a2 + 1, a4 = a3 + 1, a5 = a4 + 1, a6 = a5 + 1, a7 = a6 + 1;
        long b0 = a7, b1 = b0 + 1, b2 = b1 + 1, b3 = b2 + 1, b4 = b3 + 1, b5 = b4 + 1, b6 = b5 + 1, b7 = b6 + 1;
        long c0 = b7, c1 = c0 + 1, c2 = c1 + 1, c3 = c2 + 1, c4 = c3 + 1, c5 = c4 + 1, c6 = c5 + 1, c7 = c6 + 1;
        if (n == 0) return c7;
        return manyLocals(n - 1) + a0 + b0 + c0 - c7;
    }

    public static void main(String[] args) {
        System.out.println("deep: " + deep(2000));
        System.out.println("many locals: " + manyLocals(100));
        try {
            forever();
            System.out.println("no overflow");
        } catch (StackOverflowError e) {
            System.out.println("overflow caught, depth above 1000: " + (depth > 1000));
        }
        depth = 0;
        try {
            forever();
        } catch (StackOverflowError e) {
            System.out.println("second overflow caught");
        }
        System.out.println("after: " + deep(10));
    }
}
