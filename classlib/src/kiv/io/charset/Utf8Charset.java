package kiv.io.charset;

import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * Standard UTF-8. Malformed input is reported with the lengths Java uses: a
 * bad lead byte or a sequence broken after its lead is one byte long, a
 * three- or four-byte sequence broken later covers the bytes that were
 * still valid, and an encoded surrogate counts as three.
 */
public final class Utf8Charset extends Charset {

    Utf8Charset(String name, String[] aliases) {
        super(name, aliases);
    }

    public boolean contains(Charset cs) {
        return true;
    }

    public CharsetDecoder newDecoder() {
        return new Decoder(this);
    }

    public CharsetEncoder newEncoder() {
        return new Encoder(this);
    }

    private static boolean notContinuation(int b) {
        return (b & 0xc0) != 0x80;
    }

    // A three-byte lead and its second byte that cannot begin a valid sequence.
    private static boolean malformed3x2(int b1, int b2) {
        return (b1 == 0xe0 && (b2 & 0xe0) == 0x80) || notContinuation(b2);
    }

    private static boolean malformed4x2(int b1, int b2) {
        return (b1 == 0xf0 && (b2 < 0x90 || b2 > 0xbf)) || (b1 == 0xf4 && (b2 & 0xf0) != 0x80) || notContinuation(b2);
    }

    public static final class Decoder extends ArrayDecoder {

        public Decoder(Charset cs) {
            super(cs, 1.0f, 1.0f);
        }

        protected CoderResult decodeArray(byte[] src, int sp, int sl, char[] dst, int dp, int dl) {
            while (sp < sl) {
                int b1 = src[sp] & 0xff;
                if (b1 < 0x80) {
                    if (dp >= dl) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = (char) b1;
                    sp++;
                } else if (b1 >= 0xc2 && b1 <= 0xdf) {
                    if (sl - sp < 2) {
                        return stop(CoderResult.UNDERFLOW, sp, dp);
                    }
                    if (dp >= dl) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    int b2 = src[sp + 1] & 0xff;
                    if (notContinuation(b2)) {
                        return stop(CoderResult.malformedForLength(1), sp, dp);
                    }
                    dst[dp++] = (char) (((b1 & 0x1f) << 6) | (b2 & 0x3f));
                    sp += 2;
                } else if (b1 >= 0xe0 && b1 <= 0xef) {
                    int left = sl - sp;
                    if (left < 3 || dp >= dl) {
                        if (left > 1 && malformed3x2(b1, src[sp + 1] & 0xff)) {
                            return stop(CoderResult.malformedForLength(1), sp, dp);
                        }
                        return stop(left < 3 ? CoderResult.UNDERFLOW : CoderResult.OVERFLOW, sp, dp);
                    }
                    int b2 = src[sp + 1] & 0xff;
                    int b3 = src[sp + 2] & 0xff;
                    if (malformed3x2(b1, b2)) {
                        return stop(CoderResult.malformedForLength(1), sp, dp);
                    }
                    if (notContinuation(b3)) {
                        return stop(CoderResult.malformedForLength(2), sp, dp);
                    }
                    char c = (char) (((b1 & 0x0f) << 12) | ((b2 & 0x3f) << 6) | (b3 & 0x3f));
                    if (Character.isSurrogate(c)) {
                        return stop(CoderResult.malformedForLength(3), sp, dp);
                    }
                    dst[dp++] = c;
                    sp += 3;
                } else if (b1 >= 0xf0 && b1 <= 0xf7) {
                    int left = sl - sp;
                    if (left < 4 || dl - dp < 2) {
                        if (b1 > 0xf4 || (left > 1 && malformed4x2(b1, src[sp + 1] & 0xff))) {
                            return stop(CoderResult.malformedForLength(1), sp, dp);
                        }
                        if (left > 2 && notContinuation(src[sp + 2] & 0xff)) {
                            return stop(CoderResult.malformedForLength(2), sp, dp);
                        }
                        return stop(left < 4 ? CoderResult.UNDERFLOW : CoderResult.OVERFLOW, sp, dp);
                    }
                    int b2 = src[sp + 1] & 0xff;
                    int b3 = src[sp + 2] & 0xff;
                    int b4 = src[sp + 3] & 0xff;
                    int cp = ((b1 & 0x07) << 18) | ((b2 & 0x3f) << 12) | ((b3 & 0x3f) << 6) | (b4 & 0x3f);
                    if (notContinuation(b2) || notContinuation(b3) || notContinuation(b4)
                            || cp < 0x10000 || cp > 0x10ffff) {
                        int n;
                        if (b1 > 0xf4 || malformed4x2(b1, b2)) {
                            n = 1;
                        } else if (notContinuation(b3)) {
                            n = 2;
                        } else {
                            n = 3;
                        }
                        return stop(CoderResult.malformedForLength(n), sp, dp);
                    }
                    dst[dp++] = (char) (0xd7c0 + (cp >> 10));
                    dst[dp++] = (char) (0xdc00 | (cp & 0x3ff));
                    sp += 4;
                } else {
                    return stop(CoderResult.malformedForLength(1), sp, dp);
                }
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }
    }

    public static final class Encoder extends ArrayEncoder {

        public Encoder(Charset cs) {
            super(cs, 1.1f, 3.0f);
        }

        public boolean canEncode(char c) {
            return !Character.isSurrogate(c);
        }

        protected CoderResult encodeArray(char[] src, int sp, int sl, byte[] dst, int dp, int dl) {
            while (sp < sl) {
                char c = src[sp];
                if (c < 0x80) {
                    if (dp >= dl) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = (byte) c;
                    sp++;
                } else if (c < 0x800) {
                    if (dl - dp < 2) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = (byte) (0xc0 | (c >> 6));
                    dst[dp++] = (byte) (0x80 | (c & 0x3f));
                    sp++;
                } else if (Character.isSurrogate(c)) {
                    CoderResult err = surrogateError(src, sp, sl, true);
                    if (err != null) {
                        return stop(err, sp, dp);
                    }
                    if (dl - dp < 4) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    int cp = Character.toCodePoint(c, src[sp + 1]);
                    dst[dp++] = (byte) (0xf0 | (cp >> 18));
                    dst[dp++] = (byte) (0x80 | ((cp >> 12) & 0x3f));
                    dst[dp++] = (byte) (0x80 | ((cp >> 6) & 0x3f));
                    dst[dp++] = (byte) (0x80 | (cp & 0x3f));
                    sp += 2;
                } else {
                    if (dl - dp < 3) {
                        return stop(CoderResult.OVERFLOW, sp, dp);
                    }
                    dst[dp++] = (byte) (0xe0 | (c >> 12));
                    dst[dp++] = (byte) (0x80 | ((c >> 6) & 0x3f));
                    dst[dp++] = (byte) (0x80 | (c & 0x3f));
                    sp++;
                }
            }
            return stop(CoderResult.UNDERFLOW, sp, dp);
        }
    }
}
