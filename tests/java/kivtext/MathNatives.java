import java.util.Arrays;
import java.util.Random;
import kiv.math.MPN;

// kiv's big-number natives against their Java fallbacks in kiv.math: every
// native must leave exactly the words its fallback leaves, for random
// operands of many sizes (both sides of where multiplication switches
// method), signs and all-ones or zero words; then the documented edge cases
// and errors. kiv's own classes, so the expectations are written by hand.
public class MathNatives {

    static int cases;
    static int mismatches;

    static void same(String what, Object nativeResult, Object javaResult) {
        cases++;
        String a = text(nativeResult);
        String b = text(javaResult);
        if (!a.equals(b)) {
            mismatches++;
            if (mismatches < 5) {
                System.out.println("MISMATCH " + what + ": native " + a + " java " + b);
            }
        }
    }

    static String text(Object o) {
        return o instanceof int[] ? Arrays.toString((int[]) o) : String.valueOf(o);
    }

    static int[] words(Random rnd, int n) {
        int[] w = new int[n];
        for (int i = 0; i < n; i++) {
            int kind = rnd.nextInt(4);
            w[i] = kind == 0 ? -1 : kind == 1 ? 0 : rnd.nextInt();
        }
        return w;
    }

    static MPN mpn(int[] w) {
        return new MPN(w.clone(), w.length);
    }

    static MPN mpn(long v) {
        return new MPN(new int[] {(int) v, (int) (v >> 32)}, 2);
    }

    static String value(MPN m) {
        return m.value().toString();
    }

