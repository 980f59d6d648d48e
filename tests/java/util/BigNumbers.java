import java.math.BigInteger;

/** BigInteger arithmetic, conversion and number theory against known values. */
public class BigNumbers {
    public static void main(String[] args) {
        BigInteger f = BigInteger.ONE;
        for (int i = 2; i <= 50; i++) {
            f = f.multiply(BigInteger.valueOf(i));
        }
        System.out.println("50! = " + f + " (" + f.bitLength() + " bits)");
        BigInteger p = BigInteger.valueOf(2).pow(200);
        System.out.println("2^200 = " + p + " hex " + p.toString(16));
        BigInteger a = new BigInteger("-123456789012345678901234567890");
        BigInteger b = new BigInteger("987654321098765");
        System.out.println("add " + a.add(b) + " sub " + a.subtract(b) + " mul " + a.multiply(b));
        System.out.println("div " + a.divide(b) + " rem " + a.remainder(b) + " mod " + a.mod(b));
        BigInteger[] qr = f.divideAndRemainder(p.shiftRight(100));
        System.out.println("divideAndRemainder " + qr[0] + " " + qr[1]);
        System.out.println("gcd " + f.gcd(p) + " " + BigInteger.valueOf(462).gcd(BigInteger.valueOf(1071)));
        System.out.println("modPow " + BigInteger.valueOf(4).modPow(BigInteger.valueOf(13), BigInteger.valueOf(497))
                + " modInverse " + BigInteger.valueOf(3).modInverse(BigInteger.valueOf(11)));
        System.out.println("compare " + a.compareTo(b) + " " + b.compareTo(a) + " " + a.compareTo(a) + " signum "
                + a.signum() + " abs " + a.abs() + " negate " + b.negate());
        System.out.println("equals " + new BigInteger("1000").equals(BigInteger.TEN.pow(3)) + " hash "
                + BigInteger.TEN.pow(30).hashCode() + " " + a.hashCode());
        System.out.println("shifts " + BigInteger.valueOf(-17).shiftRight(2) + " " + BigInteger.valueOf(17).shiftRight(2)
                + " " + BigInteger.valueOf(-3).shiftLeft(70) + " bitLength " + BigInteger.valueOf(-256).bitLength()
                + " " + BigInteger.valueOf(255).bitLength() + " testBit " + BigInteger.valueOf(-2).testBit(0) + " "
                + BigInteger.valueOf(5).testBit(2));
        System.out.println("values " + a.longValue() + " " + a.intValue() + " " + f.doubleValue() + " "
                + BigInteger.valueOf(Long.MIN_VALUE) + " " + BigInteger.valueOf(Long.MIN_VALUE).longValue());
        System.out.println("radix " + new BigInteger("-ff", 16) + " " + new BigInteger("777", 8).toString(2) + " "
                + new BigInteger("zz", 36));
        System.out.println("primes " + BigInteger.valueOf(97).isProbablePrime(20) + " "
                + BigInteger.valueOf(91).isProbablePrime(20) + " " + new BigInteger("2305843009213693951").isProbablePrime(20)
                + " next " + BigInteger.valueOf(100).nextProbablePrime());
        System.out.println("sqrt " + f.sqrt() + " " + BigInteger.valueOf(99).sqrt());
        System.out.println("bytes " + java.util.Arrays.toString(BigInteger.valueOf(-129).toByteArray()) + " "
                + java.util.Arrays.toString(BigInteger.valueOf(65535).toByteArray()));
        try {
            BigInteger.ONE.divide(BigInteger.ZERO);
        } catch (ArithmeticException e) {
            System.out.println("divide by zero: " + e.getMessage());
        }
        try {
            new BigInteger("12x");
        } catch (NumberFormatException e) {
            System.out.println("bad number: " + e.getMessage());
        }
        BigInteger fib1 = BigInteger.ZERO;
        BigInteger fib2 = BigInteger.ONE;
        for (int i = 0; i < 300; i++) {
            BigInteger t = fib1.add(fib2);
            fib1 = fib2;
            fib2 = t;
        }
        System.out.println("fib(300) " + fib1);
    }
}
