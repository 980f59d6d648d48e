package kiv.util;


/**
 * Conversion between binary floating point and decimal text, exact in both
 * directions, for Double and Float.
 *
 * Printing gives the shortest decimal that reads back as the same value
 * (the closest one when several have that length, the one with the even last
 * digit on a tie), laid out as Java prints it. As Java does, a one-digit
 * result is replaced by the closest two-digit decimal that still reads back,
 * so that Double.MIN_VALUE prints as 4.9E-324 rather than 5.0E-324.
 *
 * Parsing rounds the exact decimal value to the nearest representable value
 * (ties to even), so "0.1" is the double nearest one tenth.
 */
public final class FloatingText {

    /** Layout of one binary format: precision, least exponent, largest exponent. */
    private static final class Format {
        final int precision;
        final int minExponent;
        final int maxExponent;

        Format(int precision, int minExponent, int maxExponent) {
            this.precision = precision;
            this.minExponent = minExponent;
            this.maxExponent = maxExponent;
        }
    }

    // value = f * 2^e with f < 2^precision; subnormals have e = minExponent.
    private static final Format DOUBLE = new Format(53, -1074, 971);
    private static final Format FLOAT = new Format(24, -149, 104);

    private FloatingText() {
    }

    // ---------------------------------------------------------------- printing

    public static String toString(double v) {
        if (v != v) {
            return "NaN";
        }
        long bits = Double.doubleToRawLongBits(v);
        boolean negative = bits < 0;
        int exponentField = (int) ((bits >>> 52) & 0x7ff);
        long fraction = bits & 0xfffffffffffffL;
        if (exponentField == 0x7ff) {
            return negative ? "-Infinity" : "Infinity";
        }
        if (exponentField == 0 && fraction == 0) {
            return negative ? "-0.0" : "0.0";
        }
        long f = exponentField == 0 ? fraction : fraction | (1L << 52);
        int e = exponentField == 0 ? -1074 : exponentField - 1075;
        return layout(negative, f, e, DOUBLE);
    }

    public static String toString(float v) {
        if (v != v) {
            return "NaN";
        }
        int bits = Float.floatToRawIntBits(v);
        boolean negative = bits < 0;
        int exponentField = (bits >>> 23) & 0xff;
        int fraction = bits & 0x7fffff;
        if (exponentField == 0xff) {
            return negative ? "-Infinity" : "Infinity";
        }
        if (exponentField == 0 && fraction == 0) {
            return negative ? "-0.0" : "0.0";
        }
        long f = exponentField == 0 ? fraction : fraction | (1 << 23);
        int e = exponentField == 0 ? -149 : exponentField - 150;
        return layout(negative, f, e, FLOAT);
    }

    /**
     * Appends the shortest digits of v (finite, not zero; the sign is
     * ignored) to out, as printed by toString; returns the decimal exponent
     * k such that |v| = 0.d1 d2 ... dn * 10^k.
     */
    public static int shortestDigits(double v, boolean asFloat, StringBuilder out) {
        Decimal d;
        if (asFloat) {
            int bits = Float.floatToRawIntBits((float) v);
            int exponentField = (bits >>> 23) & 0xff;
            int fraction = bits & 0x7fffff;
            long f = exponentField == 0 ? fraction : fraction | (1 << 23);
            int e = exponentField == 0 ? -149 : exponentField - 150;
            d = shortest(f, e, FLOAT);
        } else {
            long bits = Double.doubleToRawLongBits(v);
            int exponentField = (int) ((bits >>> 52) & 0x7ff);
            long fraction = bits & 0xfffffffffffffL;
            long f = exponentField == 0 ? fraction : fraction | (1L << 52);
            int e = exponentField == 0 ? -1074 : exponentField - 1075;
            d = shortest(f, e, DOUBLE);
        }
        out.append(d.digits, 0, d.length);
        return d.exponent;
    }

    /** Digits and decimal exponent: value = 0.d1 d2 ... dn * 10^exponent. */
    private static final class Decimal {
        final char[] digits = new char[24];
        int length;
        int exponent;
    }

