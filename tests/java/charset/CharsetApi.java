import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.Reader;
import java.io.UnsupportedEncodingException;
import java.io.Writer;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.SortedMap;

/** Looking charsets up, encoding tables, and the String and stream conversions built on them. */
public class CharsetApi {

    static final String[] CHARSETS = {
        "UTF-8", "ISO-8859-1", "US-ASCII", "UTF-16", "UTF-16BE", "UTF-16LE",
        "windows-1252", "ISO-8859-15", "ISO-8859-2", "windows-1250", "windows-1251", "KOI8-R", "IBM437", "IBM850",
    };

    static final String[] TEXTS = {
        "", "abc", "caf\u00e9", "\u20ac5", "\u0160\u017e\u0142", "\u041f\u0440\u0438", "\u00bd\u00a4\u2591",
        "\ud83d\ude00", "x\ud83dy", "x\ude00y", "end\ud83d", "\ufeffa", "\u00ff\u0100",
    };

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(String.format("%02x", x & 0xff));
        }
        return sb.toString();
    }

    static String units(CharSequence s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(String.format("%04x ", (int) s.charAt(i)));
        }
        return sb.toString().trim();
    }

    static void lookups() {
        String[] names = {"utf8", "UTF-8", "latin1", "ISO8859_1", "cp1252", "Cp1252", "ascii", "ANSI_X3.4-1968",
            "UnicodeBig", "UTF_16LE", "koi8", "ibm437", "x-nothing", "bad name", "", "-utf8", "a+b:c_d.e", "UTF-32x"};
        for (String n : names) {
            String line;
            try {
                line = Charset.isSupported(n) ? "supported as " + Charset.forName(n) : "unsupported";
            } catch (IllegalArgumentException e) {
                line = e.getClass().getName() + ": " + e.getMessage();
            }
            try {
                Charset.forName(n);
            } catch (IllegalArgumentException e) {
                line += " / forName " + e.getClass().getSimpleName();
            }
            try {
                new String(new byte[] {65}, n);
            } catch (UnsupportedEncodingException e) {
                line += " / String " + e.getClass().getSimpleName() + ": " + e.getMessage();
            }
            System.out.println("'" + n + "' " + line);
        }
        try {
            Charset.forName(null);
        } catch (IllegalArgumentException e) {
            System.out.println("null: " + e.getMessage());
        }
        for (String n : new String[] {"UTF-8", "US-ASCII", "UTF-16BE", "windows-1252"}) {
            List<String> al = new ArrayList<String>(Charset.forName(n).aliases());
            Collections.sort(al);
            System.out.println(n + " aliases " + al);
        }
        SortedMap<String, Charset> all = Charset.availableCharsets();
        for (String n : CHARSETS) {
            if (all.get(n) != Charset.forName(n)) {
                System.out.println("missing from availableCharsets: " + n);
            }
        }
        System.out.println("map ignores case: " + (all.get("utf-8") != null));
        Charset u = StandardCharsets.UTF_8;
        System.out.println("equal " + u.equals(Charset.forName("utf8")) + " compare " + u.compareTo(StandardCharsets.UTF_16)
                + " contains " + u.contains(StandardCharsets.ISO_8859_1) + " " + StandardCharsets.US_ASCII.contains(u)
                + " registered " + u.isRegistered() + " canEncode " + u.canEncode());
    }

    static void encodings() {
        for (String n : CHARSETS) {
            Charset cs = Charset.forName(n);
            StringBuilder sb = new StringBuilder("== " + cs.name() + "\n");
            for (String t : TEXTS) {
                sb.append("  [").append(units(t)).append("] ").append(hex(t.getBytes(cs)));
                ByteBuffer viaCharset = cs.encode(t);
                byte[] b = new byte[viaCharset.remaining()];
                viaCharset.get(b);
                if (!hex(b).equals(hex(t.getBytes(cs)))) {
                    sb.append(" / Charset.encode ").append(hex(b));
                }
                try {
                    cs.newEncoder().encode(CharBuffer.wrap(t));
                } catch (CharacterCodingException e) {
                    sb.append(" / strict ").append(e.getClass().getSimpleName()).append(' ').append(e.getMessage());
                }
                sb.append('\n');
            }
            CharsetEncoder enc = cs.newEncoder();
            sb.append("  canEncode \u00e9 ").append(enc.canEncode('\u00e9')).append(" \u20ac ").append(enc.canEncode('\u20ac'))
                    .append(" \ud83d ").append(enc.canEncode('\ud83d')).append(" pair ").append(enc.canEncode("\ud83d\ude00"))
                    .append(" replacement ").append(hex(enc.replacement()))
                    .append(" max ").append(enc.maxBytesPerChar()).append(" avg ").append(enc.averageBytesPerChar());
            System.out.println(sb);
        }
    }

    static String readAll(Reader r, int chunk) throws Exception {
        StringBuilder sb = new StringBuilder();
        char[] buf = new char[chunk];
        int n;
        while ((n = r.read(buf, 0, chunk)) >= 0) {
            sb.append(buf, 0, n);
        }
        return sb.toString();
    }

    /** Gives its bytes one at a time, so every sequence is split across reads. */
    static class Trickle extends ByteArrayInputStream {
        Trickle(byte[] b) {
            super(b);
        }

        public int read(byte[] b, int off, int len) {
            return super.read(b, off, Math.min(len, 1));
        }

        public int available() {
            return 0;
        }
    }

    static void streams() throws Exception {
        String text = "Gr\u00fc\u00dfe \ud83d\ude00 \u20ac\r\nline 2\n";
        for (String n : new String[] {"UTF-8", "UTF-16", "UTF-16LE", "windows-1252", "ISO-8859-1"}) {
            ByteArrayOutputStream bo = new ByteArrayOutputStream();
            Writer w = new OutputStreamWriter(bo, n);
            // Split the surrogate pair between two writes.
            int cut = text.indexOf('\ud83d') + 1;
            w.write(text, 0, cut);
            w.write(text.substring(cut));
            System.out.println(n + " " + ((OutputStreamWriter) w).getEncoding() + " before close " + bo.size());
            w.close();
            byte[] b = bo.toByteArray();
            System.out.println("  bytes " + hex(b));
            String back1 = readAll(new InputStreamReader(new Trickle(b), n), 1);
            String back7 = readAll(new InputStreamReader(new ByteArrayInputStream(b), Charset.forName(n)), 7);
            System.out.println("  back " + units(back1) + (back1.equals(back7) ? "" : " / chunks of 7 " + units(back7)));
        }
        ByteArrayOutputStream bo = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(bo, StandardCharsets.UTF_8);
        w.write("dangling \ud83d");
        w.close();
        System.out.println("lone high surrogate at close: " + hex(bo.toByteArray()));
        byte[] bad = {'a', (byte) 0xe2, (byte) 0x82, 'b', (byte) 0xf0, (byte) 0x9f};
        System.out.println("malformed through a reader: " + units(readAll(new InputStreamReader(new Trickle(bad), "UTF-8"), 3)));
        Reader strict = new InputStreamReader(new ByteArrayInputStream(bad),
                StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPORT));
        try {
            readAll(strict, 16);
        } catch (CharacterCodingException e) {
            System.out.println("strict reader: " + e.getClass().getSimpleName() + " " + e.getMessage());
        }
        try {
            new InputStreamReader(new ByteArrayInputStream(bad), "nope");
        } catch (UnsupportedEncodingException e) {
            System.out.println("reader with unknown name: " + e.getMessage());
        }
        BufferedReader br = new BufferedReader(new InputStreamReader(new ByteArrayInputStream(
                "\u00e9t\u00e9\n\u00e0\n".getBytes("ISO-8859-1")), "ISO-8859-1"));
        System.out.println("lines " + units(br.readLine()) + " | " + units(br.readLine()) + " | " + br.readLine());
        InputStreamReader closed = new InputStreamReader(new ByteArrayInputStream(bad), "latin1");
        System.out.println("encoding " + closed.getEncoding());
        closed.close();
        System.out.println("after close " + closed.getEncoding());
    }

    static void coderSteps() {
        // A decoder fed a chunk at a time keeps an incomplete sequence for the next call.
        java.nio.charset.CharsetDecoder d = StandardCharsets.UTF_8.newDecoder();
        ByteBuffer in = ByteBuffer.wrap(new byte[] {'a', (byte) 0xe2, (byte) 0x82});
        CharBuffer out = CharBuffer.allocate(1);
        CoderResult r1 = d.decode(in, out, false);
        out = CharBuffer.allocate(4);
        CoderResult r2 = d.decode(in, out, false);
        System.out.println("steps " + r1 + " " + r2 + " left " + in.remaining());
        try {
            d.decode(in, out, true);
            d.flush(out);
            d.decode(in, out, false);
        } catch (IllegalStateException e) {
            System.out.println("after flush: " + e.getMessage());
        }
        d.reset();
        System.out.println("reset: " + d.decode(ByteBuffer.wrap(new byte[] {'z'}), CharBuffer.allocate(2), true));
        try {
            StandardCharsets.US_ASCII.newEncoder().replaceWith(new byte[] {(byte) 0xff});
        } catch (IllegalArgumentException e) {
            System.out.println("ascii replacement 0xff: " + e.getMessage());
        }
        ByteBuffer starred = ByteBuffer.allocate(8);
        CoderResult r = StandardCharsets.ISO_8859_1.newEncoder()
                .onUnmappableCharacter(CodingErrorAction.REPLACE).replaceWith(new byte[] {'*'})
                .encode(CharBuffer.wrap("a\u20acb"), starred, true);
        starred.flip();
        byte[] got = new byte[starred.remaining()];
        starred.get(got);
        System.out.println("latin1 with '*': " + r + " " + hex(got));
    }

    public static void main(String[] args) throws Exception {
        lookups();
        encodings();
        streams();
        coderSteps();
    }
}