    static String error(Runnable r) {
        try {
            r.run();
            return "no error";
        } catch (RuntimeException e) {
            return e.getClass().getName() + ": " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        System.out.println("natives bound: " + MPN.NATIVE);
        Random rnd = new Random(42);
        int[] sizes = {1, 2, 3, 5, 17, 39, 40, 41, 64, 90, 161};
        for (int xs : sizes) {
            for (int ys : sizes) {
                if (ys > xs) {
                    continue;
                }
                int[] x = words(rnd, xs);
                int[] y = words(rnd, ys);
                int[] d1 = new int[xs + ys];
                int[] d2 = new int[xs + ys];
                MPN.nativeMul(d1, x, xs, y, ys);
                MPN.javaMul(d2, x, xs, y, ys);
                same("mul " + xs + "x" + ys, d1, d2);

                // Division needs a normalised divisor; the spare top word is 0.
                y[ys - 1] |= 0x80000000;
                int[] z1 = new int[xs + 1];
                System.arraycopy(x, 0, z1, 0, xs);
                int[] z2 = z1.clone();
                String e1 = error(() -> MPN.nativeDivide(z1, xs, y, ys));
                String e2 = error(() -> MPN.javaDivide(z2, xs, y, ys));
                same("divide " + xs + "/" + ys, e1 + Arrays.toString(z1), e2 + Arrays.toString(z2));

                for (int op = 0; op < 3; op++) {
                    int[] modulus = words(rnd, 1 + ys / 8);
                    MPN[] n = {mpn(x), mpn(y), op == 2 ? mpn(modulus) : mpn(0), mpn(7)};
                    MPN[] j = {mpn(x), mpn(y), op == 2 ? mpn(modulus) : mpn(0), mpn(7)};
                    if (op == 2) {
                        // Small exponents keep the fallback quick.
                        n[1] = mpn(rnd.nextInt(1 << 12));
                        j[1] = mpn(n[1].value().longValue());
                    }
                    final int o = op;
                    String r1 = error(() -> MPN.test(n[0], n[1], n[2], n[3], o));
                    String r2 = error(() -> MPN.javaTest(j[0], j[1], j[2], j[3], o));
                    same("test op " + op + " " + xs + "/" + ys, r1 + value(n[2]) + "," + value(n[3]) + " len " + n[3].length,
                        r2 + value(j[2]) + "," + value(j[3]) + " len " + j[3].length);
                }
            }
        }
        // Probable primes: trial division and Miller-Rabin decide alike.
        for (int i = 0; i < 60; i++) {
            java.math.BigInteger c = new java.math.BigInteger(8 + i * 3, rnd).setBit(0).add(java.math.BigInteger.valueOf(256));
            MPN w = new MPN(null, 0);
            w.setValue(c);
            kiv.math.BigInteger n = new kiv.math.BigInteger(w.words, w.length);
            same("checkPrimes " + c, n.nativeCheckPrimes(kiv.math.BigInteger.smallFixNums),
                n.javaCheckPrimes(kiv.math.BigInteger.smallFixNums));
            java.math.BigInteger nm1 = c.subtract(java.math.BigInteger.ONE);
            int s = nm1.getLowestSetBit();
            kiv.math.BigInteger a = big(nm1);
            kiv.math.BigInteger m = big(nm1.shiftRight(s));
            same("isProbablePrime " + c,
                n.nativeIsProbablePrime(a, m, s, c.bitLength(), kiv.math.BigInteger.smallFixNums, 100),
                n.javaIsProbablePrime(a, m, s, c.bitLength(), kiv.math.BigInteger.smallFixNums, 100));
        }
        System.out.println("native and Java agree: " + (mismatches == 0) + " (" + cases + " cases)");

        System.out.println("checkPrimes 2 251 253 257: " + big(2).checkPrimes() + " " + big(251).checkPrimes() + " "
            + big(253).checkPrimes() + " " + big(257).checkPrimes());
        System.out.println("561 probable prime: " + java.math.BigInteger.valueOf(561).isProbablePrime(100)
            + ", 2^89-1: " + java.math.BigInteger.ONE.shiftLeft(89).subtract(java.math.BigInteger.ONE).isProbablePrime(100));
        MPN base = mpn(12345);
        base.modPow(mpn(0), mpn(1));
        MPN base2 = mpn(12345);
        base2.modPow(mpn(3), mpn(1));
        System.out.println("modPow exponent 0: " + value(base) + ", modulus 1: " + value(base2));
        MPN q = mpn(0);
        MPN r = mpn(0);
        MPN.test(mpn(-7), mpn(2), q, r, 1);
        System.out.println("-7 / 2: quotient " + value(q) + " remainder " + value(r) + " in " + r.length + " word");
        MPN big = new MPN(new int[] {0, 0x80000000}, 2);
        MPN prod = new MPN(new int[1], 1);
        MPN.test(big, big, prod, mpn(0), 0);
        System.out.println("(-2^63)^2 = " + value(prod) + " in " + prod.length + " words, array " + prod.words.length);
        System.out.println("modulus 0: " + error(() -> mpn(3).modPow(mpn(2), mpn(0))));
        System.out.println("modulus -5: " + error(() -> MPN.test(mpn(3), mpn(2), mpn(-5), mpn(0), 2)));
        MPN kept = mpn(3);
        System.out.println("negative exponent: " + error(() -> kept.modPow(mpn(-1), mpn(7))) + ", base kept "
            + value(kept));
        System.out.println("divide by zero: " + error(() -> MPN.test(mpn(3), mpn(0), mpn(0), mpn(0), 1)));
        System.out.println("unnormalised divisor: " + error(() -> MPN.nativeDivide(new int[3], 2, new int[] {1}, 1)));
        System.out.println("short destination: " + error(() -> MPN.nativeMul(new int[2], new int[] {1, 2}, 2,
            new int[] {3}, 1)));
        System.out.println("null operand: " + error(() -> MPN.nativeMul(new int[2], null, 1, new int[] {3}, 1)));
        System.out.println("length past the words: " + error(() -> MPN.test(new MPN(new int[1], 4), mpn(1), mpn(0),
            mpn(0), 0)));
    }

    static kiv.math.BigInteger big(long v) {
        return big(java.math.BigInteger.valueOf(v));
    }

    static kiv.math.BigInteger big(java.math.BigInteger v) {
        MPN w = new MPN(null, 0);
        w.setValue(v);
        return w.length == 1 ? new kiv.math.BigInteger(w.words[0]) : new kiv.math.BigInteger(w.words, w.length);
    }
}