    private static String layout(boolean negative, long f, int e, Format format) {
        Decimal d = shortest(f, e, format);
        StringBuilder sb = new StringBuilder(26);
        if (negative) {
            sb.append('-');
        }
        int k = d.exponent;
        if (k >= -2 && k <= 7) {
            // Plain notation for 10^-3 <= |v| < 10^7.
            if (k <= 0) {
                sb.append("0.");
                for (int i = k; i < 0; i++) {
                    sb.append('0');
                }
                sb.append(d.digits, 0, d.length);
            } else {
                for (int i = 0; i < k; i++) {
                    sb.append(i < d.length ? d.digits[i] : '0');
                }
                sb.append('.');
                if (d.length > k) {
                    sb.append(d.digits, k, d.length - k);
                } else {
                    sb.append('0');
                }
            }
        } else {
            sb.append(d.digits[0]).append('.');
            if (d.length > 1) {
                sb.append(d.digits, 1, d.length - 1);
            } else {
                sb.append('0');
            }
            sb.append('E').append(k - 1);
        }
        return sb.toString();
    }

    private static Decimal shortest(long f, int e, Format format) {
        boolean even = (f & 1) == 0;
        // The lower neighbour is closer when f is the smallest normal mantissa.
        boolean boundary = f == (1L << (format.precision - 1)) && e > format.minExponent;
        // v = r / s; the rounding interval is [(r - mMinus) / s, (r + mPlus) / s].
        Nat r;
        Nat s;
        Nat mPlus;
        Nat mMinus;
        if (e >= 0) {
            if (!boundary) {
                r = Nat.of(f).shiftLeft(e + 1);
                s = Nat.of(2);
                mPlus = Nat.of(1).shiftLeft(e);
            } else {
                r = Nat.of(f).shiftLeft(e + 2);
                s = Nat.of(4);
                mPlus = Nat.of(1).shiftLeft(e + 1);
            }
            mMinus = Nat.of(1).shiftLeft(e);
        } else {
            if (!boundary) {
                r = Nat.of(f).shiftLeft(1);
                s = Nat.of(1).shiftLeft(1 - e);
                mPlus = Nat.of(1);
            } else {
                r = Nat.of(f).shiftLeft(2);
                s = Nat.of(1).shiftLeft(2 - e);
                mPlus = Nat.of(2);
            }
            mMinus = Nat.of(1);
        }
        // Estimate k = ceil(log10(v)) from the binary exponent, then correct it
        // exactly so that the upper end of the interval lies in [10^(k-1), 10^k).
        int bitLength = 64 - Long.numberOfLeadingZeros(f);
        int k = (int) Math.ceil((e + bitLength - 1) * 0.30102999566398114 - 1e-10);
        if (k >= 0) {
            s.mulPow10(k);
        } else {
            r.mulPow10(-k);
            mPlus.mulPow10(-k);
            mMinus.mulPow10(-k);
        }
        while (reachesNext(r, mPlus, s, even)) {
            s.mulSmall(10);
            k++;
        }
        while (!reachesNext(r.copy().mulSmall(10), mPlus.copy().mulSmall(10), s, even)) {
            r.mulSmall(10);
            mPlus.mulSmall(10);
            mMinus.mulSmall(10);
            k--;
        }
        Decimal d = new Decimal();
        d.exponent = k;
        while (true) {
            r.mulSmall(10);
            mPlus.mulSmall(10);
            mMinus.mulSmall(10);
            int digit = r.divideDigit(s);
            int low = Nat.compare(r, mMinus);
            boolean lowDone = even ? low <= 0 : low < 0;
            boolean highDone = reachesNext(r, mPlus, s, even);
            if (!lowDone && !highDone) {
                d.digits[d.length++] = (char) ('0' + digit);
                continue;
            }
            if (lowDone && highDone) {
                int c = Nat.compare(r.copy().shiftLeft(1), s);
                if (c > 0 || (c == 0 && (digit & 1) != 0)) {
                    digit++;
                }
            } else if (highDone) {
                digit++;
            }
            appendWithCarry(d, digit);
            break;
        }
        if (d.length == 1) {
            twoDigits(d, f, e, format, even, boundary);
        }
        return d;
    }

    /** Whether r + mPlus reaches s (inclusive when the interval's ends belong to it). */
    private static boolean reachesNext(Nat r, Nat mPlus, Nat s, boolean inclusive) {
        int c = Nat.compareSum(r, mPlus, s);
        return inclusive ? c >= 0 : c > 0;
    }

