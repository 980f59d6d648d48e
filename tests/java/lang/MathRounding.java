// Math and StrictMath rounding and remainders, and number text, at the values
// where Java's rules matter: halves, signed zeros, NaN, infinities and the
// ends of the int and long ranges. Floats print widened to double (the
// reference JDK's Float.toString is not always the shortest text).
public class MathRounding {
    // Operands as text, subnormals below 1e-322 by their bits: JDK 17 and
    // JDK 19+ print some of them with different digits (1.0E-323, 9.9E-324).
    static String operand(double d) {
        return d != 0 && Math.abs(d) < 1e-322 ? "bits " + Long.toHexString(Double.doubleToLongBits(d)) : String.valueOf(d);
    }

    static final double[] VALUES = {
        0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
        2147483647.5, -2147483648.5, 1e19, -1e19, 4503599627370497.0, 9.223372036854775807E18,
        Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.MIN_VALUE,
    };
    static final float[] FLOATS = {
        0.5f, -0.5f, 1.5f, -2.5f, 0.49999997f, 2.14748365E9f, -2.1474839E9f, 1e20f,
        Float.NaN, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY,
    };

    public static void main(String[] args) {
        for (double d : VALUES) {
            System.out.println(d + ": round " + Math.round(d) + " rint " + Math.rint(d) + " floor " + Math.floor(d)
                    + " ceil " + Math.ceil(d) + " strict " + StrictMath.round(d) + " " + StrictMath.rint(d));
        }
        for (float f : FLOATS) {
            System.out.println((double) f + "f: round " + Math.round(f) + " strict " + StrictMath.round(f));
        }
        double[][] pairs = {
            {5, 3}, {-5, 3}, {5, -3}, {4.5, 3}, {7.5, 3}, {3, 2}, {5, 2}, {-0.0, 1}, {1, 0}, {1, Double.NaN},
            {Double.POSITIVE_INFINITY, 2}, {2, Double.POSITIVE_INFINITY}, {1e300, 3}, {Double.MIN_VALUE * 3, Double.MIN_VALUE * 2},
        };
        for (double[] p : pairs) {
            System.out.println("IEEEremainder(" + operand(p[0]) + ", " + operand(p[1]) + ") = " + Math.IEEEremainder(p[0], p[1])
                    + " " + StrictMath.IEEEremainder(p[0], p[1]) + "; % " + (p[0] % p[1]));
        }
        String[] texts = {"NaN", "-Infinity", "1e400", "-1e-400", "2147483648", "1e19"};
        for (String t : texts) {
            double d = Double.parseDouble(t);
            float f = Float.parseFloat(t);
            System.out.println(t + " -> " + d + " " + (double) f + " " + (int) d + " " + (long) d + " " + (long) f);
        }
        System.out.println(Math.abs(-0.0) + " " + Math.max(-0.0, 0.0) + " " + Math.min(0.0f, -0.0f) + " "
                + Math.signum(-0.0) + " " + Math.floorDiv(-7, 2) + " " + Math.floorMod(-7, 2));
        System.out.println("mean of none: " + mean(new double[0]) + ", percent " + (int) (100 * mean(new double[0])));
    }

    static double mean(double[] xs) {
        double total = 0;
        for (double x : xs) total += x;
        return total / xs.length;
    }
}
