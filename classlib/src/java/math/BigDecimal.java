package java.math;

/**
 * An arbitrary-precision signed decimal: an unscaled BigInteger value and a
 * scale, the value being unscaled * 10^-scale. Arithmetic is exact unless a
 * MathContext or a scale with a RoundingMode says how to round.
 */
public class BigDecimal extends Number implements Comparable<BigDecimal> {
    private static final long serialVersionUID = 6108874887143696463L;

    public static final BigDecimal ZERO = new BigDecimal(BigInteger.ZERO, 0);
    public static final BigDecimal ONE = new BigDecimal(BigInteger.ONE, 0);
    public static final BigDecimal TWO = new BigDecimal(BigInteger.TWO, 0);
    public static final BigDecimal TEN = new BigDecimal(BigInteger.TEN, 0);

    public static final int ROUND_UP = 0;
    public static final int ROUND_DOWN = 1;
    public static final int ROUND_CEILING = 2;
    public static final int ROUND_FLOOR = 3;
    public static final int ROUND_HALF_UP = 4;
    public static final int ROUND_HALF_DOWN = 5;
    public static final int ROUND_HALF_EVEN = 6;
    public static final int ROUND_UNNECESSARY = 7;

    // Not final only so that reading from a stream can set them.
    private BigInteger intVal;
    private int scale;

    public BigDecimal(BigInteger val) {
        this(val, 0);
    }

    public BigDecimal(BigInteger unscaledVal, int scale) {
        if (unscaledVal == null) {
            throw new NullPointerException();
        }
        this.intVal = unscaledVal;
        this.scale = scale;
    }

    public BigDecimal(BigInteger unscaledVal, int scale, MathContext mc) {
        BigDecimal r = new BigDecimal(unscaledVal, scale).round(mc);
        this.intVal = r.intVal;
        this.scale = r.scale;
    }

    public BigDecimal(BigInteger val, MathContext mc) {
        this(val, 0, mc);
    }

