package java.net;

import java.io.UnsupportedEncodingException;

/** Form encoding (application/x-www-form-urlencoded) of text. */
public class URLEncoder {

    private URLEncoder() {
    }

    /** Letters, digits and ".-*_" stay, a space becomes '+', every other byte of the encoded text becomes %XX. */
    public static String encode(String s, String enc) throws UnsupportedEncodingException {
        if (enc == null) {
            throw new NullPointerException("charsetName");
        }
        StringBuilder out = null;
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (isUnreserved(c)) {
                if (out != null) {
                    out.append(c);
                }
                i++;
                continue;
            }
            if (out == null) {
                out = new StringBuilder(s.length() + 16);
                out.append(s, 0, i);
            }
            if (c == ' ') {
                out.append('+');
                i++;
                continue;
            }
            int end = i;
            while (end < s.length() && !isUnreserved(s.charAt(end)) && s.charAt(end) != ' ') {
                end++;
            }
            byte[] bytes = s.substring(i, end).getBytes(enc);
            for (int k = 0; k < bytes.length; k++) {
                out.append('%');
                out.append(Character.toUpperCase(Character.forDigit((bytes[k] >> 4) & 0xf, 16)));
                out.append(Character.toUpperCase(Character.forDigit(bytes[k] & 0xf, 16)));
            }
            i = end;
        }
        return out == null ? s : out.toString();
    }

    /** UTF-8 form encoding. */
    @Deprecated
    public static String encode(String s) {
        try {
            return encode(s, "UTF-8");
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(e.toString());
        }
    }

    static boolean isUnreserved(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
                || c == '*' || c == '_';
    }
}
