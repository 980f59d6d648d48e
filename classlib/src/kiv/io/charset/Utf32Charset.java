package kiv.io.charset;

import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * UTF-32 in three forms: "UTF-32" decodes by a leading byte-order mark in
 * either order (big-endian without one) and encodes big-endian without a
 * mark; UTF-32BE and UTF-32LE have a fixed order and pass over a leading
 * mark of that order. Four bytes past U+10FFFF are malformed; surrogate
 * code points decode to their char, as Java's decoders do.
 */
public final class Utf32Charset extends Charset {

    static final int NONE = 0;
    static final int BIG = 1;
    static final int LITTLE = 2;

    private final int order;

    Utf32Charset(String name, String[] aliases, int order) {
        super(name, aliases);
        this.order = order;
    }

    public boolean contains(Charset cs) {
        return true;
    }

    public CharsetDecoder newDecoder() {
        return new Decoder(this, order);
    }

    public CharsetEncoder newEncoder() {
        return new Encoder(this, order == LITTLE);
    }

    public static final class Decoder extends ArrayDecoder {

        private final int expected;
        private int current;
        private boolean atStart = true;

        Decoder(Charset cs, int expected) {
            super(cs, 0.25f, 1.0f);
            this.expected = expected;
            this.current = expected;
        }

        private int unit(byte[] src, int sp) {
            int b0 = src[sp] & 0xff;
            int b1 = src[sp + 1] & 0xff;
            int b2 = src[sp + 2] & 0xff;
            int b3 = src[sp + 3] & 0xff;
            return current == LITTLE ? (b3 << 24) | (b2 << 16) | (b1 << 8) | b0 : (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
        }

        protected CoderResult decodeArray(byte[] src, int sp, int sl, char[] dst, int dp, int dl) {
            while (sl - sp > 3) {
                if (atStart) {
                    atStart = false;
                    boolean detect = current == NONE;
                    if (detect) {
                        current = BIG;
                    }
                    int mark = unit(src, sp);
                    if (mark == 0xfeff) {
                        sp += 4;
                        continue;
                    }
                    if (detect && mark == 0xfffe0000) {
                        current = LITTLE;
                        sp += 4;
                        continue;
                    }
                }
                int cp = unit(src, sp);
                if (cp < 0 || cp > Character.MAX_CODE_POINT) {
                    return stop(CoderResult.malformedForLength(4), sp, dp);
                }
                if (cp >= Character.MIN_SUPPLEMENTARY_CODE_POINT) {
                    if (dl - dp < 2) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = Character.highSurrogate(cp);
                    dst[dp++] = Character.lowSurrogate(cp);
                } else {
                    if (dp >= dl) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = (char) cp;
                }
                sp += 4;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }

        protected void implReset() {
            current = expected;
            atStart = true;
        }
    }

    public static final class Encoder extends ArrayEncoder {

        private final boolean little;

        Encoder(Charset cs, boolean little) {
            super(cs, 4.0f, 4.0f, little ? new byte[] {(byte) 0xfd, (byte) 0xff, 0, 0}
                : new byte[] {0, 0, (byte) 0xff, (byte) 0xfd});
            this.little = little;
        }

        public boolean canEncode(char c) {
            return !Character.isSurrogate(c);
        }

        private int put(int cp, byte[] dst, int dp) {
            if (little) {
                dst[dp] = (byte) cp;
                dst[dp + 1] = (byte) (cp >> 8);
                dst[dp + 2] = (byte) (cp >> 16);
                dst[dp + 3] = (byte) (cp >> 24);
            } else {
                dst[dp] = (byte) (cp >> 24);
                dst[dp + 1] = (byte) (cp >> 16);
                dst[dp + 2] = (byte) (cp >> 8);
                dst[dp + 3] = (byte) cp;
            }
            return dp + 4;
        }

        protected CoderResult encodeArray(char[] src, int sp, int sl, byte[] dst, int dp, int dl) {
            while (sp < sl) {
                char c = src[sp];
                int cp = c;
                int length = 1;
                if (Character.isSurrogate(c)) {
                    CoderResult err = surrogateError(src, sp, sl, true);
                    if (err != null) {
                        return stop(err, sp, dp);
                    }
                    cp = Character.toCodePoint(c, src[sp + 1]);
                    length = 2;
                }
                if (dl - dp < 4) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                dp = put(cp, dst, dp);
                sp += length;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }
    }
}
