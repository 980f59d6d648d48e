import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.InputStreamReader;
import java.io.OutputStreamWriter;
import java.io.Reader;
import java.io.Writer;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;
import java.util.Arrays;

// UTF-32 in its three forms compared with the JDK: names and aliases,
// encoding (no byte-order mark, supplementary characters whole, lone
// surrogates replaced), decoding with and without a mark, four-byte units
// that are no code point, a truncated tail, reporting decoders, and a
// reader fed one byte at a time.
public class Utf32 {
    static String hex(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            sb.append(Integer.toHexString(s.charAt(i))).append(' ');
        }
        return sb.toString().trim();
    }

    public static void main(String[] args) throws Exception {
        for (String name : new String[] {"UTF-32", "utf32", "UTF_32", "UTF-32BE", "X-UTF-32BE", "UTF-32LE", "UTF_32LE"}) {
            Charset cs = Charset.forName(name);
            System.out.println(name + " -> " + cs.name() + " " + cs.canEncode() + " " + Charset.isSupported(name));
        }
        String text = "A\u00e9\u20ac\ud83d\ude00z\ud800x\udc00";
        for (String name : new String[] {"UTF-32", "UTF-32BE", "UTF-32LE"}) {
            Charset cs = Charset.forName(name);
            byte[] bytes = text.getBytes(cs);
            System.out.println(name + " encode: " + Arrays.toString(bytes));
            System.out.println(name + " round trip: " + hex(new String(bytes, cs)));
        }
        byte[][] inputs = {
            {0, 0, (byte) 0xfe, (byte) 0xff, 0, 0, 0, 0x41},
            {(byte) 0xff, (byte) 0xfe, 0, 0, 0x41, 0, 0, 0},
            {0, 0, 0, 0x41, 0, 0, (byte) 0xfe, (byte) 0xff},
            {0, 0x11, 0, 0, 0, 0, 0, 0x42},
            {0, 0, (byte) 0xd8, 0, 0, 0, 0, 0x43},
            {(byte) 0x80, 0, 0, 0, 0, 0, 0, 0x44},
            {0, 1, (byte) 0xf6, 0x00, 0, 0, 0},
            {0, 0, 0},
            {},
        };
        for (String name : new String[] {"UTF-32", "UTF-32BE", "UTF-32LE"}) {
            Charset cs = Charset.forName(name);
            StringBuilder sb = new StringBuilder(name + " decode:");
            for (byte[] in : inputs) {
                sb.append(" [").append(hex(new String(in, cs))).append(']');
            }
            System.out.println(sb);
            CharsetDecoder strict = cs.newDecoder().onMalformedInput(CodingErrorAction.REPORT);
            sb = new StringBuilder(name + " report:");
            for (byte[] in : inputs) {
                try {
                    sb.append(" [").append(hex(strict.decode(ByteBuffer.wrap(in)).toString())).append(']');
                } catch (CharacterCodingException e) {
                    sb.append(" [").append(e.getClass().getSimpleName()).append(' ').append(e.getMessage()).append(']');
                }
            }
            System.out.println(sb);
        }
        // A reader given one byte at a time keeps the partial units.
        byte[] marked = {(byte) 0xff, (byte) 0xfe, 0, 0, 0x3d, (byte) 0xd8, 0, 0, 0, (byte) 0xf6, 1, 0, 0x21, 0, 0, 0};
        Reader r = new InputStreamReader(new ByteArrayInputStream(marked) {
            public synchronized int read(byte[] b, int off, int len) {
                return super.read(b, off, Math.min(len, 1));
            }
        }, "UTF-32");
        StringBuilder read = new StringBuilder();
        int c;
        while ((c = r.read()) >= 0) {
            read.append((char) c);
        }
        System.out.println("reader: " + hex(read.toString()));
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        Writer w = new OutputStreamWriter(out, "UTF-32LE");
        w.write("h\u00e9\ud83d\ude00");
        w.close();
        System.out.println("writer: " + Arrays.toString(out.toByteArray()));
        CharBuffer cb = Charset.forName("UTF-32").decode(ByteBuffer.wrap(new byte[] {0, 0, 0, 0x41, 0, 0}));
        System.out.println("tail: " + hex(cb.toString()));
    }
}
