package kiv.util;

/** Char comparisons (option bit 0: compare upper-cased). */
public final class SimpleCollator {

    private SimpleCollator() {
    }

    public static native int compareChar(char c1, char c2, int options);

    public static native int compareChars(char[] a, int aOffset, int aLength, char[] b, int bOffset, int bLength,
            int options);
}