    private static void appendWithCarry(Decimal d, int digit) {
        if (digit < 10) {
            d.digits[d.length++] = (char) ('0' + digit);
            return;
        }
        // 9 rounded up: carry into the digits already written.
        int i = d.length - 1;
        while (i >= 0 && d.digits[i] == '9') {
            i--;
        }
        if (i < 0) {
            d.digits[0] = '1';
            d.length = 1;
            d.exponent++;
        } else {
            d.digits[i]++;
            d.length = i + 1;
        }
    }

    /**
     * Java prints at least two significant digits' worth of precision: among
     * the decimals of one or two digits that read back as v, the closest.
     */
    private static void twoDigits(Decimal d, long f, int e, Format format, boolean even, boolean boundary) {
        int q = 2 - d.exponent;
        // v * 10^q = n / den, which lies near [10, 100).
        Nat n = Nat.of(f);
        Nat den = Nat.of(1);
        if (e >= 0) {
            n.shiftLeft(e);
        } else {
            den.shiftLeft(-e);
        }
        if (q >= 0) {
            n.mulPow10(q);
        } else {
            den.mulPow10(-q);
        }
        // A one-digit result rounded up to a power of ten (1.0E-44 for
        // 9.8E-45) leaves v below 10 here: one more digit of scale.
        if (Nat.compare(n, den.copy().mulSmall(10)) < 0) {
            n.mulSmall(10);
            q++;
        }
        int tens = n.divideDigit(den.copy().mulSmall(10));
        int units = n.divideDigit(den);
        long below = tens * 10L + units;
        long above = below + 1;
        boolean belowOk = below > 0 && inInterval(below, -q, f, e, even, boundary);
        boolean aboveOk = inInterval(above, -q, f, e, even, boundary);
        long chosen;
        if (belowOk && aboveOk) {
            int c = Nat.compare(n.copy().shiftLeft(1), den);
            chosen = c < 0 || (c == 0 && (below & 1) == 0) ? below : above;
        } else if (belowOk) {
            chosen = below;
        } else if (aboveOk) {
            chosen = above;
        } else {
            return;
        }
        String text = Long.toString(chosen);
        int len = text.length();
        int exponent = len - q;
        while (len > 1 && text.charAt(len - 1) == '0') {
            len--;
        }
        d.length = len;
        text.getChars(0, len, d.digits, 0);
        d.exponent = exponent;
    }

    /** Whether c * 10^p10 reads back as f * 2^e. */
    private static boolean inInterval(long c, int p10, long f, int e, boolean even, boolean boundary) {
        Nat digits = Nat.of(c);
        int high = compareExact(digits, p10, 2 * f + 1, e - 1);
        int low = boundary ? compareExact(digits, p10, 4 * f - 1, e - 2) : compareExact(digits, p10, 2 * f - 1, e - 1);
        if (even) {
            return high <= 0 && low >= 0;
        }
        return high < 0 && low > 0;
    }

    /** Compares digits * 10^p10 with m * 2^p2 exactly. */
    private static int compareExact(Nat digits, int p10, long m, int p2) {
        Nat left = digits.copy();
        Nat right = Nat.of(m);
        if (p10 >= 0) {
            left.mulPow10(p10);
        } else {
            right.mulPow10(-p10);
        }
        if (p2 >= 0) {
            right.shiftLeft(p2);
        } else {
            left.shiftLeft(-p2);
        }
        return Nat.compare(left, right);
    }

    // ----------------------------------------------------------------- parsing

    public static double parseDouble(String s) {
        return parse(s, DOUBLE);
    }

    public static float parseFloat(String s) {
        return (float) parse(s, FLOAT);
    }

    private static NumberFormatException bad(String s) {
        return new NumberFormatException("For input string: \"" + s + "\"");
    }

