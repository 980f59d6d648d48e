package kiv.util;

/** Comparisons and searches over char array ranges. */
public final class SubString {

    private SubString() {
    }

    public static native boolean equals(char[] a, int aOffset, int aLength, char[] b, int bOffset, int bLength,
            int options);

    public static native int compare(char[] a, int aOffset, int aLength, char[] b, int bOffset, int bLength);

    /** Index of c in the range from start (option 4: backwards), or -1. */
    public static native int indexOf(char c, char[] chars, int offset, int length, int start, int options);
}