    public BigDecimal(int val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(long val) {
        this(BigInteger.valueOf(val), 0);
    }

    public BigDecimal(int val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    public BigDecimal(long val, MathContext mc) {
        this(BigInteger.valueOf(val), 0, mc);
    }

    public BigDecimal(char[] in) {
        this(new String(in));
    }

    public BigDecimal(char[] in, int offset, int len) {
        this(new String(in, offset, len));
    }

    public BigDecimal(String val, MathContext mc) {
        BigDecimal r = new BigDecimal(val).round(mc);
        this.intVal = r.intVal;
        this.scale = r.scale;
    }

    public BigDecimal(String val) {
        int len = val.length();
        if (len == 0) {
            throw new NumberFormatException("No digits found.");
        }
        int i = 0;
        boolean negative = false;
        char c = val.charAt(0);
        if (c == '-' || c == '+') {
            negative = c == '-';
            i++;
        }
        StringBuilder digits = new StringBuilder();
        int fractionDigits = 0;
        boolean sawPoint = false;
        boolean sawDigit = false;
        long exponent = 0;
        for (; i < len; i++) {
            c = val.charAt(i);
            if (c >= '0' && c <= '9') {
                digits.append(c);
                sawDigit = true;
                if (sawPoint) {
                    fractionDigits++;
                }
            } else if (c == '.') {
                if (sawPoint) {
                    throw new NumberFormatException("Character array contains more than one decimal point.");
                }
                sawPoint = true;
            } else if (c == 'e' || c == 'E') {
                exponent = parseExponent(val, i + 1);
                i = len;
                break;
            } else if (Character.isDigit(c)) {
                digits.append((char) ('0' + Character.digit(c, 10)));
                sawDigit = true;
                if (sawPoint) {
                    fractionDigits++;
                }
            } else {
                throw new NumberFormatException("Character " + c
                    + " is neither a decimal digit number, decimal point, nor \"e\" notation exponential mark.");
            }
        }
        if (!sawDigit) {
            throw new NumberFormatException("No digits found.");
        }
        // The exponent itself must be an int, as must the scale it gives.
        if ((int) exponent != exponent) {
            throw new NumberFormatException("Exponent overflow.");
        }
        long s = fractionDigits - exponent;
        if (s > Integer.MAX_VALUE || s < Integer.MIN_VALUE) {
            throw new NumberFormatException("Scale out of range.");
        }
        BigInteger v = new BigInteger(digits.toString());
        this.intVal = negative ? v.negate() : v;
        this.scale = (int) s;
    }

    private static long parseExponent(String val, int i) {
        int len = val.length();
        if (i >= len) {
            throw new NumberFormatException("No exponent digits.");
        }
        boolean negative = false;
        char c = val.charAt(i);
        if (c == '-' || c == '+') {
            negative = c == '-';
            i++;
        }
        if (i >= len) {
            throw new NumberFormatException("No exponent digits.");
        }
        long exp = 0;
        for (; i < len; i++) {
            c = val.charAt(i);
            int d = Character.digit(c, 10);
            if (d < 0) {
                throw new NumberFormatException("Exponent contains a non-digit character.");
            }
            exp = exp * 10 + d;
            if (exp > 10000000000L) {
                throw new NumberFormatException("Exponent overflow.");
            }
        }
        return negative ? -exp : exp;
    }

    /** The exact value of the double's binary representation. */
    public BigDecimal(double val) {
        if (Double.isInfinite(val) || Double.isNaN(val)) {
            throw new NumberFormatException("Infinite or NaN");
        }
        long bits = Double.doubleToLongBits(val);
        int sign = (bits >> 63) == 0 ? 1 : -1;
        int exponent = (int) ((bits >> 52) & 0x7ffL);
        long significand = exponent == 0 ? (bits & ((1L << 52) - 1)) << 1 : (bits & ((1L << 52) - 1)) | (1L << 52);
        exponent -= 1075;
        if (significand == 0) {
            intVal = BigInteger.ZERO;
            scale = 0;
            return;
        }
        while ((significand & 1) == 0) {
            significand >>= 1;
            exponent++;
        }
        BigInteger v = BigInteger.valueOf(sign * significand);
        if (exponent >= 0) {
            intVal = v.shiftLeft(exponent);
            scale = 0;
        } else {
            intVal = v.multiply(BigInteger.valueOf(5).pow(-exponent));
            scale = -exponent;
        }
    }

    public BigDecimal(double val, MathContext mc) {
        BigDecimal r = new BigDecimal(val).round(mc);
        this.intVal = r.intVal;
        this.scale = r.scale;
    }

    public static BigDecimal valueOf(long unscaledVal, int scale) {
        return new BigDecimal(BigInteger.valueOf(unscaledVal), scale);
    }

    public static BigDecimal valueOf(long val) {
        if (val == 0) {
            return ZERO;
        }
        if (val == 1) {
            return ONE;
        }
        if (val == 10) {
            return TEN;
        }
        return new BigDecimal(BigInteger.valueOf(val), 0);
    }

    public static BigDecimal valueOf(double val) {
        return new BigDecimal(Double.toString(val));
    }

    // ---- helpers ----

    private static BigInteger tenPow(long n) {
        if (n < 0 || n > Integer.MAX_VALUE) {
            throw new ArithmeticException("Overflow");
        }
        return BigInteger.TEN.pow((int) n);
    }

    private static int checkScale(long s) {
        if (s > Integer.MAX_VALUE) {
            throw new ArithmeticException("Underflow");
        }
        if (s < Integer.MIN_VALUE) {
            throw new ArithmeticException("Overflow");
        }
        return (int) s;
    }

    /** num / den rounded to an integer by the mode. */
    static BigInteger divideAndRound(BigInteger num, BigInteger den, RoundingMode mode) {
        BigInteger[] qr = num.divideAndRemainder(den);
        BigInteger q = qr[0];
        BigInteger r = qr[1];
        if (r.signum() == 0) {
            return q;
        }
        int sign = num.signum() * den.signum();
        boolean increment;
        switch (mode) {
        case UNNECESSARY:
            throw new ArithmeticException("Rounding necessary");
        case UP:
            increment = true;
            break;
        case DOWN:
            increment = false;
            break;
        case CEILING:
            increment = sign > 0;
            break;
        case FLOOR:
            increment = sign < 0;
            break;
        default: {
            int cmpHalf = r.abs().shiftLeft(1).compareTo(den.abs());
            if (cmpHalf > 0) {
                increment = true;
            } else if (cmpHalf < 0) {
                increment = false;
            } else if (mode == RoundingMode.HALF_UP) {
                increment = true;
            } else if (mode == RoundingMode.HALF_DOWN) {
                increment = false;
            } else {
                increment = q.testBit(0);
            }
        }
        }
        return increment ? q.add(BigInteger.valueOf(sign)) : q;
    }

    private static int digitLength(BigInteger v) {
        if (v.signum() == 0) {
            return 1;
        }
        return v.abs().toString().length();
    }

    // Removes trailing zeros while the scale stays at or above `preferredScale`.
    private static BigDecimal stripZerosTo(BigInteger v, long scale, long preferredScale) {
        while (v.signum() != 0 && scale > preferredScale) {
            BigInteger[] qr = v.divideAndRemainder(BigInteger.TEN);
            if (qr[1].signum() != 0) {
                break;
            }
            v = qr[0];
            scale--;
        }
        return new BigDecimal(v, checkScale(scale));
    }

    // ---- arithmetic ----

    public BigDecimal add(BigDecimal augend) {
        if (scale == augend.scale) {
            return new BigDecimal(intVal.add(augend.intVal), scale);
        }
        if (scale > augend.scale) {
            return new BigDecimal(intVal.add(augend.intVal.multiply(tenPow((long) scale - augend.scale))), scale);
        }
        return new BigDecimal(intVal.multiply(tenPow((long) augend.scale - scale)).add(augend.intVal), augend.scale);
    }

    public BigDecimal add(BigDecimal augend, MathContext mc) {
        if (mc.getPrecision() == 0) {
            return add(augend);
        }
        if (signum() == 0 || augend.signum() == 0) {
            // A zero operand: the other, rounded, with the preferred scale max(scales) where it fits.
            int preferredScale = Math.max(scale, augend.scale);
            if (signum() == 0 && augend.signum() == 0) {
                return new BigDecimal(BigInteger.ZERO, preferredScale);
            }
            BigDecimal result = signum() == 0 ? augend.round(mc) : round(mc);
            if (result.scale < preferredScale) {
                int precisionDiff = mc.getPrecision() - result.precision();
                int scaleDiff = preferredScale - result.scale;
                if (precisionDiff > 0) {
                    result = result.setScale(result.scale + Math.min(precisionDiff, scaleDiff));
                }
            }
            return result;
        }
        return add(augend).round(mc);
    }

    public BigDecimal subtract(BigDecimal subtrahend) {
        return add(subtrahend.negate());
    }

    public BigDecimal subtract(BigDecimal subtrahend, MathContext mc) {
        return add(subtrahend.negate(), mc);
    }

    public BigDecimal multiply(BigDecimal multiplicand) {
        return new BigDecimal(intVal.multiply(multiplicand.intVal), checkScale((long) scale + multiplicand.scale));
    }

    public BigDecimal multiply(BigDecimal multiplicand, MathContext mc) {
        return multiply(multiplicand).round(mc);
    }

    public BigDecimal divide(BigDecimal divisor, int scale, RoundingMode roundingMode) {
        if (divisor.signum() == 0) {
            throw new ArithmeticException(signum() == 0 ? "Division undefined" : "Division by zero");
        }
        // this / divisor = (a / b) * 10^(divisor.scale - this.scale); wanted at `scale`.
        long shift = (long) scale - this.scale + divisor.scale;
        BigInteger num = intVal;
        BigInteger den = divisor.intVal;
        if (shift >= 0) {
            num = num.multiply(tenPow(shift));
        } else {
            den = den.multiply(tenPow(-shift));
        }
        return new BigDecimal(divideAndRound(num, den, roundingMode), scale);
    }

    public BigDecimal divide(BigDecimal divisor, int scale, int roundingMode) {
        return divide(divisor, scale, RoundingMode.valueOf(roundingMode));
    }

    public BigDecimal divide(BigDecimal divisor, RoundingMode roundingMode) {
        return divide(divisor, scale, roundingMode);
    }

    public BigDecimal divide(BigDecimal divisor, int roundingMode) {
        return divide(divisor, scale, RoundingMode.valueOf(roundingMode));
    }

    /** The exact quotient, at the preferred scale this.scale - divisor.scale where it fits. */
    public BigDecimal divide(BigDecimal divisor) {
        if (divisor.signum() == 0) {
            throw new ArithmeticException(signum() == 0 ? "Division undefined" : "Division by zero");
        }
        long preferredScale = (long) scale - divisor.scale;
        if (signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, checkScale(Math.max(Math.min(preferredScale, Integer.MAX_VALUE),
                Integer.MIN_VALUE)));
        }
        BigInteger a = intVal;
        BigInteger b = divisor.intVal;
        BigInteger g = a.gcd(b);
        BigInteger rest = b.divide(g).abs();
        int twos = rest.getLowestSetBit();
        rest = rest.shiftRight(twos);
        int fives = 0;
        BigInteger five = BigInteger.valueOf(5);
        for (;;) {
            BigInteger[] qr = rest.divideAndRemainder(five);
            if (qr[1].signum() != 0) {
                break;
            }
            rest = qr[0];
            fives++;
        }
        if (!rest.equals(BigInteger.ONE)) {
            throw new ArithmeticException("Non-terminating decimal expansion; no exact representable decimal result.");
        }
        int k = Math.max(twos, fives);
        BigInteger q = a.multiply(tenPow(k)).divide(b);
        return stripZerosTo(q, preferredScale + k, preferredScale);
    }

    public BigDecimal divide(BigDecimal divisor, MathContext mc) {
        if (mc.getPrecision() == 0) {
            return divide(divisor);
        }
        if (divisor.signum() == 0) {
            throw new ArithmeticException(signum() == 0 ? "Division undefined" : "Division by zero");
        }
        long preferredScale = (long) scale - divisor.scale;
        if (signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, checkScale(preferredScale));
        }
        // Enough digits for the precision plus two, then a sticky digit for any remainder.
        long s = (long) mc.getPrecision() + 2 + divisor.precision() - precision() + preferredScale;
        long shift = s - scale + divisor.scale;
        BigInteger num = intVal;
        BigInteger den = divisor.intVal;
        if (shift >= 0) {
            num = num.multiply(tenPow(shift));
        } else {
            den = den.multiply(tenPow(-shift));
        }
        BigInteger[] qr = num.divideAndRemainder(den);
        BigInteger q = qr[0].multiply(BigInteger.TEN);
        if (qr[1].signum() != 0) {
            q = q.add(BigInteger.valueOf(num.signum() * den.signum()));
        }
        BigDecimal rounded = new BigDecimal(q, checkScale(s + 1)).round(mc);
        return stripZerosTo(rounded.intVal, rounded.scale, preferredScale);
    }