    private static double parse(String text, Format format) {
        String s = text.trim();
        if (s.length() == 0) {
            throw new NumberFormatException("empty String");
        }
        int i = 0;
        int n = s.length();
        boolean negative = false;
        char first = s.charAt(0);
        if (first == '-' || first == '+') {
            negative = first == '-';
            i = 1;
        }
        if (s.startsWith("NaN", i) && i + 3 == n) {
            return Double.NaN;
        }
        if (s.startsWith("Infinity", i) && i + 8 == n) {
            return negative ? Double.NEGATIVE_INFINITY : Double.POSITIVE_INFINITY;
        }
        // A trailing type suffix is allowed, as in Java source.
        char last = s.charAt(n - 1);
        if (last == 'd' || last == 'D' || last == 'f' || last == 'F') {
            n--;
        }
        if (i + 1 < n && s.charAt(i) == '0' && (s.charAt(i + 1) == 'x' || s.charAt(i + 1) == 'X')) {
            double magnitude = parseHex(text, s, i + 2, n, format);
            return negative ? -magnitude : magnitude;
        }
        StringBuilder digits = new StringBuilder();
        int exponent = 0;
        int digitCount = 0;
        boolean point = false;
        for (; i < n; i++) {
            char c = s.charAt(i);
            if (c >= '0' && c <= '9') {
                digitCount++;
                if (digits.length() > 0 || c != '0') {
                    digits.append(c);
                }
                if (point) {
                    exponent--;
                }
            } else if (c == '.') {
                if (point) {
                    throw new NumberFormatException("multiple points");
                }
                point = true;
            } else {
                break;
            }
        }
        if (digitCount == 0) {
            throw bad(text);
        }
        if (i < n) {
            char c = s.charAt(i);
            if (c != 'e' && c != 'E') {
                throw bad(text);
            }
            i++;
            exponent += parseExponent(text, s, i, n);
        }
        double magnitude = nearest(digits, exponent, format);
        return negative ? -magnitude : magnitude;
    }

    /** The signed decimal exponent in s[i..n), clamped far outside any format's range. */
    private static int parseExponent(String text, String s, int i, int n) {
        boolean negativeExponent = false;
        if (i < n && (s.charAt(i) == '-' || s.charAt(i) == '+')) {
            negativeExponent = s.charAt(i) == '-';
            i++;
        }
        if (i >= n) {
            throw bad(text);
        }
        int value = 0;
        for (; i < n; i++) {
            char ch = s.charAt(i);
            if (ch < '0' || ch > '9') {
                throw bad(text);
            }
            if (value < 100000000) {
                value = value * 10 + (ch - '0');
            }
        }
        return negativeExponent ? -value : value;
    }

