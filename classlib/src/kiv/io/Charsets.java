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

    /** The charset of a name given to a String or stream method, which report unknown names as checked errors. */
    public static Charset forName(String name) throws UnsupportedEncodingException {
        if (name == null) {
            throw new NullPointerException("charsetName");
        }
        Charset cs = Charset.forName(name, null);
        if (cs == null) {
            throw new UnsupportedEncodingException(name);
        }
        return cs;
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
