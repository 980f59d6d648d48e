package kiv.util;

/**
 * A small unsigned arbitrary-precision integer, just enough for exact
 * decimal/binary conversion of floating-point numbers: multiply by small
 * numbers, shift, add, subtract and compare. Words are little-endian 32-bit
 * groups; size counts the significant ones.
 */
public final class Nat {

    private int[] words;
    private int size;

    private Nat(int capacity) {
        words = new int[capacity < 2 ? 2 : capacity];
    }

    public static Nat of(long value) {
        Nat n = new Nat(4);
        n.words[0] = (int) value;
        n.words[1] = (int) (value >>> 32);
        n.size = 2;
        n.trim();
        return n;
    }

    public Nat copy() {
        Nat n = new Nat(words.length);
        System.arraycopy(words, 0, n.words, 0, size);
        n.size = size;
        return n;
    }

    private void trim() {
        while (size > 0 && words[size - 1] == 0) {
            size--;
        }
    }

    private void ensure(int capacity) {
        if (capacity > words.length) {
            int[] w = new int[capacity + 8];
            System.arraycopy(words, 0, w, 0, size);
            words = w;
        }
    }

    public boolean isZero() {
        return size == 0;
    }

    /** this *= m for 0 <= m < 2^32 (given as a long). */
    public Nat mulSmall(long m) {
        long carry = 0;
        for (int i = 0; i < size; i++) {
            long p = (words[i] & 0xffffffffL) * m + carry;
            words[i] = (int) p;
            carry = p >>> 32;
        }
        if (carry != 0) {
            ensure(size + 1);
            words[size++] = (int) carry;
        }
        return this;
    }

    /** this *= 10^k for k >= 0. */
    public Nat mulPow10(int k) {
        while (k >= 9) {
            mulSmall(1000000000L);
            k -= 9;
        }
        long p = 1;
        while (k-- > 0) {
            p *= 10;
        }
        return p == 1 ? this : mulSmall(p);
    }

    /** this <<= bits for bits >= 0. */
    public Nat shiftLeft(int bits) {
        if (size == 0 || bits == 0) {
            return this;
        }
        int wordShift = bits >>> 5;
        int bitShift = bits & 31;
        ensure(size + wordShift + 1);
        int[] w = words;
        if (bitShift == 0) {
            for (int i = size - 1; i >= 0; i--) {
                w[i + wordShift] = w[i];
            }
        } else {
            w[size + wordShift] = w[size - 1] >>> (32 - bitShift);
            for (int i = size - 1; i > 0; i--) {
                w[i + wordShift] = (w[i] << bitShift) | (w[i - 1] >>> (32 - bitShift));
            }
            w[wordShift] = w[0] << bitShift;
        }
        for (int i = 0; i < wordShift; i++) {
            w[i] = 0;
        }
        size += wordShift + 1;
        trim();
        return this;
    }

    public Nat add(Nat other) {
        int n = Math.max(size, other.size);
        ensure(n + 1);
        long carry = 0;
        for (int i = 0; i < n; i++) {
            long a = i < size ? words[i] & 0xffffffffL : 0;
            long b = i < other.size ? other.words[i] & 0xffffffffL : 0;
            long s = a + b + carry;
            words[i] = (int) s;
            carry = s >>> 32;
        }
        size = n;
        if (carry != 0) {
            words[size++] = (int) carry;
        }
        return this;
    }

    /** this -= other; other must not be larger. */
    public Nat sub(Nat other) {
        long borrow = 0;
        for (int i = 0; i < size; i++) {
            long b = i < other.size ? other.words[i] & 0xffffffffL : 0;
            long d = (words[i] & 0xffffffffL) - b - borrow;
            words[i] = (int) d;
            borrow = d < 0 ? 1 : 0;
        }
        trim();
        return this;
    }

    public static int compare(Nat a, Nat b) {
        if (a.size != b.size) {
            return a.size < b.size ? -1 : 1;
        }
        for (int i = a.size - 1; i >= 0; i--) {
            int x = a.words[i] + Integer.MIN_VALUE;
            int y = b.words[i] + Integer.MIN_VALUE;
            if (x != y) {
                return x < y ? -1 : 1;
            }
        }
        return 0;
    }

    /** Compares a + b with c without changing any of them. */
    public static int compareSum(Nat a, Nat b, Nat c) {
        return compare(a.copy().add(b), c);
    }

    /**
     * Divides this by divisor when the quotient is known to be below 10
     * (one decimal digit); leaves the remainder in this.
     */
    public int divideDigit(Nat divisor) {
        int q = 0;
        while (compare(this, divisor) >= 0) {
            sub(divisor);
            q++;
        }
        return q;
    }
}
