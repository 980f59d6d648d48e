package java.nio;

/**
 * A buffer of chars over an array. As a CharSequence it holds the chars
 * between its position and its limit. A buffer wrapping a CharSequence is
 * read-only.
 */
public abstract class CharBuffer extends Buffer implements Comparable<CharBuffer>, Appendable, CharSequence, Readable {

    final char[] hb;
    final int offset;
    final boolean readOnly;

    CharBuffer(char[] hb, int offset, int capacity, boolean readOnly) {
        super(capacity);
        this.hb = hb;
        this.offset = offset;
        this.readOnly = readOnly;
    }

    public static CharBuffer allocate(int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException("capacity < 0: (" + capacity + " < 0)");
        }
        return new HeapCharBuffer(new char[capacity], 0, capacity, false);
    }

    public static CharBuffer wrap(char[] array, int offset, int length) {
        if (offset < 0 || length < 0 || offset > array.length - length) {
            throw new IndexOutOfBoundsException();
        }
        CharBuffer b = new HeapCharBuffer(array, 0, array.length, false);
        b.limit(offset + length);
        b.position(offset);
        return b;
    }

    public static CharBuffer wrap(char[] array) {
        return new HeapCharBuffer(array, 0, array.length, false);
    }

    public static CharBuffer wrap(CharSequence csq, int start, int end) {
        if (start < 0 || end > csq.length() || start > end) {
            throw new IndexOutOfBoundsException();
        }
        char[] chars = csq.toString().toCharArray();
        CharBuffer b = new HeapCharBuffer(chars, 0, chars.length, true);
        b.limit(end);
        b.position(start);
        return b;
    }

    public static CharBuffer wrap(CharSequence csq) {
        return wrap(csq, 0, csq.length());
    }

    private void writable() {
        if (readOnly) {
            throw new ReadOnlyBufferException();
        }
    }

    public CharBuffer slice() {
        return new HeapCharBuffer(hb, offset + position(), remaining(), readOnly);
    }

    public CharBuffer duplicate() {
        CharBuffer b = new HeapCharBuffer(hb, offset, capacity(), readOnly);
        b.limit(limit());
        b.position(position());
        return b;
    }

    public CharBuffer asReadOnlyBuffer() {
        CharBuffer b = new HeapCharBuffer(hb, offset, capacity(), true);
        b.limit(limit());
        b.position(position());
        return b;
    }

    public char get() {
        return hb[offset + nextIndex(1, false)];
    }

    public char get(int index) {
        return hb[offset + checkIndex(index, 1)];
    }

    public CharBuffer get(char[] dst, int off, int length) {
        if (off < 0 || length < 0 || off > dst.length - length) {
            throw new IndexOutOfBoundsException();
        }
        if (length > remaining()) {
            throw new BufferUnderflowException();
        }
        System.arraycopy(hb, offset + nextIndex(length, false), dst, off, length);
        return this;
    }

    public CharBuffer get(char[] dst) {
        return get(dst, 0, dst.length);
    }

    public CharBuffer put(char c) {
        writable();
        hb[offset + nextIndex(1, true)] = c;
        return this;
    }

    public CharBuffer put(int index, char c) {
        writable();
        hb[offset + checkIndex(index, 1)] = c;
        return this;
    }

    public CharBuffer put(char[] src, int off, int length) {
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

    public final CharBuffer put(char[] src) {
        return put(src, 0, src.length);
    }

    public CharBuffer put(String src, int start, int end) {
        char[] c = src.substring(start, end).toCharArray();
        return put(c, 0, c.length);
    }

    public final CharBuffer put(String src) {
        return put(src, 0, src.length());
    }

    public CharBuffer put(CharBuffer src) {
        if (src == this) {
            throw new IllegalArgumentException("The source buffer is this buffer");
        }
        char[] tmp = new char[src.remaining()];
        if (tmp.length > remaining()) {
            throw new BufferOverflowException();
        }
        src.get(tmp);
        return put(tmp);
    }

    public CharBuffer compact() {
        writable();
        int n = remaining();
        System.arraycopy(hb, offset + position(), hb, offset, n);
        position(n);
        limit(capacity());
        discardMark();
        return this;
    }

    public int read(CharBuffer target) throws java.io.IOException {
        int n = Math.min(remaining(), target.remaining());
        if (remaining() == 0) {
            return -1;
        }
        for (int i = 0; i < n; i++) {
            target.put(get());
        }
        return n;
    }

    public final boolean hasArray() {
        return !readOnly;
    }

    public final char[] array() {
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

    public ByteOrder order() {
        return ByteOrder.nativeOrder();
    }

    public final int length() {
        return remaining();
    }

    public final char charAt(int index) {
        if (index < 0 || index >= remaining()) {
            throw new IndexOutOfBoundsException();
        }
        return hb[offset + position() + index];
    }

    public CharBuffer subSequence(int start, int end) {
        if (start < 0 || end > remaining() || start > end) {
            throw new IndexOutOfBoundsException();
        }
        CharBuffer b = new HeapCharBuffer(hb, offset, capacity(), readOnly);
        b.limit(position() + end);
        b.position(position() + start);
        return b;
    }

    public String toString() {
        return new String(hb, offset + position(), remaining());
    }

    public CharBuffer append(CharSequence csq) {
        return put(csq == null ? "null" : csq.toString());
    }

    public CharBuffer append(CharSequence csq, int start, int end) {
        CharSequence s = csq == null ? "null" : csq;
        return put(s.subSequence(start, end).toString());
    }

    public CharBuffer append(char c) {
        return put(c);
    }

    public CharBuffer position(int newPosition) {
        super.position(newPosition);
        return this;
    }

    public CharBuffer limit(int newLimit) {
        super.limit(newLimit);
        return this;
    }

    public CharBuffer mark() {
        super.mark();
        return this;
    }

    public CharBuffer reset() {
        super.reset();
        return this;
    }

    public CharBuffer clear() {
        super.clear();
        return this;
    }

    public CharBuffer flip() {
        super.flip();
        return this;
    }

    public CharBuffer rewind() {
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
        return ob instanceof CharBuffer && compareTo((CharBuffer) ob) == 0;
    }

    public int compareTo(CharBuffer that) {
        int n = Math.min(remaining(), that.remaining());
        for (int i = 0; i < n; i++) {
            int c = Character.compare(get(position() + i), that.get(that.position() + i));
            if (c != 0) {
                return c;
            }
        }
        return remaining() - that.remaining();
    }
}
