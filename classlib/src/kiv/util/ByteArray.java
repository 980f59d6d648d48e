package kiv.util;

/** A growable byte buffer: data and the count of bytes in use (slots 0 and 1). */
public class ByteArray {

    public byte[] data;
    public int length;

    public ByteArray() {
        this(16);
    }

    public ByteArray(int capacity) {
        data = new byte[capacity];
    }

    public void ensureCapacity(int capacity) {
        if (data == null || data.length < capacity) {
            int size = data == null ? 0 : data.length;
            byte[] bigger = new byte[Math.max(capacity, size + Math.min(size + 1, 100000))];
            if (data != null) {
                System.arraycopy(data, 0, bigger, 0, length);
            }
            data = bigger;
        }
    }

    public void append(byte[] b, int off, int len) {
        ensureCapacity(length + len);
        System.arraycopy(b, off, data, length, len);
        length += len;
    }

    public void append(byte b) {
        ensureCapacity(length + 1);
        data[length++] = b;
    }

    public byte[] toBytes() {
        byte[] b = new byte[length];
        if (length > 0) {
            System.arraycopy(data, 0, b, 0, length);
        }
        return b;
    }
}