    /** A hexadecimal significand with a binary exponent: 0x1.8p3. */
    private static double parseHex(String text, String s, int i, int n, Format format) {
        Nat mantissa = Nat.of(0);
        int binaryExponent = 0;
        int digitCount = 0;
        int significantBits = 0;
        boolean point = false;
        double guess = 0;
        for (; i < n; i++) {
            char c = s.charAt(i);
            int d = Character.digit(c, 16);
            if (d >= 0) {
                digitCount++;
                if (significantBits > 0 || d != 0) {
                    mantissa.mulSmall(16).add(Nat.of(d));
                    significantBits += 4;
                    guess = guess * 16 + d;
                }
                if (point) {
                    binaryExponent -= 4;
                }
            } else if (c == '.' && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (digitCount == 0 || i >= n || (s.charAt(i) != 'p' && s.charAt(i) != 'P')) {
            throw bad(text);
        }
        binaryExponent += parseExponent(text, s, i + 1, n);
        if (mantissa.isZero()) {
            return 0.0;
        }
        int magnitude = significantBits + binaryExponent;
        if (magnitude > format.maxExponent + format.precision + 8) {
            return Double.POSITIVE_INFINITY;
        }
        if (magnitude < format.minExponent - 8) {
            return 0.0;
        }
        // m * 2^q = (m * 5^-q) * 10^q for q < 0, so the decimal machinery decides the rounding.
        int exponent10 = 0;
        if (binaryExponent >= 0) {
            mantissa.shiftLeft(binaryExponent);
        } else {
            for (int k = 0; k < -binaryExponent; k++) {
                mantissa.mulSmall(5);
            }
            exponent10 = binaryExponent;
        }
        for (int k = 0; k < Math.abs(binaryExponent); k++) {
            guess = binaryExponent > 0 ? guess * 2 : guess / 2;
        }
        return nearestTo(mantissa, exponent10, guess, format);
    }

    /** The value nearest to digits * 10^exponent (digits without leading zeros). */
    private static double nearest(StringBuilder digits, int exponent, Format format) {
        // Trailing zeros only make the numbers bigger.
        int nd = digits.length();
        while (nd > 0 && digits.charAt(nd - 1) == '0') {
            nd--;
            exponent++;
        }
        if (nd == 0) {
            return 0.0;
        }
        int scientific = nd + exponent - 1;
        boolean isDouble = format == DOUBLE;
        if (scientific > (isDouble ? 309 : 39)) {
            return Double.POSITIVE_INFINITY;
        }
        if (scientific < (isDouble ? -325 : -47)) {
            return 0.0;
        }
        // A first guess from the leading 18 digits, then exact correction.
        int taken = Math.min(nd, 18);
        long lead = Long.parseLong(digits.substring(0, taken));
        double guess = scale(lead, exponent + nd - taken);
        Nat value = Nat.of(0);
        for (int j = 0; j < nd; j += 9) {
            int end = Math.min(nd, j + 9);
            value.mulPow10(end - j).add(Nat.of(Long.parseLong(digits.substring(j, end))));
        }
        return nearestTo(value, exponent, guess, format);
    }

    /** The value of the given format nearest to value * 10^exponent, starting the search at guess. */
    private static double nearestTo(Nat value, int exponent, double guess, Format format) {
        boolean isDouble = format == DOUBLE;
        long f;
        int e;
        if (isDouble) {
            if (guess > Double.MAX_VALUE) {
                guess = Double.MAX_VALUE;
            }
            long bits = Double.doubleToRawLongBits(guess);
            int field = (int) (bits >>> 52);
            f = field == 0 ? bits & 0xfffffffffffffL : (bits & 0xfffffffffffffL) | (1L << 52);
            e = field == 0 ? -1074 : field - 1075;
        } else {
            float g = (float) guess;
            if (g > Float.MAX_VALUE) {
                g = Float.MAX_VALUE;
            }
            int bits = Float.floatToRawIntBits(g);
            int field = bits >>> 23;
            f = field == 0 ? bits & 0x7fffff : (bits & 0x7fffff) | (1 << 23);
            e = field == 0 ? -149 : field - 150;
        }
        long top = 1L << format.precision;
        long half = top >> 1;
        while (true) {
            int c = compareExact(value, exponent, 2 * f + 1, e - 1);
            if (c > 0 || (c == 0 && (f & 1) != 0)) {
                f++;
                if (f == top) {
                    f = half;
                    e++;
                    if (e > format.maxExponent) {
                        return Double.POSITIVE_INFINITY;
                    }
                }
                continue;
            }
            if (f == 0) {
                break;
            }
            boolean boundary = f == half && e > format.minExponent;
            c = boundary ? compareExact(value, exponent, 4 * f - 1, e - 2) : compareExact(value, exponent, 2 * f - 1, e - 1);
            if (c < 0 || (c == 0 && (f & 1) != 0)) {
                if (boundary) {
                    f = top - 1;
                    e--;
                } else {
                    f--;
                }
                continue;
            }
            break;
        }
        return build(f, e, format);
    }

    private static double build(long f, int e, Format format) {
        if (format == DOUBLE) {
            long field;
            if (f < (1L << 52)) {
                field = 0;
            } else {
                field = e + 1075;
                f &= 0xfffffffffffffL;
            }
            return Double.longBitsToDouble((field << 52) | f);
        }
        int field;
        int mantissa = (int) f;
        if (f < (1 << 23)) {
            field = 0;
        } else {
            field = e + 150;
            mantissa &= 0x7fffff;
        }
        return Float.intBitsToFloat((field << 23) | mantissa);
    }

    private static final double[] POWERS = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22
    };

    /** Approximately lead * 10^p10, never overflowing on the way. */
    private static double scale(long lead, int p10) {
        double v = lead;
        while (p10 > 22) {
            v *= 1e22;
            p10 -= 22;
        }
        while (p10 < -22) {
            v /= 1e22;
            p10 += 22;
        }
        return p10 >= 0 ? v * POWERS[p10] : v / POWERS[-p10];
    }
}