    public BigDecimal divideToIntegralValue(BigDecimal divisor) {
        if (divisor.signum() == 0) {
            throw new ArithmeticException(signum() == 0 ? "Division undefined" : "Division by zero");
        }
        long preferredScale = (long) scale - divisor.scale;
        long shift = (long) divisor.scale - scale;
        BigInteger num = intVal;
        BigInteger den = divisor.intVal;
        if (shift >= 0) {
            num = num.multiply(tenPow(shift));
        } else {
            den = den.multiply(tenPow(-shift));
        }
        BigInteger q = num.divide(den);
        if (q.signum() == 0) {
            return new BigDecimal(BigInteger.ZERO, checkScale(preferredScale));
        }
        if (preferredScale > 0) {
            return new BigDecimal(q.multiply(tenPow(preferredScale)), checkScale(preferredScale));
        }
        return stripZerosTo(q, 0, preferredScale);
    }

    public BigDecimal divideToIntegralValue(BigDecimal divisor, MathContext mc) {
        BigDecimal q = divideToIntegralValue(divisor);
        if (mc.getPrecision() > 0 && q.stripTrailingZeros().precision() > mc.getPrecision()
            && q.setScale(0, RoundingMode.DOWN).precision() > mc.getPrecision()) {
            throw new ArithmeticException("Division impossible");
        }
        return q;
    }

