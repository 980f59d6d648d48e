import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;

// BigDecimal compared with the JDK: text forms (toString, plain and
// engineering), every rounding mode over a table of values, arithmetic with
// and without MathContext, exact division, scales, comparisons and
// malformed input.
public class Decimals {
    public static void main(String[] args) {
        text();
        rounding();
        arithmetic();
        division();
        conversions();
        malformed();
    }

    static void text() {
        String[] inputs = {"0", "0.00", "-0", "123.4500", "1E+3", "1e-7", "-12345678901234567890.123", "0.000001",
            "0.0000001", "1.23E-10", "4.5E+12", "0E+3", "0E-9", "100", "-1.0E+1", "1234.5E-4", ".5", "+7.", "12E2"};
        for (String s : inputs) {
            BigDecimal d = new BigDecimal(s);
            System.out.println(s + ": " + d + " | " + d.toPlainString() + " | " + d.toEngineeringString() + " | scale "
                + d.scale() + " prec " + d.precision() + " unscaled " + d.unscaledValue() + " strip "
                + d.stripTrailingZeros());
        }
        System.out.println(new BigDecimal(0.1) + " " + new BigDecimal(-2.5) + " " + new BigDecimal(1e20) + " "
            + BigDecimal.valueOf(0.1) + " " + BigDecimal.valueOf(1e20) + " " + BigDecimal.valueOf(123, -2) + " "
            + BigDecimal.valueOf(-5, 3) + " " + new BigDecimal(1e-5) + " " + new BigDecimal(0.0));
    }

