package java.lang;

/**
 * Elementary functions. The transcendental ones are the platform's (natives);
 * the rounding, sign and min/max rules are Java code because Java's answers
 * differ from the platform's (rint rounds half to even, round of NaN is 0).
 */
public final class Math {

    public static final double E = 2.718281828459045;
    public static final double PI = 3.141592653589793;

    private static final double LN10 = 2.302585092994046;

    private Math() {
    }

    public static native double sin(double a);

    public static native double cos(double a);

    public static native double tan(double a);

    public static native double asin(double a);

    public static native double acos(double a);

    public static native double atan(double a);

    public static native double sqrt(double a);

    public static native double floor(double a);

    public static native double ceil(double a);

    public static native double log(double a);

    public static native double exp(double a);

    public static native double pow(double a, double b);

    /**
     * The IEEE 754 remainder: x - n * p with n the integer nearest to x / p
     * (ties to the even one). Built on the % operator, which is the exact
     * fmod (quotient truncated toward zero).
     */
    public static double IEEEremainder(double x, double p) {
        if (x != x || p != p || isInfinite(x) || p == 0) {
            return Double.NaN;
        }
        if (isInfinite(p)) {
            return x;
        }
        boolean negative = Double.doubleToRawLongBits(x) < 0;
        double ap = abs(p);
        if (ap <= Double.MAX_VALUE / 2) {
            x = x % (ap + ap);   // now |x| < 2|p|
        }
        double ax = abs(x);
        if (ax == ap) {
            return negative ? -0.0 : 0.0;
        }
        if (ap < 2 * Double.MIN_NORMAL) {
            // Halving p could lose its last bit: compare doubled values instead.
            if (ax + ax > ap) {
                ax -= ap;
                if (ax + ax >= ap) {
                    ax -= ap;
                }
            }
        } else {
            double half = 0.5 * ap;
            if (ax > half) {
                ax -= ap;
                if (ax >= half) {
                    ax -= ap;
                }
            }
        }
        return negative ? -ax : ax;
    }

    /** Declared under the platform's name for atan2. */
    private static native double atan(double y, double x);

    public static double atan2(double y, double x) {
        return atan(y, x);
    }

    public static double cbrt(double a) {
        if (a == 0 || a != a || isInfinite(a)) {
            return a;
        }
        double r = pow(abs(a), 1.0 / 3.0);
        // One Newton step brings exact cubes to their exact roots.
        r = r - (r * r * r - abs(a)) / (3 * r * r);
        return a < 0 ? -r : r;
    }

    private static boolean isInfinite(double a) {
        return a == Double.POSITIVE_INFINITY || a == Double.NEGATIVE_INFINITY;
    }

    public static double log10(double a) {
        double r = log(a) / LN10;
        double rounded = rint(r);
        if (r != rounded && abs(r - rounded) < 1e-9 && rounded >= -22 && rounded <= 22
                && pow(10, rounded) == a) {
            return rounded;
        }
        return r;
    }

    public static double log1p(double x) {
        double u = 1.0 + x;
        return u == 1.0 ? x : log(u) * x / (u - 1.0);
    }

    public static double expm1(double x) {
        if (abs(x) < 1e-5) {
            return x + x * x / 2 + x * x * x / 6;
        }
        return exp(x) - 1.0;
    }

    public static double sinh(double x) {
        return (exp(x) - exp(-x)) / 2;
    }

    public static double cosh(double x) {
        return (exp(x) + exp(-x)) / 2;
    }

    public static double tanh(double x) {
        if (x > 20) {
            return 1.0;
        }
        if (x < -20) {
            return -1.0;
        }
        double a = exp(2 * x);
        return (a - 1) / (a + 1);
    }

    public static double hypot(double x, double y) {
        return sqrt(x * x + y * y);
    }

    /** Nearest integer value, halves to the even one. */
    public static double rint(double a) {
        if (a != a || isInfinite(a) || abs(a) >= 4503599627370496.0) {
            return a;
        }
        double f = floor(a);
        double diff = a - f;
        double r;
        if (diff > 0.5) {
            r = f + 1;
        } else if (diff < 0.5) {
            r = f;
        } else {
            r = (f % 2 == 0) ? f : f + 1;
        }
        // Keep the sign of a zero result.
        return r == 0 ? (Double.doubleToRawLongBits(a) < 0 ? -0.0 : 0.0) : r;
    }

    public static long round(double a) {
        if (a != a) {
            return 0;
        }
        if (a >= 9.223372036854775807E18) {
            return Long.MAX_VALUE;
        }
        if (a <= -9.223372036854775808E18) {
            return Long.MIN_VALUE;
        }
        double f = floor(a);
        long r = (long) f;
        return a - f >= 0.5 ? r + 1 : r;
    }

