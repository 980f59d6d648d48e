import java.math.BigInteger;
import java.util.Arrays;

/**
 * BigInteger bit operations on positive and negative values of many sizes,
 * including word boundaries where two's-complement carries cross words.
 */
public class BigIntegerBits {
    static long seed = 0x2545F4914F6CDD1DL;

    static long next() {
        seed ^= seed << 13;
        seed ^= seed >>> 7;
        seed ^= seed << 17;
        return seed;
    }

    /** A value of about the given number of bits built from hex digits. */
    static BigInteger random(int bits) {
        StringBuilder sb = new StringBuilder();
        int digits = Math.max(1, bits / 4);
        for (int i = 0; i < digits; i++) {
            sb.append(Character.forDigit((int) (next() >>> 60), 16));
        }
        BigInteger v = new BigInteger(sb.toString(), 16);
        return (next() & 1) == 0 ? v : v.negate();
    }

    static final String[] TABLE = {
        "0", "1", "-1", "2", "-2", "255", "-255", "256", "-256", "4294967295", "-4294967295", "4294967296",
        "-4294967296", "-4294967297", "9223372036854775807", "-9223372036854775808", "18446744073709551616",
        "-18446744073709551616", "-18446744073709551615", "123456789012345678901234567890",
        "-123456789012345678901234567890", "-340282366920938463463374607431768211456",
    };

