import java.math.BigInteger;
import java.util.Random;

/**
 * BigInteger arithmetic over tables of seeded random values of many sizes
 * (one word up to a few hundred, across the sizes where multiplication changes
 * method), with signs, zero and values at word boundaries. Each operation's
 * results fold into a checksum of their texts in a radix that changes from
 * value to value, so parsing and printing in every radix are checked as well.
 */
public class BigIntegerTables {

    static long checksum;
    static int radix = 2;

    /** Folds the value into the checksum by its hash, which Java defines from the magnitude words. */
    static void fold(BigInteger v) {
        checksum = checksum * 1000003L + v.hashCode() * 31L + v.signum();
    }

    /** Folds the value's text in the next radix, and checks it parses back. */
    static void foldText(BigInteger v) {
        String text = v.toString(radix);
        if (!new BigInteger(text, radix).equals(v)) {
            System.out.println("round trip failed in radix " + radix + ": " + text);
        }
        checksum = checksum * 1000003L + text.hashCode();
        radix = radix == 36 ? 2 : radix + 1;
    }

    static void report(String name) {
        System.out.println(name + " " + Long.toHexString(checksum));
        checksum = 0;
    }

    /** Words of random bits, all-ones words or zero words, with a random sign. */
    static BigInteger value(Random rnd, int words) {
        StringBuilder hex = new StringBuilder();
        for (int i = 0; i < words; i++) {
            int kind = rnd.nextInt(5);
            int w = kind == 0 ? -1 : kind == 1 ? 0 : kind == 2 ? 0x80000000 : rnd.nextInt();
            String h = Integer.toHexString(w);
            for (int k = h.length(); k < 8; k++) {
                hex.append('0');
            }
            hex.append(h);
        }
        BigInteger v = new BigInteger(hex.length() == 0 ? "0" : hex.toString(), 16);
        return rnd.nextBoolean() ? v.negate() : v;
    }

