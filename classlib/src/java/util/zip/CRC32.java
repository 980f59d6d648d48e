package java.util.zip;

/** The CRC-32 of the zip and gzip formats, computed by zlib. */
public class CRC32 implements Checksum {

    private int value = 0;
    private final byte[] one = new byte[1];

    public CRC32() {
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
        value = 0;
    }
}
