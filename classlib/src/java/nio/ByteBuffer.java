package java.nio;

/**
 * A buffer of bytes over an array, with big-endian (or, by order, little-
 * endian) access to the primitive types. Views made by slice, duplicate and
 * asReadOnlyBuffer share the bytes.
 */
public abstract class ByteBuffer extends Buffer implements Comparable<ByteBuffer> {

    final byte[] hb;
    final int offset;
    final boolean readOnly;
    boolean bigEndian = true;

    ByteBuffer(byte[] hb, int offset, int capacity, boolean readOnly) {
        super(capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static ByteBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException("capacity < 0: (" + capacity + " < 0)");
        }
        return new HeapByteBuffer(new byte[capacity], 0, capacity, false);
    }

    public static ByteBuffer allocateDirect(int capacity) {
        return allocate(capacity);
    }

    public static ByteBuffer wrap(byte[] array, int offset, int length) {
        if (offset < 0 || length < 0 || offset > array.length - length) {
            throw new IndexOutOfBoundsException();
        }
        ByteBuffer b = new HeapByteBuffer(array, 0, array.length, false);
        b.limit(offset + length);
        b.position(offset);
        return b;
    }

    public static ByteBuffer wrap(byte[] array) {
        return new HeapByteBuffer(array, 0, array.length, false);
    }