    public static void main(String[] args) {
        Random rnd = new Random(20261215L);
        int[] sizes = {0, 1, 2, 3, 4, 7, 16, 39, 40, 41, 63, 80, 81, 130, 250};
        BigInteger[] values = new BigInteger[sizes.length * 3 + 12];
        int n = 0;
        for (int s : sizes) {
            for (int k = 0; k < 3; k++) {
                values[n++] = value(rnd, s);
            }
        }
        // Word and long boundaries.
        BigInteger two32 = BigInteger.ONE.shiftLeft(32);
        BigInteger[] edges = {BigInteger.ZERO, BigInteger.ONE, BigInteger.ONE.negate(), two32, two32.subtract(BigInteger.ONE),
            two32.negate(), BigInteger.valueOf(Integer.MIN_VALUE), BigInteger.valueOf(Long.MIN_VALUE),
            BigInteger.valueOf(Long.MAX_VALUE), BigInteger.ONE.shiftLeft(64), BigInteger.ONE.shiftLeft(1024).subtract(BigInteger.ONE),
            BigInteger.ONE.shiftLeft(1023).negate()};
        for (BigInteger e : edges) {
            values[n++] = e;
        }

        for (BigInteger a : values) {
            for (BigInteger b : values) {
                fold(a.add(b));
                fold(a.subtract(b));
                fold(BigInteger.valueOf(a.compareTo(b)));
            }
        }
        report("add/subtract/compare");
        for (BigInteger a : values) {
            for (BigInteger b : values) {
                fold(a.multiply(b));
            }
        }
        report("multiply");
        for (BigInteger a : values) {
            for (BigInteger b : values) {
                if (b.signum() == 0) {
                    continue;
                }
                BigInteger[] qr = a.divideAndRemainder(b);
                fold(qr[0]);
                fold(qr[1]);
                if (!qr[0].multiply(b).add(qr[1]).equals(a)) {
                    System.out.println("q*b + r != a for " + a + " / " + b);
                }
                if (b.signum() > 0) {
                    fold(a.mod(b));
                }
            }
        }
        report("divide/remainder/mod");
        // Products divided back: exact quotients, zero remainders.
        for (int i = 0; i < values.length; i += 2) {
            for (int j = 1; j < values.length; j += 3) {
                if (values[j].signum() != 0) {
                    BigInteger p = values[i].multiply(values[j]).add(BigInteger.valueOf(i));
                    fold(p.divide(values[j]));
                    fold(p.remainder(values[j]));
                }
            }
        }
        report("exact division");
        for (BigInteger v : values) {
            foldText(v);
            foldText(v.multiply(v).add(BigInteger.ONE));
        }
        report("toString/parse in radix 2..36");
        // Euclid takes steps in proportion to the bits: the smaller values, all pairs.
        for (int i = 0; i < 30; i++) {
            for (int j = 0; j < 30; j++) {
                fold(values[i].gcd(values[j]));
            }
            fold(values[i].gcd(values[values.length - 1 - i]));
        }
        report("gcd");
        for (int i = 0; i < values.length; i += 2) {
            BigInteger m = values[(i * 7 + 3) % 36].abs().add(BigInteger.valueOf(3));
            BigInteger e = values[(i * 5 + 1) % 15].abs();
            fold(values[i].modPow(e, m));
            fold(values[i].modPow(BigInteger.ZERO, m));
            BigInteger g = values[i].gcd(m);
            if (g.equals(BigInteger.ONE)) {
                fold(values[i].modInverse(m));
                fold(values[i].modPow(e.negate(), m));
            }
        }
        fold(BigInteger.TEN.modPow(BigInteger.ZERO, BigInteger.ONE));
        report("modPow/modInverse");
        for (int i = 0; i < values.length; i += 3) {
            fold(values[i].pow(3));
            fold(values[i].shiftLeft(i % 70).shiftRight((i * 3) % 90));
            fold(values[i].abs().sqrt());
            fold(BigInteger.valueOf(values[i].bitLength() * 1000 + values[i].bitCount()));
        }
        report("pow/shift/sqrt/bits");
        // Primes: small and large, Carmichael numbers, products of primes.
        int primes = 0;
        StringBuilder decided = new StringBuilder();
        for (int i = 0; i < 400; i++) {
            BigInteger c = new BigInteger(20 + i % 200, rnd).setBit(0);
            if (c.isProbablePrime(50)) {
                primes++;
            }
        }
        String[] known = {"2", "3", "4", "251", "253", "257", "561", "41041", "825265", "2147483647",
            "618970019642690137449562111", "170141183460469231731687303715884105727",
            "170141183460469231731687303715884105729", "340282366920938463463374607431768211457"};
        for (String k : known) {
            decided.append(new BigInteger(k).isProbablePrime(100) ? 'P' : 'c');
        }
        BigInteger p1 = new BigInteger("1000000000000000000000000000057");
        BigInteger p2 = new BigInteger("618970019642690137449562111");
        decided.append(p1.multiply(p2).isProbablePrime(100) ? 'P' : 'c');
        System.out.println("probable primes among 400 odd: " + primes + "; known " + decided);
        BigInteger start = BigInteger.TEN.pow(40);
        for (int i = 0; i < 5; i++) {
            start = start.nextProbablePrime();
            fold(start);
        }
        fold(BigInteger.ZERO.nextProbablePrime());
        fold(BigInteger.ONE.nextProbablePrime());
        fold(BigInteger.valueOf(2).nextProbablePrime());
        report("nextProbablePrime");
        BigInteger big = BigInteger.valueOf(7).pow(1500);
        System.out.println("7^1500 has " + big.toString().length() + " digits, ends " + big.mod(BigInteger.TEN.pow(20))
            + ", radix 36 length " + big.toString(36).length());
        for (int i = 0; i < 20; i++) {
            fold(new BigInteger(1 + i * 37, rnd));
        }
        report("random bits");
    }
}
