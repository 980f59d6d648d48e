/** Boxing, parsing and printing of integers and floating-point numbers. */
public class Numbers {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void parseInt(String text, int radix) {
        try {
            System.out.println("parseInt(" + text + ", " + radix + ") = " + Integer.parseInt(text, radix));
        } catch (NumberFormatException e) {
            System.out.println("parseInt(" + text + ", " + radix + ") -> " + e.getMessage());
        }
    }

    static void parseLong(String text) {
        try {
            System.out.println("parseLong(" + text + ") = " + Long.parseLong(text));
        } catch (NumberFormatException e) {
            System.out.println("parseLong(" + text + ") -> " + e.getMessage());
        }
    }

    static void parseDouble(String text) {
        try {
            System.out.println("parseDouble(" + text + ") = " + Double.parseDouble(text));
        } catch (NumberFormatException e) {
            System.out.println("parseDouble(" + text + ") -> " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        String[][] ints = {{"0", "10"}, {"-0", "10"}, {"+42", "10"}, {"2147483647", "10"}, {"-2147483648", "10"},
            {"2147483648", "10"}, {"-2147483649", "10"}, {"7fffffff", "16"}, {"7FFFFFFF", "16"}, {"-80000000", "16"},
            {"zz", "36"}, {"zz", "16"}, {"101", "2"}, {"", "10"}, {"-", "10"}, {" 1", "10"}, {"1 ", "10"},
            {"12a", "10"}, {"1", "1"}, {"1", "37"}};
        for (int i = 0; i < ints.length; i++) {
            parseInt(ints[i][0], Integer.parseInt(ints[i][1]));
        }
        String[] longs = {"9223372036854775807", "-9223372036854775808", "9223372036854775808", "123456789012", "0x10"};
        for (int i = 0; i < longs.length; i++) {
            parseLong(longs[i]);
        }
        try {
            Integer.parseInt(null);
        } catch (NumberFormatException e) {
            show("parseInt(null)", e.getMessage());
        }
        show("decode", Integer.decode("0x1F") + " " + Integer.decode("-010") + " " + Integer.decode("#ff") + " "
                + Long.decode("123"));
        show("valueOf", Integer.valueOf("77") + " " + Long.valueOf(-5L) + " " + Short.parseShort("-300") + " "
                + Byte.parseByte("7f", 16));
        try {
            Byte.parseByte("200");
        } catch (NumberFormatException e) {
            show("parseByte(200)", e.getMessage());
        }

        show("toString radix", Integer.toString(255, 16) + " " + Integer.toString(-255, 2) + " "
                + Long.toString(Long.MIN_VALUE, 36) + " " + Integer.toString(10, 99));
        show("hex", Integer.toHexString(255) + " " + Integer.toHexString(-1) + " " + Long.toHexString(-2L));
        show("octal/binary", Integer.toOctalString(8) + " " + Integer.toBinaryString(10) + " "
                + Integer.toBinaryString(Integer.MIN_VALUE));
        show("unsigned", Integer.toUnsignedString(-1) + " " + Long.toUnsignedString(-1L) + " "
                + Integer.parseUnsignedInt("4294967295") + " " + Integer.divideUnsigned(-1, 2));
        show("MIN/MAX", Integer.MIN_VALUE + " " + Integer.MAX_VALUE + " " + Long.MIN_VALUE + " " + Long.MAX_VALUE
                + " " + Short.MIN_VALUE + " " + Byte.MAX_VALUE + " " + (int) Character.MAX_VALUE);
        show("bitCount", Integer.bitCount(0xff00ff) + " " + Long.bitCount(-1L));
        show("leading/trailing", Integer.numberOfLeadingZeros(1) + " " + Integer.numberOfTrailingZeros(8) + " "
                + Long.numberOfLeadingZeros(1L) + " " + Long.numberOfTrailingZeros(0L) + " "
                + Integer.numberOfLeadingZeros(0));
        show("highest/lowest", Integer.highestOneBit(100) + " " + Integer.lowestOneBit(100) + " "
                + Long.highestOneBit(-1L));
        show("reverse", Integer.reverse(1) + " " + Integer.reverseBytes(0x01020304) + " " + Long.reverse(1L));
        show("rotate", Integer.rotateLeft(0x80000001, 1) + " " + Integer.rotateRight(1, 1));
        show("signum", Integer.signum(-9) + " " + Long.signum(0L) + " " + Integer.signum(5));
        show("compare", Integer.compare(3, 5) + " " + Long.compare(5, 3) + " " + Integer.compareUnsigned(-1, 1));

        Integer a = 127;
        Integer b = 127;
        Integer c = 128;
        Integer d = 128;
        show("cache", (a == b) + " " + (c == d) + " " + c.equals(d));
        show("hashCodes", Integer.valueOf(5).hashCode() + " " + Long.valueOf(1L << 32).hashCode() + " "
                + Boolean.TRUE.hashCode() + " " + Character.valueOf('a').hashCode() + " "
                + Double.valueOf(1.5).hashCode() + " " + Float.valueOf(1.5f).hashCode());
        Object o = 3;
        show("autobox type", o.getClass().getName());
        long sum = 0;
        for (Integer i = 0; i < 5; i++) {
            sum += i;
        }
        show("unbox loop", sum);

        double[] doubles = {0.0, -0.0, 1.0, -1.5, 0.1, 0.2, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 100.0, 1e7, 9999999.0,
            12345678.9, 1e-3, 0.001234, 9.9e-4, 1e10, 1.0E-10, 123456.789, 3.141592653589793, Math.E,
            Double.MAX_VALUE, Double.MIN_VALUE, Double.MIN_NORMAL, 1e300 * 10, -1e300 * 1e10, 0.0 / 0.0,
            4.35, 2.675, 1.005, 1e21, 1e22, 123e-20, 5e-324, 0.5, 0.25, 0.125, 1024.0, 65536.5};
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < doubles.length; i++) {
            sb.append(doubles[i]).append(' ');
        }
        show("doubles", sb);
        float[] floats = {0.0f, 1.0f, 0.1f, 1.0f / 3, 3.4028235E38f, 1.4E-45f, 1e10f, 1234567.0f,
            12345678.0f, 0.001f, 16777216.0f, 3.14159f, -2.5f, 1e-5f};
        sb.setLength(0);
        for (int i = 0; i < floats.length; i++) {
            sb.append(floats[i]).append(' ');
        }
        show("floats", sb);
        show("float as double", (double) 0.1f);
        show("double to float", (float) 0.1);

        String[] texts = {"1.5", "-0", "1e3", "1E-3", ".5", "5.", "  2.5  ", "1e400", "-1e400", "1e-400", "NaN",
            "-Infinity", "0.1", "3.4028235e38", "4.9e-324", "2.4703282292062328e-324", "1.7976931348623159e308",
            "12f", "1d", "abc", "1e", "", "1.2.3", "0x1p3"};
        for (int i = 0; i < texts.length; i++) {
            parseDouble(texts[i]);
        }
        show("parseFloat", Float.parseFloat("0.1") + " " + Float.parseFloat("1e39") + " " + Float.parseFloat("1.4e-45")
                + " " + Float.parseFloat("3.4028236e38"));
        show("bits", Double.doubleToLongBits(1.0) + " " + Long.toHexString(Double.doubleToLongBits(-0.0)) + " "
                + Float.floatToIntBits(1.0f) + " " + Double.longBitsToDouble(0x4000000000000000L) + " "
                + Float.intBitsToFloat(0x40400000));
        show("NaN bits", Long.toHexString(Double.doubleToLongBits(0.0 / 0.0)));
        show("isNaN/isInfinite", Double.isNaN(0.0 / 0.0) + " " + Double.isInfinite(1 / 0.0) + " "
                + Double.isFinite(1.0) + " " + Float.isNaN(1.0f));
        show("compare doubles", Double.compare(0.0, -0.0) + " " + Double.compare(Double.NaN, 1.0) + " "
                + Double.valueOf(Double.NaN).equals(Double.NaN) + " " + (Double.NaN == Double.NaN));
        show("conversions", (int) 3.99 + " " + (int) -3.99 + " " + (long) 1e19 + " " + (int) Double.NaN + " "
                + (byte) 300 + " " + (short) 70000 + " " + (char) 65 + " " + (int) 'z');
        show("integer ops", (7 / 2) + " " + (-7 / 2) + " " + (7 % -3) + " " + (-7 % 3) + " " + (1 << 33) + " "
                + (1L << 33) + " " + (-16 >> 2) + " " + (-16 >>> 28) + " " + (Integer.MAX_VALUE + 1));
        show("double ops", (7.5 % 2) + " " + (-7.5 % 2) + " " + (1.0 / 0) + " " + (0.1 * 3));
        // Floating division by a zero known only at run time follows this VM's own
        // rule (ArithmeticException "/ by zero"); tests/java/engine/Arithmetic covers it.
        try {
            System.out.println(1 / (args.length));
        } catch (ArithmeticException e) {
            show("divide by zero", e.getClass().getName());
        }
    }
}
