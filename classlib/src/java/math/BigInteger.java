package java.math;

import java.util.Random;
import kiv.math.MPN;

/**
 * Arbitrary-precision integers: a sign and a magnitude of 32-bit words,
 * least significant first, without leading zero words (zero has none).
 * Multiplication, long division, modular exponentiation and the prime test
 * run through kiv.math, natively where the VM has the natives; additions,
 * shifts and bit operations stay here.
 */
public class BigInteger extends Number implements Comparable<BigInteger> {
    private static final long serialVersionUID = -8287574255936472291L;

    // The stream form: sign and big-endian magnitude, plus four cached
    // figures older readers expect, written as "not computed".
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("signum", Integer.TYPE),
        new java.io.ObjectStreamField("magnitude", byte[].class),
        new java.io.ObjectStreamField("bitCount", Integer.TYPE),
        new java.io.ObjectStreamField("bitLength", Integer.TYPE),
        new java.io.ObjectStreamField("firstNonzeroByteNum", Integer.TYPE),
        new java.io.ObjectStreamField("lowestSetBit", Integer.TYPE)};

    // Not final only so that reading from a stream can set them.
    private int signum;
    private int[] mag;

    public static final BigInteger ZERO = new BigInteger(0, new int[0]);
    public static final BigInteger ONE = valueOf(1);
    public static final BigInteger TWO = valueOf(2);
    public static final BigInteger TEN = valueOf(10);

    private BigInteger(int signum, int[] mag) {
        int n = mag.length;
        while (n > 0 && mag[n - 1] == 0) {
            n--;
        }
        if (n != mag.length) {
            int[] trimmed = new int[n];
            System.arraycopy(mag, 0, trimmed, 0, n);
            mag = trimmed;
        }
        this.mag = mag;
        this.signum = n == 0 ? 0 : signum;
    }

    public BigInteger(String val) {
        this(val, 10);
    }

    public BigInteger(String val, int radix) {
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            throw new NumberFormatException("Radix out of range");
        }
        int n = val.length();
        int i = 0;
        int sign = 1;
        int minus = val.lastIndexOf('-');
        int plus = val.lastIndexOf('+');
        if (minus > 0 || plus > 0 || (minus == 0 && plus >= 0)) {
            throw new NumberFormatException("Illegal embedded sign character");
        }
        if (n > 0 && (val.charAt(0) == '-' || val.charAt(0) == '+')) {
            sign = val.charAt(0) == '-' ? -1 : 1;
            i = 1;
        }
        if (i >= n) {
            throw new NumberFormatException(n == 0 ? "Zero length BigInteger" : "Zero length BigInteger");
        }
        // Digits are taken in chunks whose value fits in one word, each
        // chunk multiplied into the magnitude in place.
        int[] m = new int[(int) ((n - i) * LOG2_RADIX[radix] / 32) + 2];
        int[] spare = new int[m.length];
        int[] scaleBy = new int[1];
        int used = 0;
        while (i < n) {
            int chunk = 0;
            int scale = 1;
            for (int k = 0; k < CHUNK_DIGITS[radix] && i < n; k++, i++) {
                int d = Character.digit(val.charAt(i), radix);
                if (d < 0) {
                    throw new NumberFormatException("For input string: \"" + val + "\""
                            + (radix == 10 ? "" : " under radix " + radix));
                }
                chunk = chunk * radix + d;
                scale *= radix;
            }
            // m = m * scale + chunk: the product by the word multiplication
            // into the spare array, then the chunk added with its carry.
            if (used > 0) {
                scaleBy[0] = scale;
                MPN.mul(spare, m, used, scaleBy, 1);
                int[] t = m;
                m = spare;
                spare = t;
                if (m[used] != 0) {
                    used++;
                }
            }
            long carry = chunk & 0xffffffffL;
            for (int k = 0; carry != 0; k++) {
                long sum = (k < used ? m[k] & 0xffffffffL : 0) + carry;
                m[k] = (int) sum;
                carry = sum >>> 32;
                if (k == used) {
                    used++;
                }
            }
        }
        BigInteger b = new BigInteger(sign, m);
        this.mag = b.mag;
        this.signum = b.signum;
    }

    /**
     * A uniform value in [0, 2^numBits): numBits rounded up to whole bytes
     * drawn by rnd.nextBytes, most significant byte first, with the excess
     * high bits cleared, so a seeded Random gives the same numbers as Java.
     */
    public BigInteger(int numBits, Random rnd) {
        if (numBits < 0) {
            throw new IllegalArgumentException("numBits must be non-negative");
        }
        byte[] bytes = new byte[(int) (((long) numBits + 7) / 8)];
        if (bytes.length > 0) {
            rnd.nextBytes(bytes);
            int excess = 8 * bytes.length - numBits;
            bytes[0] &= (byte) ((1 << (8 - excess)) - 1);
        }
        BigInteger b = new BigInteger(1, bytes);
        this.mag = b.mag;
        this.signum = b.signum;
    }

    /** Two's-complement big-endian bytes, as produced by toByteArray. */
    public BigInteger(byte[] val) {
        this(val, 0, val.length);
    }

    public BigInteger(byte[] val, int off, int len) {
        if (len == 0) {
            throw new NumberFormatException("Zero length BigInteger");
        }
        if (off < 0 || len < 0 || off + len > val.length || off + len < 0) {
            throw new IndexOutOfBoundsException();
        }
        int[] w = new int[(len + 3) / 4];
        boolean negative = val[off] < 0;
        for (int i = 0; i < w.length * 4; i++) {
            // Byte i counted from the least significant end; beyond the
            // input the sign extends.
            int b = i < len ? val[off + len - 1 - i] & 0xff : (negative ? 0xff : 0);
            w[i >>> 2] |= b << ((i & 3) * 8);
        }
        BigInteger b = fromTwos(w);
        this.mag = b.mag;
        this.signum = b.signum;
    }

    /** Sign and big-endian unsigned magnitude. */
    public BigInteger(int signum, byte[] magnitude) {
        this(signum, magnitude, 0, magnitude.length);
    }

    public BigInteger(int signum, byte[] magnitude, int off, int len) {
        if (signum < -1 || signum > 1) {
            throw new NumberFormatException("Invalid signum value");
        }
        if (off < 0 || len < 0 || off + len > magnitude.length || off + len < 0) {
            throw new IndexOutOfBoundsException();
        }
        int[] w = new int[(len + 3) / 4];
        for (int i = 0; i < len; i++) {
            w[i >>> 2] |= (magnitude[off + len - 1 - i] & 0xff) << ((i & 3) * 8);
        }
        BigInteger b = new BigInteger(1, w);
        if (signum == 0 && b.signum != 0) {
            throw new NumberFormatException("signum-magnitude mismatch");
        }
        this.mag = b.mag;
        this.signum = b.signum == 0 ? 0 : signum;
    }

    public static BigInteger valueOf(long val) {
        if (val == 0) {
            return ZERO;
        }
        long abs = val < 0 ? -val : val;
        // MIN_VALUE stays negative as a long but is 2^63 as unsigned.
        return new BigInteger(val < 0 ? -1 : 1, new int[] {(int) abs, (int) (abs >>> 32)});
    }

    // ------------------------------------------------------ magnitude helpers

    /** Digits per chunk: the most digits of a radix whose value fits in 31 bits. */
    private static final int[] CHUNK_DIGITS = new int[37];
    /** A little above log2 of each radix, to size parsed magnitudes. */
    private static final double[] LOG2_RADIX = new double[37];

    static {
        for (int r = 2; r <= 36; r++) {
            int digits = 1;
            long v = r;
            while (v * r < 0x7fffffffL) {
                v *= r;
                digits++;
            }
            CHUNK_DIGITS[r] = digits;
            LOG2_RADIX[r] = Math.log(r) / Math.log(2) + 1e-9;
        }
    }

    private static int compareMag(int[] a, int[] b) {
        if (a.length != b.length) {
            return a.length < b.length ? -1 : 1;
        }
        for (int i = a.length - 1; i >= 0; i--) {
            if (a[i] != b[i]) {
                return (a[i] & 0xffffffffL) < (b[i] & 0xffffffffL) ? -1 : 1;
            }
        }
        return 0;
    }

    private static int[] addMag(int[] a, int[] b) {
        if (a.length < b.length) {
            int[] t = a;
            a = b;
            b = t;
        }
        // The sum usually has a's length; a carry out of the top is rare.
        int[] r = new int[a.length];
        long carry = 0;
        int i = 0;
        for (; i < b.length; i++) {
            long s = (a[i] & 0xffffffffL) + (b[i] & 0xffffffffL) + carry;
            r[i] = (int) s;
            carry = s >>> 32;
        }
        for (; i < a.length && carry != 0; i++) {
            int w = a[i] + 1;
            r[i] = w;
            carry = w == 0 ? 1 : 0;
        }
        if (i < a.length) {
            System.arraycopy(a, i, r, i, a.length - i);
        }
        if (carry != 0) {
            int[] grown = new int[a.length + 1];
            System.arraycopy(r, 0, grown, 0, a.length);
            grown[a.length] = 1;
            return grown;
        }
        return r;
    }

    /** a - b for |a| >= |b|. */
    private static int[] subMag(int[] a, int[] b) {
        int[] r = new int[a.length];
        long borrow = 0;
        int i = 0;
        for (; i < b.length; i++) {
            long d = (a[i] & 0xffffffffL) - (b[i] & 0xffffffffL) - borrow;
            r[i] = (int) d;
            borrow = (d >>> 32) & 1;
        }
        for (; i < a.length && borrow != 0; i++) {
            r[i] = a[i] - 1;
            borrow = a[i] == 0 ? 1 : 0;
        }
        if (i < a.length) {
            System.arraycopy(a, i, r, i, a.length - i);
        }
        return r;
    }

    private static int[] mulMag(int[] a, int[] b) {
        int[] r = new int[a.length + b.length];
        if (a.length >= b.length) {
            MPN.mul(r, a, a.length, b, b.length);
        } else {
            MPN.mul(r, b, b.length, a, a.length);
        }
        return r;
    }

    private static int bitLength(int[] m) {
        int n = m.length;
        while (n > 0 && m[n - 1] == 0) {
            n--;
        }
        return n == 0 ? 0 : (n - 1) * 32 + (32 - Integer.numberOfLeadingZeros(m[n - 1]));
    }

    private static int[] shiftLeftMag(int[] m, int bits) {
        int words = bits >>> 5;
        int shift = bits & 31;
        int n = m.length;
        if (shift == 0 || n == 0) {
            int[] r = new int[n + words];
            System.arraycopy(m, 0, r, words, n);
            return r;
        }
        // The bit shift is a product with 2^shift (one more word, maybe 0).
        int[] r = new int[n + words + 1];
        if (words == 0) {
            MPN.mul(r, m, n, new int[] {1 << shift}, 1);
        } else {
            int[] p = new int[n + 1];
            MPN.mul(p, m, n, new int[] {1 << shift}, 1);
            System.arraycopy(p, 0, r, words, n + 1);
        }
        return r;
    }

    private static int[] shiftRightMag(int[] m, int bits) {
        int words = bits >>> 5;
        int shift = bits & 31;
        if (words >= m.length) {
            return new int[0];
        }
        int[] r = new int[m.length - words];
        for (int i = 0; i < r.length; i++) {
            long lo = m[i + words] & 0xffffffffL;
            long hi = i + words + 1 < m.length ? m[i + words + 1] & 0xffffffffL : 0;
            r[i] = (int) (((hi << 32) | lo) >>> shift);
        }
        return r;
    }

    /** Quotient and remainder magnitudes of a / b (b not zero). */
    private static int[][] divMag(int[] a, int[] b) {
        if (compareMag(a, b) < 0) {
            return new int[][] {new int[0], a};
        }
        int nx = a.length;
        int ny = b.length;
        // Shift both so that the divisor's top bit is set; what leaves the
        // dividend's top word goes to the spare word zds[nx]. The shifts are
        // products with 2^shift, done by the word multiplication.
        int shift = Integer.numberOfLeadingZeros(b[ny - 1]);
        int[] y;
        int[] zds = new int[nx + 1];
        if (shift == 0) {
            y = b;
            System.arraycopy(a, 0, zds, 0, nx);
        } else {
            int[] factor = {1 << shift};
            y = new int[ny + 1];
            MPN.mul(y, b, ny, factor, 1);
            MPN.mul(zds, a, nx, factor, 1);
        }
        MPN.divide(zds, nx, y, ny);
        int[] q = new int[nx + 1 - ny];
        System.arraycopy(zds, ny, q, 0, q.length);
        int[] r = new int[ny];
        if (shift == 0) {
            System.arraycopy(zds, 0, r, 0, ny);
        } else {
            // r·2^shift times 2^(32-shift) is r one word up.
            int[] up = new int[ny + 1];
            MPN.mul(up, zds, ny, new int[] {1 << (32 - shift)}, 1);
            System.arraycopy(up, 1, r, 0, ny);
        }
        return new int[][] {q, r};
    }


    // ------------------------------------------------------------ arithmetic

    public BigInteger add(BigInteger val) {
        if (val.signum == 0) {
            return this;
        }
        if (signum == 0) {
            return val;
        }
        if (signum == val.signum) {
            return new BigInteger(signum, addMag(mag, val.mag));
        }
        int c = compareMag(mag, val.mag);
        if (c == 0) {
            return ZERO;
        }
        return c > 0 ? new BigInteger(signum, subMag(mag, val.mag)) : new BigInteger(val.signum, subMag(val.mag, mag));
    }

    public BigInteger subtract(BigInteger val) {
        return add(val.negate());
    }

    public BigInteger multiply(BigInteger val) {
        if (signum == 0 || val.signum == 0) {
            return ZERO;
        }
        return new BigInteger(signum * val.signum, mulMag(mag, val.mag));
    }

    /** The quotient truncated toward zero. */
    public BigInteger divide(BigInteger val) {
        return divideAndRemainder(val)[0];
    }

    /** The remainder with the sign of this, so that q * val + r == this. */
    public BigInteger remainder(BigInteger val) {
        return divideAndRemainder(val)[1];
    }

    public BigInteger[] divideAndRemainder(BigInteger val) {
        if (val.signum == 0) {
            throw new ArithmeticException("BigInteger divide by zero");
        }
        int[][] qr = divMag(mag, val.mag);
        return new BigInteger[] {new BigInteger(signum * val.signum, qr[0]), new BigInteger(signum, qr[1])};
    }

    /** The non-negative remainder modulo m. */
    public BigInteger mod(BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger r = remainder(m);
        return r.signum < 0 ? r.add(m) : r;
    }

    public BigInteger pow(int exponent) {
        if (exponent < 0) {
            throw new ArithmeticException("Negative exponent");
        }
        BigInteger result = ONE;
        BigInteger base = this;
        while (exponent > 0) {
            if ((exponent & 1) != 0) {
                result = result.multiply(base);
            }
            exponent >>>= 1;
            if (exponent > 0) {
                base = base.multiply(base);
            }
        }
        return result;
    }

    public BigInteger modPow(BigInteger exponent, BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        if (exponent.signum < 0) {
            return modInverse(m).modPow(exponent.negate(), m);
        }
        if (m.equals(ONE)) {
            return ZERO;
        }
        // The base is reduced first, so every step stays in [0, m).
        MPN base = mod(m).toMPN();
        base.modPow(exponent.toMPN(), m.toMPN());
        int[] w = new int[base.length];
        System.arraycopy(base.words, 0, w, 0, base.length);
        return new BigInteger(1, w);
    }

    public BigInteger modInverse(BigInteger m) {
        if (m.signum <= 0) {
            throw new ArithmeticException("BigInteger: modulus not positive");
        }
        BigInteger a = mod(m);
        BigInteger b = m;
        BigInteger x0 = ONE;
        BigInteger x1 = ZERO;
        while (b.signum != 0) {
            BigInteger[] qr = a.divideAndRemainder(b);
            BigInteger t = x0.subtract(qr[0].multiply(x1));
            x0 = x1;
            x1 = t;
            a = b;
            b = qr[1];
        }
        if (!a.equals(ONE)) {
            throw new ArithmeticException("BigInteger not invertible.");
        }
        return x0.mod(m);
    }

    public BigInteger gcd(BigInteger val) {
        BigInteger a = abs();
        BigInteger b = val.abs();
        while (b.signum != 0) {
            BigInteger t = a.remainder(b);
            a = b;
            b = t;
        }
        return a;
    }

    public BigInteger negate() {
        return signum == 0 ? this : new BigInteger(-signum, mag);
    }

    public BigInteger abs() {
        return signum < 0 ? negate() : this;
    }

    public int signum() {
        return signum;
    }

    public BigInteger min(BigInteger val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigInteger max(BigInteger val) {
        return compareTo(val) >= 0 ? this : val;
    }

    public BigInteger shiftLeft(int n) {
        if (n < 0) {
            return shiftRight(-n);
        }
        return signum == 0 ? this : new BigInteger(signum, shiftLeftMag(mag, n));
    }

    /** Division by 2^n rounded toward negative infinity, as for the >> operator. */
    public BigInteger shiftRight(int n) {
        if (n < 0) {
            return shiftLeft(-n);
        }
        if (signum >= 0) {
            return new BigInteger(signum, shiftRightMag(mag, n));
        }
        BigInteger q = new BigInteger(1, shiftRightMag(mag, n));
        boolean exact = q.shiftLeft(n).equals(abs());
        return exact ? q.negate() : q.add(ONE).negate();
    }

    public boolean testBit(int n) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
        if (signum < 0) {
            // Two's complement: bit n of -x is bit n of ~(x - 1).
            return !abs().subtract(ONE).testBit(n);
        }
        int word = n >>> 5;
        return word < mag.length && (mag[word] & (1 << (n & 31))) != 0;
    }

    public int bitLength() {
        if (signum < 0) {
            return bitLength(abs().subtract(ONE).mag);
        }
        return bitLength(mag);
    }

    public int bitCount() {
        BigInteger m = signum < 0 ? abs().subtract(ONE) : this;
        int n = 0;
        for (int i = 0; i < m.mag.length; i++) {
            n += Integer.bitCount(m.mag[i]);
        }
        return n;
    }

    public int getLowestSetBit() {
        if (signum == 0) {
            return -1;
        }
        int i = 0;
        while (mag[i] == 0) {
            i++;
        }
        return i * 32 + Integer.numberOfTrailingZeros(mag[i]);
    }

    public boolean isProbablePrime(int certainty) {
        if (certainty <= 0) {
            return true;
        }
        BigInteger n = abs();
        if (n.compareTo(TWO) < 0) {
            return false;
        }
        MPN w = n.toMPN();
        return kiv.math.BigInteger.isProbablePrime(w.words, w.length, certainty);
    }

    public BigInteger nextProbablePrime() {
        if (signum < 0) {
            throw new ArithmeticException("start < 0: " + this);
        }
        if (compareTo(TWO) < 0) {
            return TWO;
        }
        // Odd candidates only above 2.
        BigInteger c = add(testBit(0) ? TWO : ONE);
        while (!c.isProbablePrime(100)) {
            c = c.add(TWO);
        }
        return c;
    }

    public BigInteger sqrt() {
        if (signum < 0) {
            throw new ArithmeticException("Negative BigInteger");
        }
        if (signum == 0) {
            return ZERO;
        }
        // Newton's iteration from a power of two above the root.
        BigInteger x = ONE.shiftLeft((bitLength() + 1) / 2);
        while (true) {
            BigInteger y = x.add(divide(x)).shiftRight(1);
            if (y.compareTo(x) >= 0) {
                return x;
            }
            x = y;
        }
    }

    // ------------------------------------------------------------ comparison

    public int compareTo(BigInteger val) {
        if (signum != val.signum) {
            return signum < val.signum ? -1 : 1;
        }
        int c = compareMag(mag, val.mag);
        return signum >= 0 ? c : -c;
    }

    public boolean equals(Object x) {
        return x instanceof BigInteger && compareTo((BigInteger) x) == 0;
    }

    public int hashCode() {
        int h = 0;
        for (int i = mag.length - 1; i >= 0; i--) {
            h = (int) (31 * h + (mag[i] & 0xffffffffL));
        }
        return h * signum;
    }

    // ------------------------------------------------------------ conversion

    public String toString() {
        return toString(10);
    }

    public String toString(int radix) {
        if (signum == 0) {
            return "0";
        }
        if (radix < Character.MIN_RADIX || radix > Character.MAX_RADIX) {
            radix = 10;
        }
        // Peel off chunks of digits that fit in one word.
        int chunkDigits = 1;
        long chunk = radix;
        while (chunk * radix < 0x7fffffffL) {
            chunk *= radix;
            chunkDigits++;
        }
        // Chunks come out least significant first: divide a copy of the
        // magnitude by the chunk value in place until nothing is left.
        int[] m = new int[mag.length];
        System.arraycopy(mag, 0, m, 0, m.length);
        int top = m.length;
        String[] parts = new String[top * 32 / chunkDigits + 2];
        int count = 0;
        // Each step divides by the chunk shifted to a normalised word: the
        // magnitude times 2^shift over chunk times 2^shift.
        int shift = Integer.numberOfLeadingZeros((int) chunk);
        int[] factor = {1 << shift};
        int[] divisor = {(int) (chunk << shift)};
        int[] zds = new int[top + 1];
        while (top > 0) {
            long rem;
            if (top == 1 && m[0] >= 0) {
                rem = m[0] % chunk;
                m[0] = (int) (m[0] / chunk);
            } else {
                MPN.mul(zds, m, top, factor, 1);
                MPN.divide(zds, top, divisor, 1);
                System.arraycopy(zds, 1, m, 0, top);
                rem = (zds[0] & 0xffffffffL) >>> shift;
            }
            while (top > 0 && m[top - 1] == 0) {
                top--;
            }
            parts[count++] = Long.toString(rem, radix);
        }
        StringBuilder sb = new StringBuilder(count * chunkDigits + 1);
        if (signum < 0) {
            sb.append('-');
        }
        sb.append(parts[count - 1]);
        for (int k = count - 2; k >= 0; k--) {
            for (int z = parts[k].length(); z < chunkDigits; z++) {
                sb.append('0');
            }
            sb.append(parts[k]);
        }
        return sb.toString();
    }

    public int intValue() {
        int v = mag.length > 0 ? mag[0] : 0;
        return signum < 0 ? -v : v;
    }

    public long longValue() {
        long v = 0;
        if (mag.length > 0) {
            v = mag[0] & 0xffffffffL;
        }
        if (mag.length > 1) {
            v |= (long) mag[1] << 32;
        }
        return signum < 0 ? -v : v;
    }

    public float floatValue() {
        return Float.parseFloat(toString());
    }

    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    public long longValueExact() {
        if (bitLength() > 63) {
            throw new ArithmeticException("BigInteger out of long range");
        }
        return longValue();
    }

    public int intValueExact() {
        if (bitLength() > 31) {
            throw new ArithmeticException("BigInteger out of int range");
        }
        return intValue();
    }

    public byte[] toByteArray() {
        int n = bitLength() / 8 + 1;
        int[] w = toTwos((n + 3) / 4);
        byte[] out = new byte[n];
        for (int i = 0; i < n; i++) {
            out[n - 1 - i] = (byte) (w[i >>> 2] >>> ((i & 3) * 8));
        }
        return out;
    }

    public short shortValueExact() {
        if (bitLength() > 15) {
            throw new ArithmeticException("BigInteger out of short range");
        }
        return (short) intValue();
    }

    public byte byteValueExact() {
        if (bitLength() > 7) {
            throw new ArithmeticException("BigInteger out of byte range");
        }
        return (byte) intValue();
    }

    // ------------------------------------------------- two's complement bits

    /** The low {@code len} words of this number in two's complement. */
    private int[] toTwos(int len) {
        int[] w = new int[len];
        System.arraycopy(mag, 0, w, 0, Math.min(len, mag.length));
        if (signum < 0) {
            // -x == ~x + 1
            boolean carry = true;
            for (int i = 0; i < len; i++) {
                w[i] = ~w[i];
                if (carry) {
                    w[i]++;
                    carry = w[i] == 0;
                }
            }
        }
        return w;
    }

    /** This number as a work number of its two's-complement words. */
    private MPN toMPN() {
        int n = bitLength() / 32 + 1;
        return new MPN(toTwos(n), n);
    }

    /** Reads a two's-complement word array whose top bit is the sign. */
    private static BigInteger fromTwos(int[] w) {
        if (w.length == 0 || w[w.length - 1] >= 0) {
            return new BigInteger(1, w);
        }
        int[] m = new int[w.length];
        boolean carry = true;
        for (int i = 0; i < w.length; i++) {
            m[i] = ~w[i];
            if (carry) {
                m[i]++;
                carry = m[i] == 0;
            }
        }
        return new BigInteger(-1, m);
    }

    /** Words enough for both operands plus a sign bit. */
    private int twosLength(BigInteger other) {
        return Math.max(bitLength(), other.bitLength()) / 32 + 1;
    }

    public BigInteger and(BigInteger val) {
        int n = twosLength(val);
        int[] a = toTwos(n);
        int[] b = val.toTwos(n);
        for (int i = 0; i < n; i++) {
            a[i] &= b[i];
        }
        return fromTwos(a);
    }

    public BigInteger or(BigInteger val) {
        int n = twosLength(val);
        int[] a = toTwos(n);
        int[] b = val.toTwos(n);
        for (int i = 0; i < n; i++) {
            a[i] |= b[i];
        }
        return fromTwos(a);
    }

    public BigInteger xor(BigInteger val) {
        int n = twosLength(val);
        int[] a = toTwos(n);
        int[] b = val.toTwos(n);
        for (int i = 0; i < n; i++) {
            a[i] ^= b[i];
        }
        return fromTwos(a);
    }

    public BigInteger andNot(BigInteger val) {
        int n = twosLength(val);
        int[] a = toTwos(n);
        int[] b = val.toTwos(n);
        for (int i = 0; i < n; i++) {
            a[i] &= ~b[i];
        }
        return fromTwos(a);
    }

    /** ~x == -x - 1 */
    public BigInteger not() {
        return negate().subtract(ONE);
    }

    private BigInteger changeBit(int n, int op) {
        if (n < 0) {
            throw new ArithmeticException("Negative bit address");
        }
        int len = Math.max(bitLength(), n + 1) / 32 + 1;
        int[] w = toTwos(len);
        int mask = 1 << (n & 31);
        if (op == 0) {
            w[n >>> 5] |= mask;
        } else if (op == 1) {
            w[n >>> 5] &= ~mask;
        } else {
            w[n >>> 5] ^= mask;
        }
        return fromTwos(w);
    }

    public BigInteger setBit(int n) {
        return changeBit(n, 0);
    }

    public BigInteger clearBit(int n) {
        return changeBit(n, 1);
    }

    public BigInteger flipBit(int n) {
        return changeBit(n, 2);
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        byte[] bytes = abs().toByteArray();
        int lead = 0;
        while (lead < bytes.length && bytes[lead] == 0) {
            lead++;
        }
        byte[] magnitude = new byte[bytes.length - lead];
        System.arraycopy(bytes, lead, magnitude, 0, magnitude.length);
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("signum", signum);
        fields.put("magnitude", magnitude);
        fields.put("lowestSetBit", -2);
        fields.put("bitLength", -1);
        fields.put("bitCount", -1);
        fields.put("firstNonzeroByteNum", -2);
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        int sign = fields.get("signum", -2);
        Object magnitude = fields.get("magnitude", null);
        if (sign < -1 || sign > 1) {
            throw new java.io.StreamCorruptedException("BigInteger: Invalid signum value");
        }
        if (!(magnitude instanceof byte[])) {
            throw new java.io.StreamCorruptedException("BigInteger: no magnitude");
        }
        BigInteger value = new BigInteger(1, (byte[]) magnitude);
        if ((value.signum == 0) != (sign == 0)) {
            throw new java.io.StreamCorruptedException("BigInteger: signum-magnitude mismatch");
        }
        signum = sign;
        mag = value.mag;
    }
}
