package kiv.io;

import java.nio.charset.Charset;

/**
 * Standard UTF-8 (not the modified form of class files) for whole arrays:
 * malformed input decodes to U+FFFD, a lone surrogate encodes as '?'.
 */
public final class Utf8 {

    private static Charset utf8;

    private Utf8() {
    }

    private static Charset charset() {
        if (utf8 == null) {
            utf8 = kiv.io.charset.CharsetRegistry.find("UTF-8");
        }
        return utf8;
    }

    public static byte[] encode(char[] chars, int offset, int length) {
        // Plain ASCII text, the common case, needs no coder.
        int end = offset + length;
        int i = offset;
        while (i < end && chars[i] < 0x80) {
            i++;
        }
        if (i == end) {
            byte[] out = new byte[length];
            for (int k = 0; k < length; k++) {
                out[k] = (byte) chars[offset + k];
            }
            return out;
        }
        return Charsets.encode(chars, offset, length, charset());
    }

    public static char[] decode(byte[] bytes, int offset, int length) {
        int end = offset + length;
        int i = offset;
        while (i < end && bytes[i] >= 0) {
            i++;
        }
        if (i == end) {
            char[] out = new char[length];
            for (int k = 0; k < length; k++) {
                out[k] = (char) bytes[offset + k];
            }
            return out;
        }
        return Charsets.decode(bytes, offset, length, charset());
    }
}
