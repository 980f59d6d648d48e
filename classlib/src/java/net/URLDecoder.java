package java.net;

import java.io.UnsupportedEncodingException;

/** Decodes form-encoded text: '+' is a space, %XX sequences are bytes of the given encoding. */
public class URLDecoder {

    private URLDecoder() {
    }

    public static String decode(String s, String enc) throws UnsupportedEncodingException {
        if (enc.length() == 0) {
            throw new UnsupportedEncodingException("URLDecoder: empty string enc parameter");
        }
        StringBuilder out = null;
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (c != '+' && c != '%') {
                if (out != null) {
                    out.append(c);
                }
                i++;
                continue;
            }
            if (out == null) {
                out = new StringBuilder(s.length());
                out.append(s, 0, i);
            }
            if (c == '+') {
                out.append(' ');
                i++;
                continue;
            }
            // A run of %XX: decoded together, since one character may take several bytes.
            byte[] bytes = new byte[(s.length() - i) / 3];
            int n = 0;
            while (i + 2 < s.length() && s.charAt(i) == '%') {
                int hi = Character.digit(s.charAt(i + 1), 16);
                int lo = Character.digit(s.charAt(i + 2), 16);
                if (hi < 0 || lo < 0) {
                    throw new IllegalArgumentException(
                            "URLDecoder: Illegal hex characters in escape (%) pattern - Error at index 0 in: \""
                                    + s.substring(i + 1, i + 3) + "\"");
                }
                bytes[n++] = (byte) ((hi << 4) | lo);
                i += 3;
            }
            if (i < s.length() && s.charAt(i) == '%') {
                throw new IllegalArgumentException("URLDecoder: Incomplete trailing escape (%) pattern");
            }
            out.append(new String(bytes, 0, n, enc));
        }
        return out == null ? s : out.toString();
    }

    /** UTF-8 decoding. */
    @Deprecated
    public static String decode(String s) {
        try {
            return decode(s, "UTF-8");
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(e.toString());
        }
    }
}
