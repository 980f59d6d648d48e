package kiv.util;

/** A growable int buffer: data, count in use, growth step (<= 0: double). */
public class IntArray {

    public int[] data;
    public int length;
    public int growSize;

    public IntArray() {
        this(16);
    }

    public IntArray(int capacity) {
        data = new int[capacity];
    }

    /** The first index below length holding value, or -1. */
    public native int nativeIndexOf(int value);

    public void append(int value) {
        if (data == null || length == data.length) {
            int size = data == null ? 0 : data.length;
            int step = growSize > 0 ? growSize : size + 1;
            int[] bigger = new int[size + Math.min(step, 100000)];
            if (data != null) {
                System.arraycopy(data, 0, bigger, 0, length);
            }
            data = bigger;
        }
        data[length++] = value;
    }

    public int indexOf(int value) {
        for (int i = 0; i < length; i++) {
            if (data[i] == value) {
                return i;
            }
        }
        return -1;
    }
}
