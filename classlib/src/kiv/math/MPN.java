package kiv.math;

/**
 * A mutable big integer: the first {@code length} words of {@code words},
 * least significant first, read as one two's-complement number. Also the home
 * of the word-array loops of big-integer arithmetic: each runs natively when
 * the VM has the native and in Java otherwise, and both compute the same words.
 */
public final class MPN {

    public int[] words;
    public int length;

    /** True when the natives are bound; the Java versions run otherwise. */
    public static final boolean NATIVE = probe();

    public MPN(int[] words, int length) {
        this.words = words;
        this.length = length;
    }

    private static boolean probe() {
        try {
            nativeMul(new int[2], new int[] {1}, 1, new int[] {1}, 1);
            return true;
        } catch (UnsatisfiedLinkError e) {
            return false;
        }
    }

    public static native void nativeMul(int[] dest, int[] x, int xlen, int[] y, int ylen);

    public static native void nativeDivide(int[] zds, int nx, int[] y, int ny);

    public native void native_modPow(MPN exponent, MPN modulus);

    public static native int test(MPN a, MPN b, MPN c, MPN d, int op);

    // ------------------------------------------------------ multiplication

    /** dest[0 .. xlen+ylen-1] = x * y as unsigned word arrays. */
    public static void mul(int[] dest, int[] x, int xlen, int[] y, int ylen) {
        if (NATIVE) {
            nativeMul(dest, x, xlen, y, ylen);
        } else {
            javaMul(dest, x, xlen, y, ylen);
        }
    }

    public static void javaMul(int[] dest, int[] x, int xlen, int[] y, int ylen) {
        if (xlen < 1 || ylen < 1) {
            throw new IllegalArgumentException("empty operand");
        }
        checkWords(dest, (long) xlen + ylen);
        checkWords(x, xlen);
        checkWords(y, ylen);
        if (x == dest) {
            x = copy(x, xlen);
        }
        if (y == dest) {
            y = copy(y, ylen);
        }
        if (xlen < ylen) {
            int[] t = x;
            x = y;
            y = t;
            int n = xlen;
            xlen = ylen;
            ylen = n;
        }
        long factor = y[0] & 0xffffffffL;
        long carry = 0;
        for (int i = 0; i < xlen; i++) {
            long p = (x[i] & 0xffffffffL) * factor + carry;
            dest[i] = (int) p;
            carry = p >>> 32;
        }
        dest[xlen] = (int) carry;
        for (int j = 1; j < ylen; j++) {
            factor = y[j] & 0xffffffffL;
            carry = 0;
            for (int i = 0; i < xlen; i++) {
                long p = (x[i] & 0xffffffffL) * factor + (dest[i + j] & 0xffffffffL) + carry;
                dest[i + j] = (int) p;
                carry = p >>> 32;
            }
            dest[j + xlen] = (int) carry;
        }
    }

    // ------------------------------------------------------------ division

    /**
     * Long division in place: zds[0 .. nx-1] (with a spare top word zds[nx])
     * by y[0 .. ny-1], whose top bit is set. The quotient goes to
     * zds[ny .. nx], the remainder to zds[0 .. ny-1].
     */
    public static void divide(int[] zds, int nx, int[] y, int ny) {
        if (NATIVE) {
            nativeDivide(zds, nx, y, ny);
        } else {
            javaDivide(zds, nx, y, ny);
        }
    }

    public static void javaDivide(int[] zds, int nx, int[] y, int ny) {
        if (ny < 1 || nx < ny) {
            throw new IllegalArgumentException("bad lengths");
        }
        checkWords(zds, (long) nx + 1);
        checkWords(y, ny);
        if (y[ny - 1] >= 0 || !topBelowDivisor(zds, nx, y, ny)) {
            throw new IllegalArgumentException("divisor not normalised");
        }
        if (y == zds) {
            y = copy(y, ny);
        }
        long top = y[ny - 1] & 0xffffffffL;
        for (int j = nx; j >= ny; j--) {
            long qhat;
            if (zds[j] == y[ny - 1]) {
                qhat = 0xffffffffL;
            } else {
                long num = ((zds[j] & 0xffffffffL) << 32) | (zds[j - 1] & 0xffffffffL);
                qhat = Long.divideUnsigned(num, top) & 0xffffffffL;
            }
            int base = j - ny;
            long carry = 0;
            long borrow = 0;
            for (int i = 0; i < ny; i++) {
                long p = (y[i] & 0xffffffffL) * qhat + carry;
                carry = p >>> 32;
                long t = (zds[base + i] & 0xffffffffL) - (p & 0xffffffffL) - borrow;
                zds[base + i] = (int) t;
                borrow = (t >>> 32) & 1;
            }
            long t = (zds[j] & 0xffffffffL) - carry - borrow;
            zds[j] = (int) t;
            boolean negative = (t >>> 32) != 0;
            while (negative) {
                qhat--;
                long c = 0;
                for (int i = 0; i < ny; i++) {
                    long s = (zds[base + i] & 0xffffffffL) + (y[i] & 0xffffffffL) + c;
                    zds[base + i] = (int) s;
                    c = s >>> 32;
                }
                long s = (zds[j] & 0xffffffffL) + c;
                zds[j] = (int) s;
                negative = (s >>> 32) == 0;
            }
            zds[j] = (int) qhat;
        }
    }

