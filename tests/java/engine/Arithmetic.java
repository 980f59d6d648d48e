// Integer, long, float and double edge cases: integer division by zero
// raises ArithmeticException, floating division by zero gives an infinity or
// NaN, and conversions to int and long saturate (NaN converts to 0).
public class Arithmetic {
    static int zero = 0;
    static long lzero = 0;
    static float fzero = 0.0f;
    static double dzero = 0.0;

    static String compute(int which) {
        double nan = Double.NaN;
        switch (which) {
            case 0: return "" + (5 / zero);
            case 1: return "" + (5 % zero);
            case 2: return "" + (5L / lzero);
            case 3: return "" + (5L % lzero);
            case 4: return "" + (5.0f / fzero);
            case 5: return "" + (5.0 / -dzero);
            case 6: return "" + (5.0f % fzero);
            case 7: return "" + (5.0 % dzero);
            default: return "" + (5.0 / nan);
        }
    }

    static void divide(String what, int which) {
        try {
            System.out.println(what + ": " + compute(which));
        } catch (ArithmeticException e) {
            System.out.println(what + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        int min = Integer.MIN_VALUE;
        int minusOne = -1;
        System.out.println("MIN / -1 = " + (min / minusOne));
        System.out.println("MIN % -1 = " + (min % minusOne));
        long lmin = Long.MIN_VALUE;
        long lminusOne = -1;
        System.out.println("LMIN / -1 = " + (lmin / lminusOne));
        System.out.println("LMIN % -1 = " + (lmin % lminusOne));
        System.out.println("7 / -2 = " + (7 / -2) + ", 7 % -2 = " + (7 % -2) + ", -7 % 2 = " + (-7 % 2));
        System.out.println("MAX + 1 = " + (Integer.MAX_VALUE + zero + 1));
        System.out.println("LMAX * 2 = " + (Long.MAX_VALUE * (2 + lzero)));

        divide("5 / 0", 0);
        divide("5 % 0", 1);
        divide("5L / 0", 2);
        divide("5L % 0", 3);
        divide("5.0f / 0.0f", 4);
        divide("5.0 / -0.0", 5);
        divide("5.0f % 0.0f", 6);
        divide("5.0 % 0.0", 7);
        divide("5.0 / NaN", 8);
        double nan = Double.NaN;

        int shift = 33;
        System.out.println("-1 >>> 1 = " + Integer.toHexString(-1 >>> 1));
        System.out.println("-1L >>> 1 = " + Long.toHexString(-1L >>> 1));
        System.out.println("x >>> 32 = " + (12345 >>> (shift - 1)));
        System.out.println("1 << 33 = " + (1 << shift) + ", 1L << 65 = " + (1L << (shift + 32)));
        System.out.println("-8 >> 1 = " + (-8 >> 1) + ", -8L >> 1 = " + (-8L >> 1));

        float big = 3.0e10f;
        double dbig = 3.0e10;
        System.out.println("(int)3.0e10f = " + (int) big);
        System.out.println("(int)-3.0e10f = " + (int) -big);
        System.out.println("(int)NaNf = " + (int) (Float.NaN + fzero));
        System.out.println("(int)3.0e10 = " + (int) dbig);
        System.out.println("(int)-3.0e10 = " + (int) -dbig);
        System.out.println("(long)NaN = " + (long) nan);
        System.out.println("(long)1e30 = " + (long) (dbig * 1e20));
        System.out.println("(long)-2.5 = " + (long) -2.5 + ", (int)2.9f = " + (int) 2.9f);
        System.out.println("(byte)200 = " + (byte) (200 + zero) + ", (char)-1 = " + (int) (char) (-1 + zero)
                + ", (short)70000 = " + (short) (70000 + zero));

        float a = 7.5f, b = 2.0f;
        System.out.println("7.5f % 2.0f = " + (a % b) + ", -7.5f % 2.0f = " + (-a % b));
        System.out.println("7.5 % 2.0 = " + (7.5 % (2.0 + dzero)) + ", -7.5 % 2.0 = " + (-7.5 % (2.0 + dzero)));

        float fnan = Float.NaN;
        System.out.println("NaN < 1: " + (fnan < 1.0f) + ", NaN > 1: " + (fnan > 1.0f) + ", NaN == NaN: " + (fnan == fnan));
        System.out.println("dNaN < 1: " + (nan < 1.0) + ", dNaN > 1: " + (nan > 1.0) + ", dNaN != NaN: " + (nan != nan));
        long x = 5, y = -5;
        System.out.println("lcmp: " + (x > y) + " " + (x < y) + " " + (x == 5));
        System.out.println("i2f: " + (float) (16777217 + zero) + ", l2d: " + (double) (Long.MAX_VALUE + lzero));
        System.out.println("fneg -0: " + (1.0f / Float.NEGATIVE_INFINITY) + ", dneg: " + (-(dzero)));
        char c = 'A';
        c += 2;
        System.out.println("char arithmetic: " + c);
        int i = 10;
        i += 1000;
        i -= 30000;
        System.out.println("iinc: " + i);
    }
}
