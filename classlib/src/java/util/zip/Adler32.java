package java.util.zip;

/** The Adler-32 checksum of the zlib format, computed by zlib. */
public class Adler32 implements Checksum {

    private int value = 1;
    private final byte[] one = new byte[1];

    public Adler32() {
    }

    private static native int updateBytes(int value, byte[] b, int off, int len);

    public void update(int b) {
        one[0] = (byte) b;
        value = updateBytes(value, one, 0, 1);
    }

    public void update(byte[] b, int off, int len) {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        value = updateBytes(value, b, off, len);
    }

    public void update(byte[] b) {
        update(b, 0, b.length);
    }

    public long getValue() {
        return value & 0xffffffffL;
    }

    public void reset() {
        value = 1;
    }
}
