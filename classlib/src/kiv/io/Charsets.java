package kiv.io;

import java.io.UnsupportedEncodingException;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CodingErrorAction;

/**
 * Whole-array conversions between chars and bytes in a charset, replacing
 * malformed and unmappable input as String and the stream classes do.
 */
public final class Charsets {

    private static Charset defaultCharset;
    private static boolean findingDefault;

    private Charsets() {
    }

    /**
     * The default charset. While it is being looked up (reading the system
     * properties may itself make strings from bytes) UTF-8 stands in.
     */
    public static Charset defaultCharset() {
        Charset cs = defaultCharset;
        if (cs != null) {
            return cs;
        }
        if (findingDefault) {
            return null;
        }
        findingDefault = true;
        try {
            cs = Charset.defaultCharset();
        } finally {
            findingDefault = false;
        }
        defaultCharset = cs;
        return cs;
    }

    public static char[] decodeDefault(byte[] bytes, int offset, int length) {
        Charset cs = defaultCharset();
        if (cs == null || cs.name().equals("UTF-8")) {
            return Utf8.decode(bytes, offset, length);
        }
        return decode(bytes, offset, length, cs);
    }

    public static byte[] encodeDefault(char[] chars, int offset, int length) {
        Charset cs = defaultCharset();
        if (cs == null || cs.name().equals("UTF-8")) {
            return Utf8.encode(chars, offset, length);
        }
        return encode(chars, offset, length, cs);
    }

    /** A name and the charset it was found as, remembered for the next lookup. */
    private static final class Found {
        final String name;
        final Charset charset;

        Found(String name, Charset charset) {
            this.name = name;
            this.charset = charset;
        }
    }

    private static Found lastFound;

    /** The charset of a name given to a String or stream method, which report unknown names as checked errors. */
    public static Charset forName(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        Found last = lastFound;
        if (last != null && last.name.equals(name)) {
            return last.charset;
        }
        Charset cs = Charset.forName(name, null);
        if (cs == null) {
            throw new UnsupportedEncodingException(name);
        }
        lastFound = new Found(name, cs);
        return cs;
    }

    /**
     * The byte limit of a charset whose chars map one to one onto bytes
     * (0xFF for ISO-8859-1, 0x7F for US-ASCII), else -1.
     */
    private static int singleByteLimit(Charset cs) {
        String n = cs.name();
        if (n.equals("ISO-8859-1")) {
            return 0xFF;
        }
        if (n.equals("US-ASCII")) {
            return 0x7F;
        }
        return -1;
    }

    /** Chars to bytes up to `limit`; an unmappable char (a surrogate pair counting as one) becomes '?'. */
    private static byte[] encodeSingleBytes(char[] chars, int offset, int length, int limit) {
        byte[] out = new byte[length];
        int n = 0;
        int end = offset + length;
        for (int i = offset; i < end; i++) {
            char c = chars[i];
            if (c <= limit) {
                out[n++] = (byte) c;
                continue;
            }
            if (Character.isHighSurrogate(c) && i + 1 < end && Character.isLowSurrogate(chars[i + 1])) {
                i++;
            }
            out[n++] = (byte) '?';
        }
        if (n == length) {
            return out;
        }
        byte[] r = new byte[n];
        System.arraycopy(out, 0, r, 0, n);
        return r;
    }

    /** Bytes to chars; a byte above `limit` becomes U+FFFD. */
    private static char[] decodeSingleBytes(byte[] bytes, int offset, int length, int limit) {
        char[] out = new char[length];
        for (int i = 0; i < length; i++) {
            int b = bytes[offset + i] & 0xFF;
            out[i] = b <= limit ? (char) b : '\uFFFD';
        }
        return out;
    }

    public static boolean isSupported(String name) {
        return name != null && Charset.forName(name, null) != null;
    }

    public static byte[] encode(char[] chars, int offset, int length, String charset)
            throws UnsupportedEncodingException {
        return encode(chars, offset, length, forName(charset));
    }

    public static char[] decode(byte[] bytes, int offset, int length, String charset)
            throws UnsupportedEncodingException {
        return decode(bytes, offset, length, forName(charset));
    }

    public static byte[] encode(char[] chars, int offset, int length, Charset cs) {
        int limit = singleByteLimit(cs);
        if (limit > 0) {
            return encodeSingleBytes(chars, offset, length, limit);
        }
        ByteBuffer bb;
        try {
            bb = cs.newEncoder()
                    .onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)
                    .encode(CharBuffer.wrap(chars, offset, length));
        } catch (CharacterCodingException e) {
            throw new IllegalStateException(e);
        }
        byte[] a = bb.array();
        int n = bb.remaining();
        if (bb.position() == 0 && n == a.length) {
            return a;
        }
        byte[] r = new byte[n];
        System.arraycopy(a, bb.arrayOffset() + bb.position(), r, 0, n);
        return r;
    }

    public static char[] decode(byte[] bytes, int offset, int length, Charset cs) {
        int limit = singleByteLimit(cs);
        if (limit > 0) {
            return decodeSingleBytes(bytes, offset, length, limit);
        }
        CharBuffer cb;
        try {
            cb = cs.newDecoder()
                    .onMalformedInput(CodingErrorAction.REPLACE)
                    .onUnmappableCharacter(CodingErrorAction.REPLACE)
                    .decode(ByteBuffer.wrap(bytes, offset, length));
        } catch (CharacterCodingException e) {
            throw new IllegalStateException(e);
        }
        char[] a = cb.array();
        int n = cb.remaining();
        if (cb.position() == 0 && n == a.length) {
            return a;
        }
        char[] r = new char[n];
        System.arraycopy(a, cb.arrayOffset() + cb.position(), r, 0, n);
        return r;
    }

    private static final String[] HISTORICAL = {
        "UTF-8", "UTF8", "ISO-8859-1", "ISO8859_1", "US-ASCII", "ASCII", "UTF-16", "UTF-16",
        "UTF-16BE", "UnicodeBigUnmarked", "UTF-16LE", "UnicodeLittleUnmarked", "windows-1252", "Cp1252",
        "ISO-8859-15", "ISO8859_15", "ISO-8859-2", "ISO8859_2", "windows-1250", "Cp1250",
        "windows-1251", "Cp1251", "KOI8-R", "KOI8_R", "IBM437", "Cp437", "IBM850", "Cp850",
    };

    /** The name the stream classes report for a charset, as older Java releases spelled it. */
    public static String historicalName(Charset cs) {
        String n = cs.name();
        for (int i = 0; i < HISTORICAL.length; i += 2) {
            if (HISTORICAL[i].equals(n)) {
                return HISTORICAL[i + 1];
            }
        }
        return n;
    }
}
