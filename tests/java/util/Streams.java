import java.io.*;

/** Byte and char streams: buffering, readers and writers, encodings, data streams. */
public class Streams {
    public static void main(String[] args) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        PrintStream ps = new PrintStream(bytes, true, "UTF-8");
        ps.println("line one");
        ps.print(42);
        ps.print(' ');
        ps.println(3.5);
        ps.printf("%s-%d%n", "fmt", 7);
        ps.println("caf\u00e9 \u20ac");
        ps.flush();
        byte[] data = bytes.toByteArray();
        System.out.println("bytes written: " + data.length);

        BufferedReader reader = new BufferedReader(new InputStreamReader(new ByteArrayInputStream(data), "UTF-8"));
        String line;
        int n = 0;
        while ((line = reader.readLine()) != null) {
            System.out.println(++n + ": " + line + " (" + line.length() + ")");
        }
        BufferedReader mixed = new BufferedReader(new StringReader("a\r\nb\rc\n\nd"));
        StringBuilder sb = new StringBuilder();
        while ((line = mixed.readLine()) != null) {
            sb.append('[').append(line).append(']');
        }
        System.out.println("line ends: " + sb);

        StringWriter sw = new StringWriter();
        PrintWriter pw = new PrintWriter(sw);
        pw.print("x=");
        pw.println(10);
        pw.printf("%05.1f", 3.14159);
        pw.flush();
        System.out.println("PrintWriter: " + sw.toString().replace("\n", "|"));

        ByteArrayOutputStream bin = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(bin);
        out.writeInt(-2);
        out.writeLong(1L << 40);
        out.writeShort(65535);
        out.writeBoolean(true);
        out.writeDouble(2.5);
        out.writeFloat(-1.25f);
        out.writeChar('Z');
        out.writeUTF("h\u00e9llo");
        out.flush();
        System.out.println("data size: " + out.size() + " " + bin.size());
        DataInputStream in = new DataInputStream(new ByteArrayInputStream(bin.toByteArray()));
        System.out.println("read back: " + in.readInt() + " " + in.readLong() + " " + in.readUnsignedShort() + " "
                + in.readBoolean() + " " + in.readDouble() + " " + in.readFloat() + " " + in.readChar() + " "
                + in.readUTF());
        try {
            in.readByte();
        } catch (EOFException e) {
            System.out.println("EOF at end");
        }

        BufferedInputStream buffered = new BufferedInputStream(new ByteArrayInputStream("abcdefghij".getBytes()), 4);
        System.out.print("buffered: " + (char) buffered.read());
        buffered.mark(10);
        byte[] chunk = new byte[5];
        int got = buffered.read(chunk, 0, 5);
        System.out.print(" " + new String(chunk, 0, got));
        buffered.reset();
        System.out.println(" after reset " + (char) buffered.read() + " skip " + buffered.skip(2) + " next "
                + (char) buffered.read());

        Writer writer = new BufferedWriter(new OutputStreamWriter(bytes = new ByteArrayOutputStream(), "UTF-8"));
        writer.write("\u00fc\u00f1\u00ee");
        writer.write(new String(Character.toChars(0x1F600)));
        writer.close();
        System.out.println("encoded length: " + bytes.size());
        Reader r = new InputStreamReader(new ByteArrayInputStream(bytes.toByteArray()), "UTF-8");
        char[] cbuf = new char[10];
        int chars = r.read(cbuf);
        System.out.println("decoded chars: " + chars + " first " + (int) cbuf[0] + " surrogate "
                + Character.isHighSurrogate(cbuf[3]));
        ByteArrayInputStream single = new ByteArrayInputStream(new byte[] {(byte) 0xC3});
        System.out.println("truncated utf8: " + (int) new InputStreamReader(single, "UTF-8").read());
        System.out.println("latin1: " + new String("\u00ff".getBytes("ISO-8859-1"), "ISO-8859-1"));
        try {
            new InputStreamReader(single, "NO-SUCH-CHARSET");
        } catch (UnsupportedEncodingException e) {
            System.out.println("unsupported: " + e.getMessage());
        }
        System.err.println("this goes to stderr");
        System.out.println("done");
    }
}
