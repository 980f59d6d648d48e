package kiv.io.charset;

import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * UTF-16 in three forms: with a byte-order mark (decoding honours a leading
 * mark in either order and defaults to big-endian; encoding writes a
 * big-endian mark first), and the marked-less big- and little-endian forms.
 */
public final class Utf16Charset extends Charset {

    static final int NONE = 0;
    static final int BIG = 1;
    static final int LITTLE = 2;

    private final int order;

    Utf16Charset(String name, String[] aliases, int order) {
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
        return new Encoder(this, order == LITTLE ? LITTLE : BIG, order == NONE);
    }

    public static final class Decoder extends ArrayDecoder {

        private final int expected;
        private int current;

        Decoder(Charset cs, int expected) {
            super(cs, 0.5f, 1.0f);
            this.expected = expected;
            this.current = expected;
        }

        private char unit(int b1, int b2) {
            return current == LITTLE ? (char) ((b2 << 8) | b1) : (char) ((b1 << 8) | b2);
        }

        protected CoderResult decodeArray(byte[] src, int sp, int sl, char[] dst, int dp, int dl) {
            while (sl - sp > 1) {
                int b1 = src[sp] & 0xff;
                int b2 = src[sp + 1] & 0xff;
                if (current == NONE) {
                    int mark = (b1 << 8) | b2;
                    if (mark == 0xfeff) {
                        current = BIG;
                        sp += 2;
                        continue;
                    }
                    if (mark == 0xfffe) {
                        current = LITTLE;
                        sp += 2;
                        continue;
                    }
                    current = BIG;
                }
                char c = unit(b1, b2);
                if (Character.isSurrogate(c)) {
                    if (!Character.isHighSurrogate(c)) {
                        return stop(CoderResult.malformedForLength(2), sp, dp);
                    }
                    if (sl - sp < 4) {
                        return stop(CoderResult.UNDERFLOW, sp, dp);
                    }
                    char c2 = unit(src[sp + 2] & 0xff, src[sp + 3] & 0xff);
                    if (!Character.isLowSurrogate(c2)) {
                        return stop(CoderResult.malformedForLength(4), sp, dp);
                    }
                    if (dl - dp < 2) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = c;
                    dst[dp++] = c2;
                    sp += 4;
                    continue;
                }
                if (dp >= dl) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                dst[dp++] = c;
                sp += 2;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }

        protected void implReset() {
            current = expected;
        }
    }

    public static final class Encoder extends ArrayEncoder {

        private final boolean little;
        private final boolean usesMark;
        private boolean needsMark;

        Encoder(Charset cs, int order, boolean usesMark) {
            super(cs, 2.0f, usesMark ? 4.0f : 2.0f,
                    order == LITTLE ? new byte[] {(byte) 0xfd, (byte) 0xff} : new byte[] {(byte) 0xff, (byte) 0xfd});
            this.little = order == LITTLE;
            this.usesMark = usesMark;
            this.needsMark = usesMark;
        }

        public boolean canEncode(char c) {
            return !Character.isSurrogate(c);
        }

        private int put(char c, byte[] dst, int dp) {
            if (little) {
                dst[dp] = (byte) c;
                dst[dp + 1] = (byte) (c >> 8);
            } else {
                dst[dp] = (byte) (c >> 8);
                dst[dp + 1] = (byte) c;
            }
            return dp + 2;
        }

        protected CoderResult encodeArray(char[] src, int sp, int sl, byte[] dst, int dp, int dl) {
            if (needsMark && sp < sl) {
                if (dl - dp < 2) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                dp = put('\ufeff', dst, dp);
                needsMark = false;
            }
            while (sp < sl) {
                char c = src[sp];
                if (Character.isSurrogate(c)) {
                    CoderResult err = surrogateError(src, sp, sl, true);
                    if (err != null) {
                        return stop(err, sp, dp);
                    }
                    if (dl - dp < 4) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dp = put(c, dst, dp);
                    dp = put(src[sp + 1], dst, dp);
                    sp += 2;
                    continue;
                }
                if (dl - dp < 2) {
                    return stop(CoderResult.OVERFLOW, sp, dp);
                }
                dp = put(c, dst, dp);
                sp++;
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }

        protected void implReset() {
            needsMark = usesMark;
        }
    }
}
