package kiv.sys;

/** Fast number conversions done by the VM. */
public final class Convert {

    private Convert() {
    }

    /** IEEE bits of d; unless raw, every NaN gives the canonical NaN. */
    public static native long toLongBitwise(double d, boolean raw);

    public static native double toDoubleBitwise(long bits);

    public static native int toIntBitwise(float f, boolean raw);

    public static native float toFloatBitwise(int bits);

    /** Lenient parse of 8-bit text; 0.0 when nothing fits. */
    public static native double toDouble(char[] chars, int offset, int length);

    public static native long toLong(char[] chars, int offset, int length);

    public static native String toString(char c);

    public static native String toString(boolean b);

    public static native int parseInt(char[] chars, int offset, int length, int radix);

    public static native long parseLong(char[] chars, int offset, int length, int radix);

    public static native double parseDouble(char[] chars, int offset, int length);

    /** Writes value in radix at offset (options: 1 unsigned, 2 upper case); null dest gives the length. */
    public static native int formatInt(int value, char[] dest, int offset, int radix, int options);

    public static native int formatLong(long value, char[] dest, int offset, int radix, int options);

    /** The VM's own double text (12 significant fraction digits, "E+" exponents). */
    public static native int formatDouble(double value, char[] dest, int offset, int options);

    /** The VM's text of d, e.g. "2.0E+18" (not Java's Double.toString). */
    public static String formatDouble(double d) {
        int n = formatDouble(d, null, 0, 0);
        char[] c = new char[n];
        formatDouble(d, c, 0, 0);
        return new String(c);
    }
}
