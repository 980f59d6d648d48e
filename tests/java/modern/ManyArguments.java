import java.util.function.Supplier;

// Methods whose parameters fill more than sixteen local slots: static,
// instance, constructor, a lambda capturing many values, and calls through
// reflection.
public class ManyArguments {
    static String mix(int a, long b, double c, String d, char e, float f, boolean g, byte h, short i,
                      long j, double k, int l, long m, double n, Object o, int p, long q, double r,
                      String s, int t, long u, double v) {
        return a + " " + b + " " + c + " " + d + " " + e + " " + f + " " + g + " " + h + " " + i + " " + j
               + " " + k + " " + l + " " + m + " " + n + " " + o + " " + p + " " + q + " " + r + " " + s
               + " " + t + " " + u + " " + v;
    }

    private final long base;
    private final String label;

    ManyArguments(long a, long b, long c, long d, long e, long f, long g, long h, long i, long j,
                  long k, long l, String label) {
        this.base = a + b + c + d + e + f + g + h + i + j + k + l;
        this.label = label;
    }

    // The receiver plus 21 parameters; the last ones sit far beyond slot 15.
    double weigh(double a, double b, double c, double d, double e, double f, double g, double h,
                 double i, double j, int k, int l, int m, int n, int o, int p, int q, int r,
                 int s, long t, double u) {
        return base + a + b + c + d + e + f + g + h + i + j + k + l + m + n + o + p + q + r + s + t * 1000 + u;
    }

    // Wide values interleaved with narrow ones so every slot position matters.
    static long alternate(long a, int b, long c, int d, long e, int f, long g, int h, long i, int j,
                          long k, int l, long m, int n, long o, int p, long q, int r) {
        return a - b + c - d + e - f + g - h + i - j + k - l + m - n + o - p + q * 1_000_000 - r;
    }

    // Deep recursion with many arguments: each frame must keep them apart.
    static long fold(int depth, long a, long b, long c, long d, long e, long f, long g, long h, long i) {
        if (depth == 0) return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h + 9 * i;
        return fold(depth - 1, b, c, d, e, f, g, h, i, a + depth);
    }

    public static void main(String[] args) throws Exception {
        System.out.println(mix(1, 2L, 3.5, "four", '5', 6.25f, true, (byte) 8, (short) 9, 10L, 11.5, 12,
                               Long.MAX_VALUE, -0.0, null, 16, Long.MIN_VALUE, 1e300, "nineteen", 20, 21L, 22.75));
        ManyArguments m = new ManyArguments(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "made");
        System.out.println(m.label + " " + m.base);
        System.out.println(m.weigh(0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19L, 0.25));
        System.out.println(alternate(1L, 2, 3L, 4, 5L, 6, 7L, 8, 9L, 10, 11L, 12, 13L, 14, 15L, 16, 17L, 18));
        System.out.println(fold(50, 1, 2, 3, 4, 5, 6, 7, 8, 9));

        // A lambda capturing 18 values of every kind.
        int i1 = 1; long l1 = 2; double d1 = 3.5; String s1 = "s"; char c1 = 'c'; float f1 = 1.5f;
        boolean b1 = true; byte y1 = 7; short h1 = 8; long l2 = 9; double d2 = 10.25; int i2 = 11;
        long l3 = 12; double d3 = 13.5; Object o1 = "obj"; int i3 = 15; long l4 = 16; double d4 = 17.5;
        Supplier<String> captured = () -> i1 + "," + l1 + "," + d1 + "," + s1 + "," + c1 + "," + f1 + "," + b1
                + "," + y1 + "," + h1 + "," + l2 + "," + d2 + "," + i2 + "," + l3 + "," + d3 + "," + o1 + ","
                + i3 + "," + l4 + "," + d4 + "," + m.label;
        System.out.println(captured.get());

        // Reflection passes all the arguments too.
        Class<?>[] types = {long.class, int.class, long.class, int.class, long.class, int.class, long.class,
                            int.class, long.class, int.class, long.class, int.class, long.class, int.class,
                            long.class, int.class, long.class, int.class};
        Object result = ManyArguments.class.getDeclaredMethod("alternate", types)
                .invoke(null, 1L, 2, 3L, 4, 5L, 6, 7L, 8, 9L, 10, 11L, 12, 13L, 14, 15L, 16, 17L, 18);
        System.out.println("reflective " + result);
        ManyArguments r = ManyArguments.class.getDeclaredConstructor(long.class, long.class, long.class,
                long.class, long.class, long.class, long.class, long.class, long.class, long.class, long.class,
                long.class, String.class).newInstance(1L, 1L, 1L, 1L, 1L, 1L, 1L, 1L, 1L, 1L, 1L, 100L, "r");
        System.out.println(r.label + " " + r.base);
    }
}
