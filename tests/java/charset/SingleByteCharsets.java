// Strings to and from the one-byte charsets by name: unmappable chars become
// '?' (a surrogate pair counting as one char, a lone surrogate as one too),
// bytes above the charset's range become U+FFFD, names are looked up in any
// spelling, the same name twice in a row gives the same result, and an
// unknown name fails each time.
public class SingleByteCharsets {
    static String show(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) s.append(x & 0xFF).append(' ');
        return s.toString();
    }

    static String show(String s) {
        StringBuilder r = new StringBuilder();
        for (char c : s.toCharArray()) r.append((int) c).append(' ');
        return r.toString();
    }

    public static void main(String[] args) throws Exception {
        String[] texts = {"plain", "caf\u00e9 \u20ac", "pair \uD83D\uDE00 end", "lone \uD83D x", "lone \uDE00", "end \uD83D", ""};
        byte[] all = new byte[256];
        for (int i = 0; i < 256; i++) all[i] = (byte) i;
        for (String cs : new String[] {"US-ASCII", "ISO-8859-1", "ascii", "latin1", "UTF-8", "US-ASCII"}) {
            for (String t : texts) System.out.println(cs + ": " + show(t.getBytes(cs)));
            System.out.println(cs + " back: " + show(new String(all, 120, 20, cs)));
            System.out.println(cs + " charset: " + show("\u00ff\u0100".getBytes(java.nio.charset.Charset.forName(cs))));
        }
        for (int i = 0; i < 2; i++) {
            try {
                "x".getBytes("no-such");
            } catch (java.io.UnsupportedEncodingException e) {
                System.out.println("UnsupportedEncodingException " + e.getMessage());
            }
        }
    }
}