    static void rounding() {
        String[] values = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.125", "-0.135",
            "9.995", "999.5"};
        for (RoundingMode m : RoundingMode.values()) {
            StringBuilder sb = new StringBuilder(m + ":");
            for (String v : values) {
                BigDecimal d = new BigDecimal(v);
                sb.append(' ').append(attempt(d, 0, m)).append('/').append(attempt(d, 2, m)).append('/');
                try {
                    sb.append(d.round(new MathContext(2, m)));
                } catch (ArithmeticException e) {
                    sb.append("AE");
                }
            }
            System.out.println(sb);
        }
    }

    static String attempt(BigDecimal d, int scale, RoundingMode m) {
        try {
            return d.setScale(scale, m).toString();
        } catch (ArithmeticException e) {
            return "AE";
        }
    }

    static void arithmetic() {
        BigDecimal a = new BigDecimal("123.456");
        BigDecimal b = new BigDecimal("-7.8");
        System.out.println(a.add(b) + " " + a.subtract(b) + " " + a.multiply(b) + " " + a.negate() + " " + b.abs()
            + " " + a.pow(3) + " " + b.pow(0) + " " + a.movePointLeft(5) + " " + a.movePointRight(5) + " "
            + a.scaleByPowerOfTen(-2) + " " + a.scaleByPowerOfTen(4) + " " + new BigDecimal("1E+3").movePointLeft(1));
        MathContext[] contexts = {MathContext.DECIMAL32, new MathContext(3, RoundingMode.DOWN),
            new MathContext(1, RoundingMode.CEILING), new MathContext(10, RoundingMode.HALF_DOWN)};
        for (MathContext mc : contexts) {
            System.out.println(mc + ": " + a.add(b, mc) + " " + a.multiply(b, mc) + " " + a.divide(b, mc) + " "
                + a.pow(5, mc) + " " + a.round(mc) + " " + BigDecimal.ZERO.add(a, mc) + " " + a.plus(mc));
        }
        System.out.println(new BigDecimal("2").sqrt(MathContext.DECIMAL64) + " " + new BigDecimal("144").sqrt(MathContext.DECIMAL32)
            + " " + new BigDecimal("0.01").sqrt(new MathContext(5)) + " " + new BigDecimal("2").pow(-2, MathContext.DECIMAL32));
        System.out.println(new BigDecimal("2.0").compareTo(new BigDecimal("2.00")) + " "
            + new BigDecimal("2.0").equals(new BigDecimal("2.00")) + " " + new BigDecimal("-0.5").compareTo(BigDecimal.ZERO)
            + " " + new BigDecimal("1.10").max(new BigDecimal("1.1")) + " " + new BigDecimal("1.10").min(new BigDecimal("1.1"))
            + " " + new BigDecimal("3.14159").ulp() + " " + new BigDecimal("2.50").hashCode()
            + " " + new BigDecimal("1E+2").stripTrailingZeros().equals(new BigDecimal("100").stripTrailingZeros()));
    }

    static void division() {
        String[][] pairs = {{"1", "8"}, {"1.00", "4"}, {"10", "4"}, {"100", "0.25"}, {"1", "3"}, {"-7", "2"},
            {"7.5", "2"}, {"0", "5.0"}, {"6E+3", "2"}, {"12.345", "0.005"}};
        for (String[] p : pairs) {
            BigDecimal x = new BigDecimal(p[0]);
            BigDecimal y = new BigDecimal(p[1]);
            StringBuilder sb = new StringBuilder(p[0] + "/" + p[1] + ":");
            try {
                sb.append(' ').append(x.divide(y));
            } catch (ArithmeticException e) {
                sb.append(" AE(").append(e.getMessage()).append(')');
            }
            sb.append(' ').append(x.divide(y, 5, RoundingMode.HALF_EVEN)).append(' ')
                .append(x.divide(y, RoundingMode.HALF_UP)).append(' ').append(x.divide(y, MathContext.DECIMAL32))
                .append(' ').append(x.divideToIntegralValue(y)).append(' ').append(x.remainder(y));
            BigDecimal[] qr = x.divideAndRemainder(y);
            sb.append(' ').append(qr[0]).append(',').append(qr[1]);
            System.out.println(sb);
        }
        try {
            BigDecimal.ONE.divide(BigDecimal.ZERO);
        } catch (ArithmeticException e) {
            System.out.println("AE: " + e.getMessage());
        }
        try {
            BigDecimal.ZERO.divide(new BigDecimal("0.0"));
        } catch (ArithmeticException e) {
            System.out.println("AE: " + e.getMessage());
        }
    }

    static void conversions() {
        BigDecimal[] values = {new BigDecimal("123.999"), new BigDecimal("-2.5"), new BigDecimal("1E+20"),
            new BigDecimal("0.1"), new BigDecimal("9223372036854775807"), new BigDecimal("1e-400")};
        for (BigDecimal d : values) {
            StringBuilder sb = new StringBuilder(d + ":");
            sb.append(' ').append(d.intValue()).append(' ').append(d.longValue()).append(' ').append(d.doubleValue())
                .append(' ').append(d.floatValue()).append(' ').append(d.toBigInteger());
            try {
                sb.append(' ').append(d.longValueExact());
            } catch (ArithmeticException e) {
                sb.append(" AE(").append(e.getMessage()).append(')');
            }
            try {
                sb.append(' ').append(d.toBigIntegerExact());
            } catch (ArithmeticException e) {
                sb.append(" AE(").append(e.getMessage()).append(')');
            }
            System.out.println(sb);
        }
        System.out.println(new BigDecimal(new BigInteger("12345"), 3) + " " + new BigDecimal(new BigInteger("12345"), -3)
            + " " + new BigDecimal("1234.5678", new MathContext(6)) + " " + new BigDecimal(10L).setScale(3));
    }

    static void malformed() {
        String[] bad = {"", "-", "+", ".", "1.2.3", "1e", "1e+", "e5", "12a", " 1", "1 ", "--1", "0x10", "1e99999999999"};
        for (String s : bad) {
            try {
                System.out.println("'" + s + "' -> " + new BigDecimal(s));
            } catch (NumberFormatException e) {
                System.out.println("'" + s + "' -> NumberFormatException");
            }
        }
        try {
            new BigDecimal(Double.NaN);
        } catch (NumberFormatException e) {
            System.out.println("NaN -> " + e.getMessage());
        }
        try {
            new BigDecimal("1.5").setScale(0);
        } catch (ArithmeticException e) {
            System.out.println("setScale -> " + e.getMessage());
        }
        try {
            BigDecimal.ONE.pow(-1);
        } catch (ArithmeticException e) {
            System.out.println("pow -> " + e.getMessage());
        }
    }
}
