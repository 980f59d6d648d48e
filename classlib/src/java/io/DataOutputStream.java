package java.io;

/** Writes primitive values in big-endian binary form. */
public class DataOutputStream extends FilterOutputStream implements DataOutput {

    protected int written;

    public DataOutputStream(OutputStream out) {
        super(out);
    }

    public void write(int b) throws IOException {
        out.write(b);
        written++;
    }

    public void write(byte[] b, int off, int len) throws IOException {
        out.write(b, off, len);
        written += len;
    }

    public void flush() throws IOException {
        out.flush();
    }

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        write((v >>> 8) & 0xff);
        write(v & 0xff);
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        write((v >>> 24) & 0xff);
        write((v >>> 16) & 0xff);
        write((v >>> 8) & 0xff);
        write(v & 0xff);
    }

    public final void writeLong(long v) throws IOException {
        writeInt((int) (v >>> 32));
        writeInt((int) v);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    public final void writeBytes(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            write((byte) s.charAt(i));
        }
    }

    public final void writeChars(String s) throws IOException {
        for (int i = 0; i < s.length(); i++) {
            writeChar(s.charAt(i));
        }
    }

    /** Writes the length and the modified UTF-8 bytes of s. */
    /** Modified UTF-8 (char 0 as C0 80) after a two-byte length. */
    public final void writeUTF(String s) throws IOException {
        char[] chars = s.toCharArray();
        int n = kiv.util.Utils.sizeofJavaUtf8String(chars, 0, chars.length);
        if (n > 65535) {
            throw new UTFDataFormatException("encoded string too long: " + n + " bytes");
        }
        byte[] b = new byte[n + 2];
        b[0] = (byte) (n >>> 8);
        b[1] = (byte) n;
        kiv.util.Utils.encodeJavaUtf8String(chars, 0, chars.length, b, 2);
        write(b, 0, b.length);
    }

    public final int size() {
        return written;
    }
}