    public static int round(float a) {
        if (a != a) {
            return 0;
        }
        if (a >= 2147483647.0f) {
            return Integer.MAX_VALUE;
        }
        if (a <= -2147483648.0f) {
            return Integer.MIN_VALUE;
        }
        double d = a;
        double f = floor(d);
        int r = (int) f;
        return d - f >= 0.5 ? r + 1 : r;
    }

    public static int abs(int a) {
        return a < 0 ? -a : a;
    }

    public static long abs(long a) {
        return a < 0 ? -a : a;
    }

    public static float abs(float a) {
        return a <= 0.0f ? 0.0f - a : a;
    }

    public static double abs(double a) {
        return a <= 0.0 ? 0.0 - a : a;
    }

    /** `value` limited to [min, max]. */
    public static int clamp(long value, int min, int max) {
        if (min > max) {
            throw new IllegalArgumentException(min + " > " + max);
        }
        return (int) Math.min(max, Math.max(value, min));
    }

    public static long clamp(long value, long min, long max) {
        if (min > max) {
            throw new IllegalArgumentException(min + " > " + max);
        }
        return Math.min(max, Math.max(value, min));
    }

    public static double clamp(double value, double min, double max) {
        if (!(min < max)) {
            if (Double.isNaN(min)) {
                throw new IllegalArgumentException("min is NaN");
            }
            if (Double.isNaN(max)) {
                throw new IllegalArgumentException("max is NaN");
            }
            if (Double.compare(min, max) > 0) {
                throw new IllegalArgumentException(min + " > " + max);
            }
        }
        return Math.min(max, Math.max(value, min));
    }

    public static float clamp(float value, float min, float max) {
        if (!(min < max)) {
            if (Float.isNaN(min)) {
                throw new IllegalArgumentException("min is NaN");
            }
            if (Float.isNaN(max)) {
                throw new IllegalArgumentException("max is NaN");
            }
            if (Float.compare(min, max) > 0) {
                throw new IllegalArgumentException(min + " > " + max);
            }
        }
        return Math.min(max, Math.max(value, min));
    }

    public static int max(int a, int b) {
        return a >= b ? a : b;
    }

    public static long max(long a, long b) {
        return a >= b ? a : b;
    }

