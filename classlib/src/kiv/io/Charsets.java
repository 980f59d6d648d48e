package kiv.io;

import java.io.UnsupportedEncodingException;

/** The byte encodings the library knows: UTF-8, ISO-8859-1 and US-ASCII. */
public final class Charsets {

    private static final int UTF8 = 0;
    private static final int LATIN1 = 1;
    private static final int ASCII = 2;

    private Charsets() {
    }

    private static int lookup(String name) throws UnsupportedEncodingException {
        String n = name.toUpperCase().replace('_', '-');
        if (n.equals("UTF-8") || n.equals("UTF8")) {
            return UTF8;
        }
        if (n.equals("ISO-8859-1") || n.equals("ISO8859-1") || n.equals("LATIN1") || n.equals("ISO-LATIN-1")) {
            return LATIN1;
        }
        if (n.equals("US-ASCII") || n.equals("ASCII")) {
            return ASCII;
        }
        throw new UnsupportedEncodingException(name);
    }

    public static boolean isSupported(String name) {
        try {
            lookup(name);
            return true;
        } catch (UnsupportedEncodingException e) {
            return false;
        }
    }

    public static byte[] encode(char[] chars, int offset, int length, String charset)
            throws UnsupportedEncodingException {
        int kind = lookup(charset);
        if (kind == UTF8) {
            return Utf8.encode(chars, offset, length);
        }
        int limit = kind == LATIN1 ? 0xff : 0x7f;
        byte[] out = new byte[length];
        for (int i = 0; i < length; i++) {
            char c = chars[offset + i];
            out[i] = (byte) (c <= limit ? c : '?');
        }
        return out;
    }

    public static char[] decode(byte[] bytes, int offset, int length, String charset)
            throws UnsupportedEncodingException {
        int kind = lookup(charset);
        if (kind == UTF8) {
            return Utf8.decode(bytes, offset, length);
        }
        char[] out = new char[length];
        for (int i = 0; i < length; i++) {
            int b = bytes[offset + i] & 0xff;
            out[i] = (char) (kind == ASCII && b > 0x7f ? 0xfffd : b);
        }
        return out;
    }
}
