package kiv.math;

/**
 * The library's compact big integer as the prime test sees it: without a word
 * array the value is {@code ival}; with one it is the first {@code ival} words
 * read as a two's-complement number. java.math.BigInteger hands its numbers to
 * the probable-prime test in this form.
 */
public final class BigInteger {

    public int ival;
    public int[] words;

    /** The values -100 .. 1024; value v is at index v + 100. */
    public static final BigInteger[] smallFixNums = makeSmallFixNums();

    /** The 54 primes below 256, the trial divisors and Miller-Rabin bases. */
    private static final int[] SMALL_PRIMES = {
        2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61,
        67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151,
        157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229, 233, 239, 241, 251};

    /** Miller-Rabin rounds: up to BITS[i] bits, ROUNDS[i] rounds; 2 beyond. */
    private static final int[] BITS = {100, 150, 200, 250, 300, 350, 400, 500, 600, 800, 1250};
    private static final int[] ROUNDS = {27, 18, 15, 12, 9, 8, 7, 6, 5, 4, 3};

    private static final boolean NATIVE = probe();

    public BigInteger(int value) {
        this.ival = value;
    }

    public BigInteger(int[] words, int length) {
        this.words = words;
        this.ival = length;
    }

    private static BigInteger[] makeSmallFixNums() {
        BigInteger[] t = new BigInteger[1125];
        for (int i = 0; i < t.length; i++) {
            t[i] = new BigInteger(i - 100);
        }
        return t;
    }

    private static boolean probe() {
        try {
            new BigInteger(4).nativeCheckPrimes(smallFixNums);
            return true;
        } catch (UnsatisfiedLinkError e) {
            return false;
        }
    }

    public native int nativeCheckPrimes(BigInteger[] smallFixNums);

    public native boolean nativeIsProbablePrime(BigInteger nMinus1, BigInteger m, int s, int bitLength,
            BigInteger[] smallFixNums, int certainty);

    /**
     * Whether the two's-complement number {@code words[0 .. length-1]}, taken
     * to be at least 2, is a probable prime: trial division by the small
     * primes, then Miller-Rabin rounds with the small primes as bases.
     */
    public static boolean isProbablePrime(int[] words, int length, int certainty) {
        BigInteger n = new BigInteger(words, length);
        int decided = n.checkPrimes();
        if (decided != 0) {
            return decided > 0;
        }
        java.math.BigInteger value = n.value();
        java.math.BigInteger nMinus1 = value.subtract(java.math.BigInteger.ONE);
        int s = nMinus1.getLowestSetBit();
        java.math.BigInteger m = nMinus1.shiftRight(s);
        return n.probablePrime(of(nMinus1), of(m), s, value.bitLength(), certainty);
    }

    /** 1 prime, -1 composite, 0 undecided by the small primes. */
    public int checkPrimes() {
        return NATIVE ? nativeCheckPrimes(smallFixNums) : javaCheckPrimes(smallFixNums);
    }

    public int javaCheckPrimes(BigInteger[] fixNums) {
        java.math.BigInteger n = value();
        for (int i = 0; i < SMALL_PRIMES.length; i++) {
            java.math.BigInteger p = java.math.BigInteger.valueOf(SMALL_PRIMES[i]);
            if (n.equals(p)) {
                return 1;
            }
            if (n.remainder(p).signum() == 0) {
                return -1;
            }
        }
        return 0;
    }

    public boolean probablePrime(BigInteger nMinus1, BigInteger m, int s, int bitLength, int certainty) {
        return NATIVE ? nativeIsProbablePrime(nMinus1, m, s, bitLength, smallFixNums, certainty)
                : javaIsProbablePrime(nMinus1, m, s, bitLength, smallFixNums, certainty);
    }

    public boolean javaIsProbablePrime(BigInteger nMinus1, BigInteger m, int s, int bitLength,
            BigInteger[] fixNums, int certainty) {
        java.math.BigInteger n = value();
        java.math.BigInteger n1 = nMinus1.value();
        java.math.BigInteger mv = m.value();
        if (n.signum() <= 0) {
            throw new ArithmeticException("non-positive modulo");
        }
        if (mv.signum() < 0) {
            throw new ArithmeticException("negative exponent");
        }
        int rounds = 2;
        for (int i = 0; i < BITS.length; i++) {
            if (bitLength <= BITS[i]) {
                rounds = ROUNDS[i];
                break;
            }
        }
        if (certainty > 80) {
            rounds = Math.min(2 * rounds, SMALL_PRIMES.length);
        }
        MPN modulus = of(n).mpn();
        MPN exponent = of(mv).mpn();
        for (int j = 0; j < rounds; j++) {
            MPN z = fixNums[SMALL_PRIMES[j] + 100].mpn();
            z.javaModPow(exponent, modulus);
            java.math.BigInteger zv = z.value();
            if (zv.equals(java.math.BigInteger.ONE) || zv.equals(n1)) {
                continue;
            }
            boolean passed = false;
            for (int i = 0; i < s; i++) {
                if (zv.equals(java.math.BigInteger.ONE)) {
                    return false;
                }
                if (zv.equals(n1)) {
                    passed = true;
                    break;
                }
                zv = zv.multiply(zv).remainder(n);
            }
            if (!passed) {
                return false;
            }
        }
        return true;
    }

    /** The value as a work number of its own words. */
    MPN mpn() {
        if (words == null) {
            return new MPN(new int[] {ival}, 1);
        }
        int[] w = new int[ival];
        System.arraycopy(words, 0, w, 0, ival);
        return new MPN(w, ival);
    }

    java.math.BigInteger value() {
        return mpn().value();
    }

    static BigInteger of(java.math.BigInteger v) {
        MPN m = new MPN(null, 0);
        m.setValue(v);
        return m.length == 1 ? new BigInteger(m.words[0]) : new BigInteger(m.words, m.length);
    }
}
