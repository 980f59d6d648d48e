package kiv.io;

/**
 * Standard UTF-8 (not the modified form of class files): surrogate pairs
 * become four-byte sequences, malformed input decodes to U+FFFD.
 */
public final class Utf8 {

    private Utf8() {
    }

    public static byte[] encode(char[] chars, int offset, int length) {
        int size = 0;
        int end = offset + length;
        for (int i = offset; i < end; i++) {
            char c = chars[i];
            if (c < 0x80) {
                size += 1;
            } else if (c < 0x800) {
                size += 2;
            } else if (Character.isHighSurrogate(c) && i + 1 < end && Character.isLowSurrogate(chars[i + 1])) {
                size += 4;
                i++;
            } else {
                size += 3;
            }
        }
        byte[] out = new byte[size];
        int p = 0;
        for (int i = offset; i < end; i++) {
            char c = chars[i];
            if (c < 0x80) {
                out[p++] = (byte) c;
            } else if (c < 0x800) {
                out[p++] = (byte) (0xc0 | (c >> 6));
                out[p++] = (byte) (0x80 | (c & 0x3f));
            } else if (Character.isHighSurrogate(c) && i + 1 < end && Character.isLowSurrogate(chars[i + 1])) {
                int cp = Character.toCodePoint(c, chars[++i]);
                out[p++] = (byte) (0xf0 | (cp >> 18));
                out[p++] = (byte) (0x80 | ((cp >> 12) & 0x3f));
                out[p++] = (byte) (0x80 | ((cp >> 6) & 0x3f));
                out[p++] = (byte) (0x80 | (cp & 0x3f));
            } else if (Character.isSurrogate(c)) {
                out[p++] = (byte) '?';
                out[p++] = (byte) '?';
                out[p++] = (byte) '?';
            } else {
                out[p++] = (byte) (0xe0 | (c >> 12));
                out[p++] = (byte) (0x80 | ((c >> 6) & 0x3f));
                out[p++] = (byte) (0x80 | (c & 0x3f));
            }
        }
        if (p < size) {
            // Lone surrogates were written as one '?' each.
            byte[] trimmed = new byte[p];
            System.arraycopy(out, 0, trimmed, 0, p);
            return trimmed;
        }
        return out;
    }

    /** Number of continuation bytes a lead byte announces, or -1 when it cannot lead. */
    private static int trailing(int b) {
        if (b < 0x80) {
            return 0;
        }
        if (b >= 0xc2 && b <= 0xdf) {
            return 1;
        }
        if (b >= 0xe0 && b <= 0xef) {
            return 2;
        }
        if (b >= 0xf0 && b <= 0xf4) {
            return 3;
        }
        return -1;
    }

    public static char[] decode(byte[] bytes, int offset, int length) {
        char[] out = new char[length];
        int p = 0;
        int end = offset + length;
        int i = offset;
        while (i < end) {
            int b = bytes[i] & 0xff;
            int n = trailing(b);
            if (n == 0) {
                out[p++] = (char) b;
                i++;
                continue;
            }
            if (n < 0 || i + n >= end) {
                out[p++] = '\ufffd';
                i++;
                // Skip the continuation bytes of a truncated sequence.
                while (n > 0 && i < end && (bytes[i] & 0xc0) == 0x80) {
                    i++;
                }
                continue;
            }
            int cp = b & (0x3f >> n);
            boolean ok = true;
            for (int k = 1; k <= n; k++) {
                int c = bytes[i + k] & 0xff;
                if ((c & 0xc0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (c & 0x3f);
            }
            if (!ok || (n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10ffff))
                    || (cp >= 0xd800 && cp <= 0xdfff)) {
                out[p++] = '\ufffd';
                i++;
                continue;
            }
            i += n + 1;
            if (cp >= 0x10000) {
                char[] pair = Character.toChars(cp);
                out[p++] = pair[0];
                out[p++] = pair[1];
            } else {
                out[p++] = (char) cp;
            }
        }
        if (p == out.length) {
            return out;
        }
        char[] trimmed = new char[p];
        System.arraycopy(out, 0, trimmed, 0, p);
        return trimmed;
    }
}
