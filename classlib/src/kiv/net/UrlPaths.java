package kiv.net;

import java.io.ByteArrayOutputStream;
import java.io.UnsupportedEncodingException;

/** The path of a file:, jar: or kiv: URL as a file or entry name: %XX escapes decoded as UTF-8 ('+' stays). */
public final class UrlPaths {

    private UrlPaths() {
    }

    public static String decode(String s) {
        if (s.indexOf('%') < 0) {
            return s;
        }
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        StringBuilder out = new StringBuilder();
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (c == '%' && i + 2 < s.length() && Character.digit(s.charAt(i + 1), 16) >= 0
                    && Character.digit(s.charAt(i + 2), 16) >= 0) {
                bytes.write(Integer.parseInt(s.substring(i + 1, i + 3), 16));
                i += 3;
                continue;
            }
            flush(bytes, out);
            out.append(c);
            i++;
        }
        flush(bytes, out);
        return out.toString();
    }

    private static void flush(ByteArrayOutputStream bytes, StringBuilder out) {
        if (bytes.size() > 0) {
            try {
                out.append(new String(bytes.toByteArray(), "UTF-8"));
            } catch (UnsupportedEncodingException e) {
                throw new InternalError(e.toString());
            }
            bytes.reset();
        }
    }

    /** A file: URL text for an absolute path, with the characters a URL cannot hold escaped. */
    public static String fileUrl(String absolutePath) {
        return escaped("file:", absolutePath);
    }

    /** The kiv: URL text of an entry of the open wrapper images ("a/b/c.txt"). */
    public static String imageUrl(String entry) {
        return escaped("kiv:/", entry);
    }

    private static String escaped(String prefix, String text) {
        StringBuilder sb = new StringBuilder(prefix);
        byte[] bytes;
        try {
            bytes = text.getBytes("UTF-8");
        } catch (UnsupportedEncodingException e) {
            throw new InternalError(e.toString());
        }
        for (int i = 0; i < bytes.length; i++) {
            int b = bytes[i] & 0xff;
            if (b > 0x20 && b < 0x7f && "\"%<>\\^`{|}#?[]".indexOf(b) < 0) {
                sb.append((char) b);
            } else {
                sb.append('%').append("0123456789ABCDEF".charAt(b >> 4)).append("0123456789ABCDEF".charAt(b & 0xf));
            }
        }
        return sb.toString();
    }
}
