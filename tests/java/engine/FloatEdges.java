// Every floating division, remainder and conversion opcode over a table of
// edge values: signed zeros, infinities, NaN, the int and long boundaries and
// values just inside and outside them, subnormals. Each operation is done on
// values read from arrays, so javac folds nothing and the VM computes all.
// Rows are labelled by table index and floating results are printed as their
// bits (NaN canonical): exact, and independent of the number formatting,
// where the reference JDK does not always print the shortest text.
public class FloatEdges {
    static final float[] FLOATS = {
        0.0f, -0.0f, 1.0f, -1.0f, 2.5f, -2.5f, 7.5f, 1e10f, -1e10f, 3.0f,
        Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, Float.NaN,
        Float.MIN_VALUE, -Float.MIN_VALUE, Float.MAX_VALUE, -Float.MAX_VALUE, Float.MIN_NORMAL,
        2147483520.0f, 2147483648.0f, -2147483648.0f, -2147483904.0f,
        9.2233715E18f, 9.223372E18f, -9.223372E18f, -9.2233730E18f,
        0.99999994f, -0.99999994f,
    };
    static final double[] DOUBLES = {
        0.0, -0.0, 1.0, -1.0, 2.5, -2.5, 7.5, 1e10, -1e10, 3.0,
        Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN,
        Double.MIN_VALUE, -Double.MIN_VALUE, Double.MAX_VALUE, -Double.MAX_VALUE, Double.MIN_NORMAL,
        2147483647.0, 2147483647.9, 2147483648.0, -2147483648.0, -2147483648.9, -2147483649.0,
        9.223372036854775E18, 9.223372036854776E18, -9.223372036854776E18, -9.223372036854778E18,
        0.9999999999999999, -0.9999999999999999, 1e300, -1e-300, 3.4028235677973366E38, 1e-46,
    };
    // Operands of the binary operations: a smaller table keeps the output
    // readable while covering every class of operand.
    static final float[] FOPERANDS = {
        0.0f, -0.0f, 1.0f, -3.0f, 7.5f, 1e10f, Float.MIN_VALUE, Float.MAX_VALUE,
        Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY, Float.NaN,
    };
    static final double[] DOPERANDS = {
        0.0, -0.0, 1.0, -3.0, 7.5, 1e10, Double.MIN_VALUE, Double.MAX_VALUE,
        Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, Double.NaN,
    };

    static String bits(float f) {
        return Integer.toHexString(Float.floatToIntBits(f));
    }

    static String bits(double d) {
        return Long.toHexString(Double.doubleToLongBits(d));
    }

    public static void main(String[] args) {
        System.out.println("-- f2i f2l f2d");
        for (int i = 0; i < FLOATS.length; i++) {
            float f = FLOATS[i];
            System.out.println("F" + i + " " + bits(f) + " -> " + (int) f + " " + (long) f + " " + bits((double) f));
        }
        System.out.println("-- d2i d2l d2f, and narrowing through int");
        for (int i = 0; i < DOUBLES.length; i++) {
            double d = DOUBLES[i];
            System.out.println("D" + i + " " + bits(d) + " -> " + (int) d + " " + (long) d + " " + bits((float) d)
                    + " " + (byte) d + " " + (short) d + " " + (int) (char) d);
        }
        System.out.println("-- fdiv frem: a / b|a % b for each b");
        for (int i = 0; i < FOPERANDS.length; i++) {
            float a = FOPERANDS[i];
            StringBuilder line = new StringBuilder("F" + i + ":");
            for (float b : FOPERANDS) line.append(' ').append(bits(a / b)).append('|').append(bits(a % b));
            System.out.println(line);
        }
        System.out.println("-- ddiv drem: a / b|a % b for each b");
        for (int i = 0; i < DOPERANDS.length; i++) {
            double a = DOPERANDS[i];
            StringBuilder line = new StringBuilder("D" + i + ":");
            for (double b : DOPERANDS) line.append(' ').append(bits(a / b)).append('|').append(bits(a % b));
            System.out.println(line);
        }
        System.out.println("-- remainders whose quotient is beyond the int range");
        float[][] fpairs = {{1e10f, 3f}, {-1e10f, 3f}, {3.4e38f, 7f}, {1f, Float.MIN_VALUE}, {5.5f, -2f}};
        for (float[] p : fpairs) System.out.println(p[0] % p[1] + " " + bits(p[0] % p[1]));
        double[][] dpairs = {{1e300, 7}, {-1e20, 3}, {1e-310, 3e-320}, {5.5, -2}};
        for (double[] p : dpairs) System.out.println(p[0] % p[1] + " " + bits(p[0] % p[1]));
        System.out.println("-- integer division by zero still raises");
        int[] ints = {5, 0};
        long[] longs = {5, 0};
        try {
            System.out.println(ints[0] / ints[1]);
        } catch (ArithmeticException e) {
            System.out.println("idiv: " + e.getMessage());
        }
        try {
            System.out.println(ints[0] % ints[1]);
        } catch (ArithmeticException e) {
            System.out.println("irem: " + e.getMessage());
        }
        try {
            System.out.println(longs[0] / longs[1]);
        } catch (ArithmeticException e) {
            System.out.println("ldiv: " + e.getMessage());
        }
        try {
            System.out.println(longs[0] % longs[1]);
        } catch (ArithmeticException e) {
            System.out.println("lrem: " + e.getMessage());
        }
        System.out.println("-- an average over no items");
        double total = 0;
        int count = 0;
        double average = total / count;
        System.out.println("average " + average + ", as long " + (long) average + ", rounded " + Math.round(average));
    }
}