    private void writable() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
    }

    public ByteBuffer slice() {
        ByteBuffer b = new HeapByteBuffer(hb, offset + position(), remaining(), readOnly);
        return b;
    }

    public ByteBuffer duplicate() {
        ByteBuffer b = new HeapByteBuffer(hb, offset, capacity(), readOnly);
        b.limit(limit());
        b.position(position());
        b.bigEndian = bigEndian;
        return b;
    }

    public ByteBuffer asReadOnlyBuffer() {
        ByteBuffer b = new HeapByteBuffer(hb, offset, capacity(), true);
        b.limit(limit());
        b.position(position());
        b.bigEndian = bigEndian;
        return b;
    }

    public byte get() {
        return hb[offset + nextIndex(1, false)];
    }

    public byte get(int index) {
        return hb[offset + checkIndex(index, 1)];
    }

    public ByteBuffer get(byte[] dst, int off, int length) {
        if (off < 0 || length < 0 || off > dst.length - length) {
            throw new IndexOutOfBoundsException();
        }
        if (length > remaining()) {
            throw new BufferUnderflowException();
        }
        System.arraycopy(hb, offset + nextIndex(length, false), dst, off, length);
        return this;
    }

    public ByteBuffer get(byte[] dst) {
        return get(dst, 0, dst.length);
    }

    public ByteBuffer put(byte b) {
        writable();
        hb[offset + nextIndex(1, true)] = b;
        return this;
    }

    public ByteBuffer put(int index, byte b) {
        writable();
        hb[offset + checkIndex(index, 1)] = b;
        return this;
    }

    public ByteBuffer put(byte[] src, int off, int length) {
        writable();
        if (off < 0 || length < 0 || off > src.length - length) {
            throw new IndexOutOfBoundsException();
        }
        if (length > remaining()) {
            throw new BufferOverflowException();
        }
        System.arraycopy(src, off, hb, offset + nextIndex(length, true), length);
        return this;
    }

    public final ByteBuffer put(byte[] src) {
        return put(src, 0, src.length);
    }

    public ByteBuffer put(ByteBuffer src) {
        if (src == this) {
            throw new IllegalArgumentException("The source buffer is this buffer");
        }
        writable();
        int n = src.remaining();
        if (n > remaining()) {
            throw new BufferOverflowException();
        }
        byte[] tmp = new byte[n];
        src.get(tmp);
        return put(tmp);
    }

    public ByteBuffer compact() {
        writable();
        int n = remaining();
        System.arraycopy(hb, offset + position(), hb, offset, n);
        position(n);
        limit(capacity());
        discardMark();
        return this;
    }

    public final boolean hasArray() {
        return !readOnly;
    }

    public final byte[] array() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return hb;
    }

    public final int arrayOffset() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
        return offset;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    public final ByteOrder order() {
        return bigEndian ? ByteOrder.BIG_ENDIAN : ByteOrder.LITTLE_ENDIAN;
    }

    public final ByteBuffer order(ByteOrder bo) {
        bigEndian = bo == ByteOrder.BIG_ENDIAN;
        return this;
    }

    // n bytes at absolute index i as a number, in this buffer's order.
    private long load(int i, int n) {
        long v = 0;
        for (int k = 0; k < n; k++) {
            int b = hb[offset + i + (bigEndian ? k : n - 1 - k)] & 0xff;
            v = (v << 8) | b;
        }
        return v;
    }

    private void store(int i, int n, long v) {
        writable();
        for (int k = n - 1; k >= 0; k--) {
            hb[offset + i + (bigEndian ? k : n - 1 - k)] = (byte) v;
            v >>= 8;
        }
    }

    public char getChar() {
        return (char) load(nextIndex(2, false), 2);
    }

    public char getChar(int index) {
        return (char) load(checkIndex(index, 2), 2);
    }

    public ByteBuffer putChar(char value) {
        writable();
        store(nextIndex(2, true), 2, value);
        return this;
    }

    public ByteBuffer putChar(int index, char value) {
        store(checkIndex(index, 2), 2, value);
        return this;
    }

    public short getShort() {
        return (short) load(nextIndex(2, false), 2);
    }

    public short getShort(int index) {
        return (short) load(checkIndex(index, 2), 2);
    }

    public ByteBuffer putShort(short value) {
        writable();
        store(nextIndex(2, true), 2, value);
        return this;
    }

    public ByteBuffer putShort(int index, short value) {
        store(checkIndex(index, 2), 2, value);
        return this;
    }

    public int getInt() {
        return (int) load(nextIndex(4, false), 4);
    }

    public int getInt(int index) {
        return (int) load(checkIndex(index, 4), 4);
    }

    public ByteBuffer putInt(int value) {
        writable();
        store(nextIndex(4, true), 4, value);
        return this;
    }

    public ByteBuffer putInt(int index, int value) {
        store(checkIndex(index, 4), 4, value);
        return this;
    }

    public long getLong() {
        return load(nextIndex(8, false), 8);
    }

    public long getLong(int index) {
        return load(checkIndex(index, 8), 8);
    }

    public ByteBuffer putLong(long value) {
        writable();
        store(nextIndex(8, true), 8, value);
        return this;
    }

    public ByteBuffer putLong(int index, long value) {
        store(checkIndex(index, 8), 8, value);
        return this;
    }

    public float getFloat() {
        return Float.intBitsToFloat(getInt());
    }

    public float getFloat(int index) {
        return Float.intBitsToFloat(getInt(index));
    }

    public ByteBuffer putFloat(float value) {
        return putInt(Float.floatToRawIntBits(value));
    }

    public ByteBuffer putFloat(int index, float value) {
        return putInt(index, Float.floatToRawIntBits(value));
    }

    public double getDouble() {
        return Double.longBitsToDouble(getLong());
    }

    public double getDouble(int index) {
        return Double.longBitsToDouble(getLong(index));
    }

    public ByteBuffer putDouble(double value) {
        return putLong(Double.doubleToRawLongBits(value));
    }

    public ByteBuffer putDouble(int index, double value) {
        return putLong(index, Double.doubleToRawLongBits(value));
    }

    public ByteBuffer position(int newPosition) {
        super.position(newPosition);
        return this;
    }

    public ByteBuffer limit(int newLimit) {
        super.limit(newLimit);
        return this;
    }

    public ByteBuffer mark() {
        super.mark();
        return this;
    }

    public ByteBuffer reset() {
        super.reset();
        return this;
    }

    public ByteBuffer clear() {
        super.clear();
        return this;
    }

    public ByteBuffer flip() {
        super.flip();
        return this;
    }

    public ByteBuffer rewind() {
        super.rewind();
        return this;
    }

    public int hashCode() {
        int h = 1;
        for (int i = limit() - 1; i >= position(); i--) {
            h = 31 * h + get(i);
        }
        return h;
    }

    public boolean equals(Object ob) {
        if (!(ob instanceof ByteBuffer)) {
            return false;
        }
        return compareTo((ByteBuffer) ob) == 0 && remaining() == ((ByteBuffer) ob).remaining();
    }

    public int compareTo(ByteBuffer that) {
        int n = Math.min(remaining(), that.remaining());
        for (int i = 0; i < n; i++) {
            int c = Byte.compare(get(position() + i), that.get(that.position() + i));
            if (c != 0) {
                return c;
            }
        }
        return remaining() - that.remaining();
    }

    public String toString() {
        return getClass().getName() + "[pos=" + position() + " lim=" + limit() + " cap=" + capacity() + "]";
    }
}