    public static float max(float a, float b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0f && b == 0.0f) {
            return Float.floatToRawIntBits(a) == 0 ? a : b;
        }
        return a >= b ? a : b;
    }

    public static double max(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(a) == 0 ? a : b;
        }
        return a >= b ? a : b;
    }

    public static int min(int a, int b) {
        return a <= b ? a : b;
    }

    public static long min(long a, long b) {
        return a <= b ? a : b;
    }

    public static float min(float a, float b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0f && b == 0.0f) {
            return Float.floatToRawIntBits(b) != 0 ? b : a;
        }
        return a <= b ? a : b;
    }

    public static double min(double a, double b) {
        if (a != a) {
            return a;
        }
        if (a == 0.0 && b == 0.0) {
            return Double.doubleToRawLongBits(b) != 0 ? b : a;
        }
        return a <= b ? a : b;
    }

    public static double signum(double d) {
        return d > 0 ? 1.0 : (d < 0 ? -1.0 : d);
    }

    public static float signum(float f) {
        return f > 0 ? 1.0f : (f < 0 ? -1.0f : f);
    }

    public static double toRadians(double deg) {
        return deg / 180.0 * PI;
    }

    public static double toDegrees(double rad) {
        return rad * 180.0 / PI;
    }

    public static double random() {
        return RandomHolder.RANDOM.nextDouble();
    }

    private static final class RandomHolder {
        static final java.util.Random RANDOM = new java.util.Random();
    }

    public static int addExact(int x, int y) {
        int r = x + y;
        if (((x ^ r) & (y ^ r)) < 0) {
            throw new ArithmeticException("integer overflow");
        }
        return r;
    }

    public static long addExact(long x, long y) {
        long r = x + y;
        if (((x ^ r) & (y ^ r)) < 0) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int subtractExact(int x, int y) {
        int r = x - y;
        if (((x ^ y) & (x ^ r)) < 0) {
            throw new ArithmeticException("integer overflow");
        }
        return r;
    }

    public static long subtractExact(long x, long y) {
        long r = x - y;
        if (((x ^ y) & (x ^ r)) < 0) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int multiplyExact(int x, int y) {
        long r = (long) x * (long) y;
        if ((int) r != r) {
            throw new ArithmeticException("integer overflow");
        }
        return (int) r;
    }

    public static long multiplyExact(long x, long y) {
        long r = x * y;
        if (((abs(x) | abs(y)) >>> 31 != 0) && ((y != 0 && r / y != x) || (x == Long.MIN_VALUE && y == -1))) {
            throw new ArithmeticException("long overflow");
        }
        return r;
    }

    public static int negateExact(int a) {
        if (a == Integer.MIN_VALUE) {
            throw new ArithmeticException("integer overflow");
        }
        return -a;
    }

    public static int toIntExact(long value) {
        if ((int) value != value) {
            throw new ArithmeticException("integer overflow");
        }
        return (int) value;
    }

    public static int floorDiv(int x, int y) {
        int q = x / y;
        if ((x ^ y) < 0 && q * y != x) {
            q--;
        }
        return q;
    }

    public static long floorDiv(long x, long y) {
        long q = x / y;
        if ((x ^ y) < 0 && q * y != x) {
            q--;
        }
        return q;
    }

    public static int floorMod(int x, int y) {
        return x - floorDiv(x, y) * y;
    }

    public static long floorMod(long x, long y) {
        return x - floorDiv(x, y) * y;
    }

    public static double ulp(double d) {
        if (d != d) {
            return d;
        }
        if (isInfinite(d)) {
            return Double.POSITIVE_INFINITY;
        }
        long bits = Double.doubleToRawLongBits(abs(d));
        if (bits >= 0x7fe0000000000000L) {
            return Double.longBitsToDouble(bits) - Double.longBitsToDouble(bits - 1);
        }
        return Double.longBitsToDouble(bits + 1) - Double.longBitsToDouble(bits);
    }

    public static float ulp(float f) {
        if (f != f) {
            return f;
        }
        if (Float.isInfinite(f)) {
            return Float.POSITIVE_INFINITY;
        }
        int bits = Float.floatToRawIntBits(abs(f));
        if (bits >= 0x7f000000) {
            return Float.intBitsToFloat(bits) - Float.intBitsToFloat(bits - 1);
        }
        return Float.intBitsToFloat(bits + 1) - Float.intBitsToFloat(bits);
    }

    public static int getExponent(double d) {
        return (int) ((Double.doubleToRawLongBits(d) >>> 52) & 0x7ff) - 1023;
    }

    public static int getExponent(float f) {
        return ((Float.floatToRawIntBits(f) >>> 23) & 0xff) - 127;
    }

    public static double copySign(double magnitude, double sign) {
        return Double.longBitsToDouble((Double.doubleToRawLongBits(magnitude) & 0x7fffffffffffffffL)
            | (Double.doubleToRawLongBits(sign) & 0x8000000000000000L));
    }

    public static float copySign(float magnitude, float sign) {
        return Float.intBitsToFloat((Float.floatToRawIntBits(magnitude) & 0x7fffffff)
            | (Float.floatToRawIntBits(sign) & 0x80000000));
    }

    // The neighbour of a value in the given direction: bits one step away
    // from zero for a positive move from a positive value, and so on; zeros
    // step to the smallest subnormal of the direction's sign.
    public static double nextUp(double d) {
        if (d != d || d == Double.POSITIVE_INFINITY) {
            return d;
        }
        d += 0.0;
        long bits = Double.doubleToRawLongBits(d);
        return Double.longBitsToDouble(bits + (d >= 0.0 ? 1 : -1));
    }

    public static float nextUp(float f) {
        if (f != f || f == Float.POSITIVE_INFINITY) {
            return f;
        }
        f += 0.0f;
        int bits = Float.floatToRawIntBits(f);
        return Float.intBitsToFloat(bits + (f >= 0.0f ? 1 : -1));
    }

    public static double nextDown(double d) {
        if (d != d || d == Double.NEGATIVE_INFINITY) {
            return d;
        }
        if (d == 0.0) {
            return -Double.MIN_VALUE;
        }
        long bits = Double.doubleToRawLongBits(d);
        return Double.longBitsToDouble(bits + (d > 0.0 ? -1 : 1));
    }

    public static float nextDown(float f) {
        if (f != f || f == Float.NEGATIVE_INFINITY) {
            return f;
        }
        if (f == 0.0f) {
            return -Float.MIN_VALUE;
        }
        int bits = Float.floatToRawIntBits(f);
        return Float.intBitsToFloat(bits + (f > 0.0f ? -1 : 1));
    }

    public static double nextAfter(double start, double direction) {
        if (start > direction) {
            return nextDown(start);
        }
        if (start < direction) {
            return nextUp(start);
        }
        if (start == direction) {
            return direction;
        }
        return start + direction;
    }

    public static float nextAfter(float start, double direction) {
        if (start > direction) {
            return nextDown(start);
        }
        if (start < direction) {
            return nextUp(start);
        }
        if (start == direction) {
            return (float) direction;
        }
        return start + (float) direction;
    }
}
