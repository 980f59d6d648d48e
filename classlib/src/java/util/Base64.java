package java.util;

/** Base64 encoders and decoders: basic, URL-safe and MIME, as java.util.Base64 defines them. */
public class Base64 {

    private static final char[] BASIC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/".toCharArray();
    private static final char[] URL = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_".toCharArray();
    private static final byte[] CRLF = {'\r', '\n'};

    private Base64() {
    }

    public static Encoder getEncoder() {
        return new Encoder(BASIC, null, -1, true);
    }

    public static Encoder getUrlEncoder() {
        return new Encoder(URL, null, -1, true);
    }

    public static Encoder getMimeEncoder() {
        return new Encoder(BASIC, CRLF, 76, true);
    }

    public static Encoder getMimeEncoder(int lineLength, byte[] lineSeparator) {
        return new Encoder(BASIC, lineSeparator.clone(), lineLength / 4 * 4, true);
    }

    public static Decoder getDecoder() {
        return new Decoder(false, false);
    }

    public static Decoder getUrlDecoder() {
        return new Decoder(true, false);
    }

    public static Decoder getMimeDecoder() {
        return new Decoder(false, true);
    }

    public static class Encoder {
        private final char[] alphabet;
        private final byte[] newline;
        private final int lineMax;
        private final boolean pad;

        Encoder(char[] alphabet, byte[] newline, int lineMax, boolean pad) {
            this.alphabet = alphabet;
            this.newline = newline;
            this.lineMax = lineMax;
            this.pad = pad;
        }

        public Encoder withoutPadding() {
            return new Encoder(alphabet, newline, lineMax, false);
        }

        public byte[] encode(byte[] src) {
            StringBuilder sb = new StringBuilder();
            int line = 0;
            for (int i = 0; i < src.length; i += 3) {
                if (lineMax > 0 && line == lineMax) {
                    for (int k = 0; k < newline.length; k++) {
                        sb.append((char) newline[k]);
                    }
                    line = 0;
                }
                int n = Math.min(3, src.length - i);
                int bits = (src[i] & 0xFF) << 16 | (n > 1 ? (src[i + 1] & 0xFF) << 8 : 0) | (n > 2 ? src[i + 2] & 0xFF : 0);
                sb.append(alphabet[bits >>> 18 & 63]).append(alphabet[bits >>> 12 & 63]);
                if (n > 1) {
                    sb.append(alphabet[bits >>> 6 & 63]);
                } else if (pad) {
                    sb.append('=');
                }
                if (n > 2) {
                    sb.append(alphabet[bits & 63]);
                } else if (pad) {
                    sb.append('=');
                }
                line += 4;
            }
            byte[] out = new byte[sb.length()];
            for (int i = 0; i < out.length; i++) {
                out[i] = (byte) sb.charAt(i);
            }
            return out;
        }

        public String encodeToString(byte[] src) {
            byte[] b = encode(src);
            char[] c = new char[b.length];
            for (int i = 0; i < b.length; i++) {
                c[i] = (char) b[i];
            }
            return new String(c);
        }
    }

    public static class Decoder {
        private final boolean url;
        private final boolean mime;

        Decoder(boolean url, boolean mime) {
            this.url = url;
            this.mime = mime;
        }

        private int value(int c) {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == (url ? '-' : '+')) return 62;
            if (c == (url ? '_' : '/')) return 63;
            return -1;
        }

        public byte[] decode(byte[] src) {
            byte[] out = new byte[src.length / 4 * 3 + 3];
            int n = 0;
            int bits = 0;
            int count = 0;
            int i = 0;
            for (; i < src.length; i++) {
                int c = src[i] & 0xFF;
                if (c == '=') {
                    break;
                }
                int v = value(c);
                if (v < 0) {
                    if (mime) {
                        continue;
                    }
                    throw new IllegalArgumentException("Illegal base64 character " + Integer.toHexString(src[i]));
                }
                bits = bits << 6 | v;
                if (++count == 4) {
                    out[n++] = (byte) (bits >> 16);
                    out[n++] = (byte) (bits >> 8);
                    out[n++] = (byte) bits;
                    bits = 0;
                    count = 0;
                }
            }
            if (count == 1) {
                throw new IllegalArgumentException("Last unit does not have enough valid bits");
            }
            if (count == 2) {
                out[n++] = (byte) (bits >> 4);
            } else if (count == 3) {
                out[n++] = (byte) (bits >> 10);
                out[n++] = (byte) (bits >> 2);
            }
            if (i < src.length) {
                // Padding: as many '=' as the last unit lacks, and nothing after it.
                int padding = 0;
                while (i < src.length && src[i] == '=') {
                    padding++;
                    i++;
                }
                if (count == 0 || count + padding != 4 || (!mime && i < src.length)) {
                    throw new IllegalArgumentException("Input byte array has incorrect ending byte at " + i);
                }
            }
            byte[] result = new byte[n];
            System.arraycopy(out, 0, result, 0, n);
            return result;
        }

        public byte[] decode(String src) {
            byte[] b = new byte[src.length()];
            for (int i = 0; i < b.length; i++) {
                char c = src.charAt(i);
                b[i] = c > 0xFF ? (byte) '?' : (byte) c;
            }
            return decode(b);
        }
    }
}