    public BigDecimal remainder(BigDecimal divisor) {
        return subtract(divideToIntegralValue(divisor).multiply(divisor));
    }

    public BigDecimal remainder(BigDecimal divisor, MathContext mc) {
        return subtract(divideToIntegralValue(divisor, mc).multiply(divisor));
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor) {
        BigDecimal q = divideToIntegralValue(divisor);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal[] divideAndRemainder(BigDecimal divisor, MathContext mc) {
        BigDecimal q = divideToIntegralValue(divisor, mc);
        return new BigDecimal[] {q, subtract(q.multiply(divisor))};
    }

    public BigDecimal sqrt(MathContext mc) {
        int signum = signum();
        if (signum < 0) {
            throw new ArithmeticException("Attempted square root of negative BigDecimal");
        }
        if (signum == 0) {
            return valueOf(0L, scale / 2);
        }
        int preferredScale = scale / 2;
        int digits = mc.getPrecision() == 0 ? precision() / 2 + 1 : mc.getPrecision();
        // Integer square root of the value scaled so that the result carries digits + 2 significant digits.
        long targetScale = (long) digits + 2 - (precision() - scale + 1) / 2;
        long shift = 2 * targetScale - scale;
        BigInteger n = shift >= 0 ? intVal.multiply(tenPow(shift)) : intVal.divide(tenPow(-shift));
        BigInteger root = n.sqrt();
        boolean exact = shift >= 0 && root.multiply(root).equals(n);
        BigInteger q = root.multiply(BigInteger.TEN);
        if (!exact) {
            q = q.add(BigInteger.ONE);
        }
        BigDecimal r = new BigDecimal(q, checkScale(targetScale + 1));
        if (mc.getPrecision() == 0) {
            if (!exact) {
                throw new ArithmeticException("Computed square root not exact.");
            }
            return stripZerosTo(r.intVal, r.scale, preferredScale);
        }
        r = r.round(mc);
        return exact ? stripZerosTo(r.intVal, r.scale, preferredScale) : r;
    }

    public BigDecimal pow(int n) {
        if (n < 0 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        return new BigDecimal(intVal.pow(n), checkScale((long) scale * n));
    }

    public BigDecimal pow(int n, MathContext mc) {
        if (mc.getPrecision() == 0) {
            return pow(n);
        }
        if (n < -999999999 || n > 999999999) {
            throw new ArithmeticException("Invalid operation");
        }
        if (n == 0) {
            return ONE;
        }
        // Exact power rounded once; a negative power is the reciprocal at the working precision.
        BigDecimal p = pow(Math.abs(n));
        if (n < 0) {
            MathContext work = new MathContext(mc.getPrecision() + 3, mc.getRoundingMode());
            p = ONE.divide(p.round(work), work);
        }
        return p.round(mc);
    }

    public BigDecimal abs() {
        return signum() < 0 ? negate() : this;
    }

    public BigDecimal abs(MathContext mc) {
        return abs().round(mc);
    }

    public BigDecimal negate() {
        return new BigDecimal(intVal.negate(), scale);
    }

    public BigDecimal negate(MathContext mc) {
        return negate().round(mc);
    }

    public BigDecimal plus() {
        return this;
    }

    public BigDecimal plus(MathContext mc) {
        return round(mc);
    }

    public int signum() {
        return intVal.signum();
    }

    public int scale() {
        return scale;
    }

    public int precision() {
        return digitLength(intVal);
    }

    public BigInteger unscaledValue() {
        return intVal;
    }

    public BigDecimal round(MathContext mc) {
        int p = mc.getPrecision();
        if (p == 0) {
            return this;
        }
        int drop = precision() - p;
        if (drop <= 0) {
            return this;
        }
        BigInteger v = divideAndRound(intVal, tenPow(drop), mc.getRoundingMode());
        long s = (long) scale - drop;
        if (digitLength(v) > p) {
            v = v.divide(BigInteger.TEN);
            s--;
        }
        return new BigDecimal(v, checkScale(s));
    }

    public BigDecimal setScale(int newScale, RoundingMode roundingMode) {
        if (newScale == scale) {
            return this;
        }
        if (newScale > scale) {
            return new BigDecimal(intVal.multiply(tenPow((long) newScale - scale)), newScale);
        }
        return new BigDecimal(divideAndRound(intVal, tenPow((long) scale - newScale), roundingMode), newScale);
    }

    public BigDecimal setScale(int newScale, int roundingMode) {
        return setScale(newScale, RoundingMode.valueOf(roundingMode));
    }

    public BigDecimal setScale(int newScale) {
        return setScale(newScale, RoundingMode.UNNECESSARY);
    }

    public BigDecimal movePointLeft(int n) {
        if (n == 0) {
            return this;
        }
        BigDecimal num = new BigDecimal(intVal, checkScale((long) scale + n));
        return num.scale < 0 ? num.setScale(0, RoundingMode.UNNECESSARY) : num;
    }

    public BigDecimal movePointRight(int n) {
        if (n == 0) {
            return this;
        }
        BigDecimal num = new BigDecimal(intVal, checkScale((long) scale - n));
        return num.scale < 0 ? num.setScale(0, RoundingMode.UNNECESSARY) : num;
    }

    public BigDecimal scaleByPowerOfTen(int n) {
        return new BigDecimal(intVal, checkScale((long) scale - n));
    }

    public BigDecimal stripTrailingZeros() {
        if (intVal.signum() == 0) {
            return ZERO;
        }
        return stripZerosTo(intVal, scale, Long.MIN_VALUE);
    }

    public BigDecimal ulp() {
        return new BigDecimal(BigInteger.ONE, scale);
    }

    public int compareTo(BigDecimal val) {
        if (scale == val.scale) {
            return intVal.compareTo(val.intVal);
        }
        int sign = signum();
        if (sign != val.signum()) {
            return sign > val.signum() ? 1 : -1;
        }
        if (sign == 0) {
            return 0;
        }
        return subtract(val).signum();
    }

    public boolean equals(Object x) {
        if (!(x instanceof BigDecimal)) {
            return false;
        }
        BigDecimal d = (BigDecimal) x;
        return scale == d.scale && intVal.equals(d.intVal);
    }

    public int hashCode() {
        return 31 * intVal.hashCode() + scale;
    }

    public BigDecimal min(BigDecimal val) {
        return compareTo(val) <= 0 ? this : val;
    }

    public BigDecimal max(BigDecimal val) {
        return compareTo(val) >= 0 ? this : val;
    }

    // ---- text ----

    public String toString() {
        return layout(true);
    }

    public String toEngineeringString() {
        return layout(false);
    }

    private String layout(boolean sci) {
        String coeff = intVal.abs().toString();
        StringBuilder buf = new StringBuilder();
        if (signum() < 0) {
            buf.append('-');
        }
        int coeffLen = coeff.length();
        long adjusted = -(long) scale + (coeffLen - 1);
        if (scale >= 0 && adjusted >= -6) {
            int pad = scale - coeffLen;
            if (pad >= 0) {
                buf.append('0');
                if (scale > 0) {
                    buf.append('.');
                }
                for (; pad > 0; pad--) {
                    buf.append('0');
                }
                buf.append(coeff);
            } else {
                buf.append(coeff, 0, -pad);
                if (scale > 0) {
                    buf.append('.').append(coeff, -pad, coeffLen);
                }
            }
            return buf.toString();
        }
        if (sci) {
            buf.append(coeff.charAt(0));
            if (coeffLen > 1) {
                buf.append('.').append(coeff, 1, coeffLen);
            }
        } else {
            int sig = (int) (adjusted % 3);
            if (sig < 0) {
                sig += 3;
            }
            adjusted -= sig;
            sig++;
            if (signum() == 0) {
                switch (sig) {
                case 1:
                    buf.append('0');
                    break;
                case 2:
                    buf.append("0.00");
                    adjusted += 3;
                    break;
                default:
                    buf.append("0.0");
                    adjusted += 3;
                    break;
                }
            } else if (sig >= coeffLen) {
                buf.append(coeff);
                for (int i = sig - coeffLen; i > 0; i--) {
                    buf.append('0');
                }
            } else {
                buf.append(coeff, 0, sig).append('.').append(coeff, sig, coeffLen);
            }
        }
        if (adjusted != 0) {
            buf.append('E');
            if (adjusted > 0) {
                buf.append('+');
            }
            buf.append(adjusted);
        }
        return buf.toString();
    }

    public String toPlainString() {
        if (scale == 0) {
            return intVal.toString();
        }
        if (scale < 0) {
            if (signum() == 0) {
                return "0";
            }
            StringBuilder sb = new StringBuilder(intVal.toString());
            for (int i = 0; i < -(long) scale; i++) {
                sb.append('0');
            }
            return sb.toString();
        }
        String coeff = intVal.abs().toString();
        StringBuilder buf = new StringBuilder();
        if (signum() < 0) {
            buf.append('-');
        }
        int pad = scale - coeff.length();
        if (pad >= 0) {
            buf.append("0.");
            for (; pad > 0; pad--) {
                buf.append('0');
            }
            buf.append(coeff);
        } else {
            buf.append(coeff, 0, -pad).append('.').append(coeff, -pad, coeff.length());
        }
        return buf.toString();
    }

    // ---- conversions ----

    public BigInteger toBigInteger() {
        if (scale <= 0) {
            return intVal.multiply(tenPow(-(long) scale));
        }
        return intVal.divide(tenPow(scale));
    }

    public BigInteger toBigIntegerExact() {
        return setScale(0, RoundingMode.UNNECESSARY).intVal;
    }

    public long longValue() {
        return toBigInteger().longValue();
    }

    public long longValueExact() {
        if (signum() != 0 && (long) precision() - scale > 19) {
            throw new ArithmeticException("Overflow");
        }
        BigInteger v;
        try {
            v = toBigIntegerExact();
        } catch (ArithmeticException e) {
            throw new ArithmeticException("Rounding necessary");
        }
        if (v.bitLength() > 63) {
            throw new ArithmeticException("Overflow");
        }
        return v.longValue();
    }

    public int intValue() {
        return toBigInteger().intValue();
    }

    public int intValueExact() {
        long num = longValueExact();
        if ((int) num != num) {
            throw new ArithmeticException("Overflow");
        }
        return (int) num;
    }

    public short shortValueExact() {
        long num = longValueExact();
        if ((short) num != num) {
            throw new ArithmeticException("Overflow");
        }
        return (short) num;
    }

    public byte byteValueExact() {
        long num = longValueExact();
        if ((byte) num != num) {
            throw new ArithmeticException("Overflow");
        }
        return (byte) num;
    }

    public float floatValue() {
        return Float.parseFloat(toString());
    }

    public double doubleValue() {
        return Double.parseDouble(toString());
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (intVal == null) {
            throw new java.io.StreamCorruptedException("BigDecimal: null intVal - possible malicious stream");
        }
    }
}
