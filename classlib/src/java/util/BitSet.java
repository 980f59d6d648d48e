package java.util;

/** A growable vector of bits in 64-bit words. */
public class BitSet implements Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 7997698588986878753L;

    // Streams carry the words as "bits": all of them while the set keeps the
    // size it was made with, else up to the last word with a bit set.
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("bits", long[].class)};

    private long[] words;
    // Made with a size and never grown since.
    private transient boolean sizeIsSticky;

    public BitSet() {
        words = new long[1];
    }

    public BitSet(int nbits) {
        if (nbits < 0) {
            throw new NegativeArraySizeException("nbits < 0: " + nbits);
        }
        words = new long[Math.max(1, (nbits + 63) >>> 6)];
        sizeIsSticky = true;
    }

    private void ensure(int wordIndex) {
        if (wordIndex >= words.length) {
            words = Arrays.copyOf(words, Math.max(words.length * 2, wordIndex + 1));
            sizeIsSticky = false;
        }
    }

    private static void checkIndex(int bitIndex) {
        if (bitIndex < 0) {
            throw new IndexOutOfBoundsException("bitIndex < 0: " + bitIndex);
        }
    }

    public void set(int bitIndex) {
        checkIndex(bitIndex);
        ensure(bitIndex >>> 6);
        words[bitIndex >>> 6] |= 1L << bitIndex;
    }

    public void set(int bitIndex, boolean value) {
        if (value) {
            set(bitIndex);
        } else {
            clear(bitIndex);
        }
    }

    public void set(int fromIndex, int toIndex) {
        for (int i = fromIndex; i < toIndex; i++) {
            set(i);
        }
    }

    public void clear(int bitIndex) {
        checkIndex(bitIndex);
        if ((bitIndex >>> 6) < words.length) {
            words[bitIndex >>> 6] &= ~(1L << bitIndex);
        }
    }

    public void clear() {
        Arrays.fill(words, 0L);
    }

    public void flip(int bitIndex) {
        checkIndex(bitIndex);
        ensure(bitIndex >>> 6);
        words[bitIndex >>> 6] ^= 1L << bitIndex;
    }

    public boolean get(int bitIndex) {
        checkIndex(bitIndex);
        int w = bitIndex >>> 6;
        return w < words.length && (words[w] & (1L << bitIndex)) != 0;
    }

    public int nextSetBit(int fromIndex) {
        checkIndex(fromIndex);
        for (int i = fromIndex; i < words.length * 64; i++) {
            if (get(i)) {
                return i;
            }
        }
        return -1;
    }

    public int nextClearBit(int fromIndex) {
        checkIndex(fromIndex);
        int i = fromIndex;
        while (get(i)) {
            i++;
        }
        return i;
    }

    public int cardinality() {
        int n = 0;
        for (int i = 0; i < words.length; i++) {
            n += Long.bitCount(words[i]);
        }
        return n;
    }

    public int length() {
        for (int w = words.length - 1; w >= 0; w--) {
            if (words[w] != 0) {
                return w * 64 + 64 - Long.numberOfLeadingZeros(words[w]);
            }
        }
        return 0;
    }

    public int size() {
        return words.length * 64;
    }

    public boolean isEmpty() {
        return length() == 0;
    }

    public void and(BitSet set) {
        for (int i = 0; i < words.length; i++) {
            words[i] &= i < set.words.length ? set.words[i] : 0;
        }
    }

    public void or(BitSet set) {
        ensure(set.words.length - 1);
        for (int i = 0; i < set.words.length; i++) {
            words[i] |= set.words[i];
        }
    }

    public void xor(BitSet set) {
        ensure(set.words.length - 1);
        for (int i = 0; i < set.words.length; i++) {
            words[i] ^= set.words[i];
        }
    }

    public void andNot(BitSet set) {
        for (int i = 0; i < Math.min(words.length, set.words.length); i++) {
            words[i] &= ~set.words[i];
        }
    }

    public boolean intersects(BitSet set) {
        for (int i = 0; i < Math.min(words.length, set.words.length); i++) {
            if ((words[i] & set.words[i]) != 0) {
                return true;
            }
        }
        return false;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof BitSet)) {
            return false;
        }
        BitSet other = (BitSet) obj;
        int n = Math.max(words.length, other.words.length);
        for (int i = 0; i < n; i++) {
            long a = i < words.length ? words[i] : 0;
            long b = i < other.words.length ? other.words[i] : 0;
            if (a != b) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        long h = 1234;
        int used = (length() + 63) >>> 6;
        for (int i = used; --i >= 0;) {
            h ^= words[i] * (i + 1);
        }
        return (int) ((h >> 32) ^ h);
    }

    public Object clone() {
        BitSet copy = new BitSet();
        copy.words = words.clone();
        return copy;
    }

    public String toString() {
        StringBuilder sb = new StringBuilder("{");
        boolean first = true;
        for (int i = nextSetBit(0); i >= 0; i = nextSetBit(i + 1)) {
            if (!first) {
                sb.append(", ");
            }
            sb.append(i);
            first = false;
        }
        return sb.append('}').toString();
    }

    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        long[] bits = words;
        if (!sizeIsSticky) {
            int n = words.length;
            while (n > 0 && words[n - 1] == 0) {
                n--;
            }
            bits = Arrays.copyOf(words, n);
        }
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("bits", bits);
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        Object bits = in.readFields().get("bits", null);
        if (!(bits instanceof long[])) {
            throw new java.io.StreamCorruptedException("BitSet: no bits");
        }
        long[] read = (long[]) bits;
        words = read.length == 0 ? new long[1] : read;
        sizeIsSticky = read.length > 0 && read[read.length - 1] == 0;
    }
}