    private static boolean topBelowDivisor(int[] zds, int nx, int[] y, int ny) {
        for (int i = ny - 1; i >= 0; i--) {
            int u = zds[nx - ny + 1 + i];
            if (u != y[i]) {
                return (u & 0xffffffffL) < (y[i] & 0xffffffffL);
            }
        }
        return false;
    }

    // -------------------------------------------------- signed work numbers

    /** this = this^exponent mod modulus (right-to-left binary, truncated remainders). */
    public void modPow(MPN exponent, MPN modulus) {
        if (NATIVE) {
            native_modPow(exponent, modulus);
        } else {
            javaModPow(exponent, modulus);
        }
    }

    public void javaModPow(MPN exponent, MPN modulus) {
        java.math.BigInteger base = value();
        java.math.BigInteger e = exponent.value();
        java.math.BigInteger m = modulus.value();
        setValue(powMod(base, e, modulus.value(), m));
    }

    /** op 0: c = a*b; op 1: c = a / b, d = a % b; op 2: d = a^b mod c. d is always rewritten. */
    public static int op(MPN a, MPN b, MPN c, MPN d, int op) {
        return NATIVE ? test(a, b, c, d, op) : javaTest(a, b, c, d, op);
    }

    public static int javaTest(MPN a, MPN b, MPN c, MPN d, int op) {
        java.math.BigInteger av = a.value();
        java.math.BigInteger bv = b.value();
        java.math.BigInteger cv = c.value();
        java.math.BigInteger dv = d.value();
        if (op == 0) {
            cv = av.multiply(bv);
        } else if (op == 1) {
            if (bv.signum() == 0) {
                throw new ArithmeticException("/ by zero");
            }
            java.math.BigInteger[] qr = av.divideAndRemainder(bv);
            cv = qr[0];
            dv = qr[1];
        } else if (op == 2) {
            dv = powMod(av, bv, cv, cv);
        } else {
            throw new IllegalArgumentException("unknown operation");
        }
        if (op != 2) {
            c.setValue(cv);
        }
        d.setValue(dv);
        return 0;
    }

    private static java.math.BigInteger powMod(java.math.BigInteger base, java.math.BigInteger e,
            java.math.BigInteger modulus, java.math.BigInteger m) {
        if (modulus.signum() <= 0) {
            throw new ArithmeticException("non-positive modulo");
        }
        if (e.signum() < 0) {
            throw new ArithmeticException("negative exponent");
        }
        java.math.BigInteger result = java.math.BigInteger.ONE;
        int bits = e.bitLength();
        for (int i = 0; i < bits; i++) {
            if (e.testBit(i)) {
                result = result.multiply(base).remainder(m);
            }
            if (i + 1 < bits) {
                base = base.multiply(base).remainder(m);
            }
        }
        return result;
    }

    /** The value as a BigInteger. */
    public java.math.BigInteger value() {
        if (length < 1) {
            throw new IllegalArgumentException("no words");
        }
        checkWords(words, length);
        byte[] b = new byte[length * 4];
        for (int i = 0; i < length; i++) {
            int w = words[length - 1 - i];
            b[4 * i] = (byte) (w >>> 24);
            b[4 * i + 1] = (byte) (w >>> 16);
            b[4 * i + 2] = (byte) (w >>> 8);
            b[4 * i + 3] = (byte) w;
        }
        return new java.math.BigInteger(b);
    }

    /**
     * Stores the value as normalised two's-complement words (no top word that
     * only extends the sign), in a new array of length + 1 words when the
     * present one is too short.
     */
    public void setValue(java.math.BigInteger v) {
        byte[] b = v.toByteArray();
        int n = (b.length + 3) / 4;
        int[] w = new int[n];
        for (int i = 0; i < b.length; i++) {
            w[i >>> 2] |= (b[b.length - 1 - i] & 0xff) << ((i & 3) * 8);
        }
        if (v.signum() < 0 && b.length % 4 != 0) {
            // Sign-extend the partly filled top word.
            w[n - 1] |= -1 << ((b.length % 4) * 8);
        }
        while (n > 1 && ((w[n - 1] == 0 && w[n - 2] >= 0) || (w[n - 1] == -1 && w[n - 2] < 0))) {
            n--;
        }
        if (words == null || words.length < n) {
            words = new int[n + 1];
        }
        System.arraycopy(w, 0, words, 0, n);
        length = n;
    }

    private static void checkWords(int[] a, long need) {
        if (a == null) {
            throw new NullPointerException();
        }
        if (need < 0 || need > a.length) {
            throw new ArrayIndexOutOfBoundsException();
        }
    }

    private static int[] copy(int[] a, int n) {
        int[] c = new int[n];
        System.arraycopy(a, 0, c, 0, n);
        return c;
    }
}
