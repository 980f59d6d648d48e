package kiv.util;

/** Array utilities done natively. */
public final class Utils {

    private Utils() {
    }

    public static native int makeHashCode(byte[] bytes, int offset, int length);

    public static native int makeHashCode(char[] chars, int offset, int length);

    public static native int sizeofJavaUtf8String(byte[] bytes, int offset, int length);

    public static native int sizeofJavaUtf8String(char[] chars, int offset, int length);

    public static native int encodeJavaUtf8String(char[] chars, int offset, int length, byte[] dest, int destOffset);

    public static native char[] decodeJavaUtf8String(byte[] bytes, int offset, int length, char[] dest,
            int destOffset);

    public static native int readInt(byte[] bytes, int offset, int length);

    public static native int indexOf(Object array, long value, int start, int end, boolean backwards);

    public static native void nativeZero(Object array, int offset, int length);

    public static native void reverse(int[] values, int offset, int length);

    public static native void getIntSequence(int[] dest, int offset, int start, int step, int count);

    public static native void convertToBytes(int[] src, int offset, int length, byte[] dest, int destOffset);

    public static native void convertToInts(byte[] src, int offset, int length, int[] dest, int destOffset);
}
