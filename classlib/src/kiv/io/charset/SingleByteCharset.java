package kiv.io.charset;

import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * Charsets of one byte per char whose lower half is ASCII. The upper half
 * is either Latin-1 (each byte its own char), absent (US-ASCII: such bytes
 * are malformed) or a table of 128 chars where U+FFFD marks a byte without
 * a char (unmappable).
 */
public final class SingleByteCharset extends Charset {

    /** Upper half for US-ASCII: no chars at all. */
    static final String NO_UPPER_HALF = "";

    private final String upper;
    private byte[] reverse;

    /** upper is null for Latin-1, NO_UPPER_HALF for ASCII, else the 128 chars for bytes 0x80-0xFF. */
    SingleByteCharset(String name, String[] aliases, String upper) {
        super(name, aliases);
        this.upper = upper;
    }

    public boolean contains(Charset cs) {
        if (cs == this) {
            return true;
        }
        String n = cs.name();
        return n.equals("US-ASCII") || (upper == null && n.equals("ISO-8859-1"));
    }

    public CharsetDecoder newDecoder() {
        return new Decoder(this);
    }

    public CharsetEncoder newEncoder() {
        return new Encoder(this);
    }

    /** The byte value of c, or -1 when this charset has no byte for it. */
    int byteFor(char c) {
        if (c < 0x80) {
            return c;
        }
        if (upper == null) {
            return c <= 0xff ? c : -1;
        }
        if (upper.length() == 0) {
            return -1;
        }
        byte[] r = reverse;
        if (r == null) {
            int max = 0;
            for (int i = 0; i < 128; i++) {
                char u = upper.charAt(i);
                if (u != 0xfffd && u > max) {
                    max = u;
                }
            }
            r = new byte[max + 1];
            for (int i = 0; i < 128; i++) {
                char u = upper.charAt(i);
                if (u != 0xfffd) {
                    r[u] = (byte) (0x80 + i);
                }
            }
            reverse = r;
        }
        return c < r.length && r[c] != 0 ? r[c] & 0xff : -1;
    }

    static final class Decoder extends ArrayDecoder {

        private final String upper;

        Decoder(SingleByteCharset cs) {
            super(cs, 1.0f, 1.0f);
            this.upper = cs.upper;
        }

        protected CoderResult decodeArray(byte[] src, int sp, int sl, char[] dst, int dp, int dl) {
            String table = upper;
            while (sp < sl) {
                if (dp >= dl) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                int b = src[sp] & 0xff;
                char c;
                if (b < 0x80 || table == null) {
                    c = (char) b;
                } else if (table.length() == 0) {
                    return stop(CoderResult.malformedForLength(1), sp, dp);
                } else {
                    c = table.charAt(b - 0x80);
                    if (c == 0xfffd) {
                        return stop(CoderResult.unmappableForLength(1), sp, dp);
                    }
                }
                dst[dp++] = c;
                sp++;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }
    }

    static final class Encoder extends ArrayEncoder {

        private final SingleByteCharset cs;

        Encoder(SingleByteCharset cs) {
            super(cs, 1.0f, 1.0f);
            this.cs = cs;
        }

        public boolean canEncode(char c) {
            return cs.byteFor(c) >= 0;
        }

        protected CoderResult encodeArray(char[] src, int sp, int sl, byte[] dst, int dp, int dl) {
            while (sp < sl) {
                char c = src[sp];
                int b = c < 0x80 ? c : cs.byteFor(c);
                if (b < 0) {
                    if (Character.isSurrogate(c)) {
                        return stop(surrogateError(src, sp, sl, false), sp, dp);
                    }
                    return stop(CoderResult.unmappableForLength(1), sp, dp);
                }
                if (dp >= dl) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                dst[dp++] = (byte) b;
                sp++;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }
    }
}
