package kiv.util;

/** A growable char buffer: data and the count of chars in use (slots 0 and 1). */
public class CharArray {

    public char[] data;
    public int length;

    public CharArray() {
        this(16);
    }

    public CharArray(int capacity) {
        data = new char[capacity];
    }

    public void ensureCapacity(int capacity) {
        if (data == null || data.length < capacity) {
            int size = data == null ? 0 : data.length;
            char[] bigger = new char[Math.max(capacity, size + Math.min(size + 1, 100000))];
            if (data != null) {
                System.arraycopy(data, 0, bigger, 0, length);
            }
            data = bigger;
        }
    }

    public void append(char c) {
        ensureCapacity(length + 1);
        data[length++] = c;
    }

    public void append(String s) {
        int n = s.length();
        ensureCapacity(length + n);
        s.getChars(0, n, data, length);
        length += n;
    }

    public String toString() {
        return data == null ? "" : new String(data, 0, length);
    }
}