    public static void main(String[] args) {
        BigInteger[] vals = new BigInteger[TABLE.length];
        for (int i = 0; i < TABLE.length; i++) {
            vals[i] = new BigInteger(TABLE[i]);
        }
        System.out.println("-- unary");
        for (BigInteger v : vals) {
            System.out.println(v + ": not " + v.not() + " bitLength " + v.bitLength() + " bitCount " + v.bitCount()
                    + " lowest " + v.getLowestSetBit() + " bytes " + Arrays.toString(v.toByteArray())
                    + " shl33 " + v.shiftLeft(33) + " shr33 " + v.shiftRight(33) + " shr1 " + v.shiftRight(1)
                    + " shr-3 " + v.shiftRight(-3));
            StringBuilder bits = new StringBuilder();
            for (int n : new int[] {0, 1, 7, 8, 31, 32, 33, 63, 64, 100, 200}) {
                bits.append(v.testBit(n) ? '1' : '0');
                bits.append(' ').append(v.setBit(n)).append(' ').append(v.clearBit(n)).append(' ')
                        .append(v.flipBit(n)).append(" | ");
            }
            System.out.println("  bits " + bits);
        }
        System.out.println("-- binary");
        for (BigInteger a : vals) {
            for (BigInteger b : vals) {
                System.out.println(a + " " + b + ": and " + a.and(b) + " or " + a.or(b) + " xor " + a.xor(b)
                        + " andNot " + a.andNot(b));
            }
        }

        System.out.println("-- random sizes");
        int[] sizes = {1, 4, 8, 31, 32, 33, 63, 64, 65, 96, 127, 128, 129, 200, 511, 1000};
        for (int size : sizes) {
            long h = 0;
            for (int k = 0; k < 20; k++) {
                BigInteger a = random(size);
                BigInteger b = random(sizes[(int) ((next() >>> 1) % sizes.length)]);
                int n = (int) ((next() >>> 1) % (size + 40));
                h = h * 31 + a.and(b).hashCode();
                h = h * 31 + a.or(b).hashCode();
                h = h * 31 + a.xor(b).hashCode();
                h = h * 31 + a.andNot(b).hashCode();
                h = h * 31 + a.not().hashCode();
                h = h * 31 + a.shiftLeft(n).hashCode();
                h = h * 31 + a.shiftRight(n).hashCode();
                h = h * 31 + a.setBit(n).hashCode() + 7 * a.clearBit(n).hashCode() + 11 * a.flipBit(n).hashCode();
                h = h * 31 + (a.testBit(n) ? 1 : 2);
                h = h * 31 + a.bitLength() * 3 + a.bitCount() * 5 + a.getLowestSetBit();
                h = h * 31 + Arrays.hashCode(a.toByteArray());
                h = h * 31 + a.abs().sqrt().hashCode();
                // Round trips through both byte-array constructors.
                byte[] bytes = a.toByteArray();
                if (!new BigInteger(bytes).equals(a)) {
                    System.out.println("two's complement round trip failed for " + a);
                }
                if (!new BigInteger(a.signum(), a.abs().toByteArray()).equals(a)) {
                    System.out.println("sign-magnitude round trip failed for " + a);
                }
                BigInteger r = a.abs().sqrt();
                if (r.multiply(r).compareTo(a.abs()) > 0
                        || r.add(BigInteger.ONE).multiply(r.add(BigInteger.ONE)).compareTo(a.abs()) <= 0) {
                    System.out.println("sqrt wrong for " + a);
                }
            }
            System.out.println(size + " bits: " + h);
        }

        System.out.println("-- byte constructors");
        byte[][] arrays = {
            {0}, {-1}, {-128}, {0, -128}, {-1, -1, -1, -1, -1}, {0, 0, 0, 1}, {-128, 0, 0, 0, 0},
            {1, 2, 3, 4, 5, 6, 7, 8, 9}, {-2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, -1, -1, -1, -1},
        };
        for (byte[] b : arrays) {
            System.out.println(Arrays.toString(b) + " -> " + new BigInteger(b) + " +" + new BigInteger(1, b) + " "
                    + new BigInteger(-1, b) + " back " + Arrays.toString(new BigInteger(b).toByteArray()));
        }
        System.out.println("signum 0 of zeros " + new BigInteger(0, new byte[] {0, 0}) + " empty "
                + new BigInteger(1, new byte[0]));
        System.out.println("slice " + new BigInteger(new byte[] {9, -1, 2, 9}, 1, 2) + " "
                + new BigInteger(-1, new byte[] {9, 1, 2, 9}, 1, 2));

        System.out.println("-- exact and sqrt");
        String[] exact = {"127", "128", "-128", "-129", "32767", "-32769", "2147483647", "2147483648", "-2147483648",
            "-2147483649", "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809"};
        for (String s : exact) {
            BigInteger v = new BigInteger(s);
            StringBuilder sb = new StringBuilder(s + ":");
            try { sb.append(" byte ").append(v.byteValueExact()); } catch (ArithmeticException e) { sb.append(" byte ").append(e.getMessage()); }
            try { sb.append(" short ").append(v.shortValueExact()); } catch (ArithmeticException e) { sb.append(" short ").append(e.getMessage()); }
            try { sb.append(" int ").append(v.intValueExact()); } catch (ArithmeticException e) { sb.append(" int ").append(e.getMessage()); }
            try { sb.append(" long ").append(v.longValueExact()); } catch (ArithmeticException e) { sb.append(" long ").append(e.getMessage()); }
            System.out.println(sb + " int " + v.intValue() + " long " + v.longValue());
        }
        for (String s : new String[] {"0", "1", "3", "4", "15", "16", "17", "99999999999999999999", "100000000000000000000"}) {
            System.out.println("sqrt " + s + " = " + new BigInteger(s).sqrt());
        }

        System.out.println("-- errors");
        String[] errs = {"testBit", "setBit", "sqrt", "bytes", "signum", "zerolen"};
        for (String e : errs) {
            try {
                Object r;
                if (e.equals("testBit")) r = BigInteger.ONE.testBit(-1);
                else if (e.equals("setBit")) r = BigInteger.ONE.setBit(-1);
                else if (e.equals("sqrt")) r = BigInteger.valueOf(-4).sqrt();
                else if (e.equals("bytes")) r = new BigInteger(new byte[0]);
                else if (e.equals("signum")) r = new BigInteger(0, new byte[] {1});
                else r = new BigInteger(2, new byte[] {1});
                System.out.println(e + " gave " + r);
            } catch (RuntimeException x) {
                System.out.println(e + " threw " + x.getClass().getName() + ": " + x.getMessage());
            }
        }
    }
}
