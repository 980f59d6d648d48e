package java.text;

import java.math.BigInteger;
import java.math.RoundingMode;
import java.util.Currency;
import java.util.Locale;

/**
 * Formats and parses decimal numbers by a pattern such as "#,##0.00;(#)".
 * Doubles are formatted from their shortest decimal form; where that form
 * ends exactly on a rounding tie, the double's exact binary value decides.
 */
public class DecimalFormat extends NumberFormat {

    // Affix patterns keep special symbols as MARK followed by the symbol's
    // pattern char, and literal text as itself.
    private static final char MARK = '\uffff';
    private static final char CURRENCY_SIGN = '\u00a4';
    private static final char PER_MILL = '\u2030';
    private static final int DOUBLE_INTEGER_DIGITS = 309;
    private static final int DOUBLE_FRACTION_DIGITS = 340;
    private static final int MAXIMUM_INTEGER_DIGITS = Integer.MAX_VALUE;
    private static final int MAXIMUM_FRACTION_DIGITS = Integer.MAX_VALUE;

    private DecimalFormatSymbols symbols;
    private String posPrefixPattern = "";
    private String posSuffixPattern = "";
    private String negPrefixPattern = MARK + "-";
    private String negSuffixPattern = "";
    private int multiplier = 1;
    private byte groupingSize = 3;
    private boolean decimalSeparatorAlwaysShown;
    private boolean useExponentialNotation;
    private byte minExponentDigits;
    private boolean parseBigDecimal;
    private RoundingMode roundingMode = RoundingMode.HALF_EVEN;
    private int maxIntegerDigits = MAXIMUM_INTEGER_DIGITS;
    private int minIntegerDigits = 1;
    private int maxFractionDigits = 3;
    private int minFractionDigits = 0;

    public DecimalFormat() {
        this(patternOf(Locale.getDefault()), DecimalFormatSymbols.getInstance(Locale.getDefault()));
    }

    public DecimalFormat(String pattern) {
        this(pattern, DecimalFormatSymbols.getInstance(Locale.getDefault()));
    }

    public DecimalFormat(String pattern, DecimalFormatSymbols symbols) {
        this.symbols = (DecimalFormatSymbols) symbols.clone();
        applyPattern(pattern, false);
    }

    private static String patternOf(Locale locale) {
        String p = kiv.text.LocaleData.get(locale, kiv.text.LocaleData.NUMBER_PATTERN, 0);
        return p == null ? "#,##0.###" : p;
    }

    // ---- formatting ----

    public final StringBuffer format(Object number, StringBuffer toAppendTo, FieldPosition pos) {
        if (number instanceof BigInteger && ((BigInteger) number).bitLength() >= 64) {
            return formatBig((BigInteger) number, toAppendTo, pos);
        }
        if (number instanceof java.math.BigDecimal) {
            java.math.BigDecimal d = (java.math.BigDecimal) number;
            if (multiplier != 1) {
                d = d.multiply(java.math.BigDecimal.valueOf(multiplier));
            }
            Digits digits = new Digits();
            digits.setDecimal(d.unscaledValue().abs().toString(), -d.scale(), false);
            return formatDigits(digits, d.signum() < 0, false, toAppendTo, pos);
        }
        return super.format(number, toAppendTo, pos);
    }

    private StringBuffer formatBig(BigInteger value, StringBuffer result, FieldPosition pos) {
        if (multiplier != 1) {
            value = value.multiply(BigInteger.valueOf(multiplier));
        }
        Digits digits = new Digits();
        digits.setDecimal(value.abs().toString(), 0, false);
        return formatDigits(digits, value.signum() < 0, true, result, pos);
    }

    public StringBuffer format(double number, StringBuffer result, FieldPosition pos) {
        pos.setBeginIndex(0);
        pos.setEndIndex(0);
        if (Double.isNaN(number)) {
            int start = result.length();
            result.append(symbols.getNaN());
            if (pos.getField() == INTEGER_FIELD || pos.getFieldAttribute() == NumberFormat.Field.INTEGER) {
                pos.setBeginIndex(start);
                pos.setEndIndex(result.length());
            }
            return result;
        }
        boolean negative = number < 0.0 || (number == 0.0 && Double.doubleToRawLongBits(number) < 0);
        if (multiplier != 1) {
            number *= multiplier;
        }
        if (Double.isInfinite(number)) {
            result.append(expandAffix(negative ? negPrefixPattern : posPrefixPattern));
            int start = result.length();
            result.append(symbols.getInfinity());
            if (pos.getField() == INTEGER_FIELD || pos.getFieldAttribute() == NumberFormat.Field.INTEGER) {
                pos.setBeginIndex(start);
                pos.setEndIndex(result.length());
            }
            result.append(expandAffix(negative ? negSuffixPattern : posSuffixPattern));
            return result;
        }
        Digits digits = new Digits();
        digits.setDouble(Math.abs(number));
        return formatDigits(digits, negative, false, result, pos);
    }

    public StringBuffer format(long number, StringBuffer result, FieldPosition pos) {
        boolean negative = number < 0;
        if (multiplier != 1 && multiplier != 0) {
            long product = number * multiplier;
            if (product / multiplier != number || (number == Long.MIN_VALUE && multiplier == -1)) {
                return formatBig(BigInteger.valueOf(number), result, pos);
            }
            number = product;
            negative = number < 0 || (number == 0 && negative);
        }
        Digits digits = new Digits();
        digits.setLong(number);
        return formatDigits(digits, negative, true, result, pos);
    }

    private StringBuffer formatDigits(Digits digits, boolean negative, boolean isInteger, StringBuffer result,
                                      FieldPosition pos) {
        pos.setBeginIndex(0);
        pos.setEndIndex(0);
        int maxInt = getMaximumIntegerDigits();
        int minInt = getMinimumIntegerDigits();
        int maxFrac = getMaximumFractionDigits();
        int minFrac = getMinimumFractionDigits();
        if (useExponentialNotation) {
            digits.roundSignificant(maxInt + maxFrac, roundingMode, negative);
        } else {
            digits.roundFraction(isInteger ? 0 : maxFrac, roundingMode, negative);
        }
        // A value that rounds to zero keeps its sign only when it is not an exact zero of a long.
        if (digits.isZero() && isInteger && !negative) {
            negative = false;
        }
        result.append(expandAffix(negative ? negPrefixPattern : posPrefixPattern));
        if (useExponentialNotation) {
            formatExponential(digits, isInteger, maxInt, minInt, maxFrac, minFrac, result, pos);
        } else {
            formatFixed(digits, isInteger, maxInt, minInt, maxFrac, minFrac, result, pos);
        }
        result.append(expandAffix(negative ? negSuffixPattern : posSuffixPattern));
        return result;
    }

    private boolean wantsInteger(FieldPosition pos) {
        return pos.getFieldAttribute() != null ? pos.getFieldAttribute() == NumberFormat.Field.INTEGER
            : pos.getField() == INTEGER_FIELD;
    }

    private boolean wantsFraction(FieldPosition pos) {
        return pos.getFieldAttribute() != null ? pos.getFieldAttribute() == NumberFormat.Field.FRACTION
            : pos.getField() == FRACTION_FIELD;
    }

    private void formatFixed(Digits digits, boolean isInteger, int maxInt, int minInt, int maxFrac, int minFrac,
                             StringBuffer result, FieldPosition pos) {
        char zero = symbols.getZeroDigit();
        int zeroDelta = zero - '0';
        char grouping = isCurrencyFormat() ? symbols.getMonetaryGroupingSeparator() : symbols.getGroupingSeparator();
        char decimal = isCurrencyFormat() ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        int count = minInt;
        int digitIndex = 0;
        if (digits.decimalAt > 0 && count < digits.decimalAt) {
            count = digits.decimalAt;
        }
        if (count > maxInt) {
            count = maxInt;
            digitIndex = digits.decimalAt - count;
        }
        int intStart = result.length();
        for (int i = count - 1; i >= 0; --i) {
            if (i < digits.decimalAt && digitIndex < digits.count) {
                result.append((char) (digits.digits[digitIndex++] + zeroDelta));
            } else {
                result.append(zero);
            }
            if (isGroupingUsed() && i > 0 && groupingSize != 0 && i % groupingSize == 0) {
                result.append(grouping);
            }
        }
        boolean fractionPresent = minFrac > 0 || (!isInteger && digitIndex < digits.count);
        if (!fractionPresent && result.length() == intStart) {
            result.append(zero);
        }
        if (wantsInteger(pos)) {
            pos.setBeginIndex(intStart);
            pos.setEndIndex(result.length());
        }
        if (decimalSeparatorAlwaysShown || fractionPresent) {
            result.append(decimal);
        }
        int fracStart = result.length();
        for (int i = 0; i < maxFrac; ++i) {
            if (i >= minFrac && (isInteger || digitIndex >= digits.count)) {
                break;
            }
            if (-1 - i > digits.decimalAt - 1) {
                result.append(zero);
                continue;
            }
            if (!isInteger && digitIndex < digits.count) {
                result.append((char) (digits.digits[digitIndex++] + zeroDelta));
            } else {
                result.append(zero);
            }
        }
        if (wantsFraction(pos)) {
            pos.setBeginIndex(fracStart);
            pos.setEndIndex(result.length());
        }
    }

    private void formatExponential(Digits digits, boolean isInteger, int maxInt, int minInt, int maxFrac,
                                   int minFrac, StringBuffer result, FieldPosition pos) {
        char zero = symbols.getZeroDigit();
        int zeroDelta = zero - '0';
        char decimal = isCurrencyFormat() ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
        int exponent = digits.decimalAt;
        int repeat = maxInt;
        int minimumIntegerDigits = minInt;
        if (repeat > 1 && repeat > minInt) {
            // A repeating range: the exponent is a multiple of the maximum integer digits.
            if (exponent >= 1) {
                exponent = ((exponent - 1) / repeat) * repeat;
            } else {
                exponent = ((exponent - repeat) / repeat) * repeat;
            }
            minimumIntegerDigits = 1;
        } else {
            exponent -= minimumIntegerDigits;
        }
        int minimumDigits = minInt + minFrac;
        if (minimumDigits < 0) {
            minimumDigits = Integer.MAX_VALUE;
        }
        int integerDigits = digits.isZero() ? minimumIntegerDigits : digits.decimalAt - exponent;
        if (minimumDigits < integerDigits) {
            minimumDigits = integerDigits;
        }
        int totalDigits = digits.count;
        if (minimumDigits > totalDigits) {
            totalDigits = minimumDigits;
        }
        int intStart = result.length();
        int fracStart = -1;
        for (int i = 0; i < totalDigits; ++i) {
            if (i == integerDigits) {
                if (wantsInteger(pos)) {
                    pos.setBeginIndex(intStart);
                    pos.setEndIndex(result.length());
                }
                result.append(decimal);
                fracStart = result.length();
            }
            result.append(i < digits.count ? (char) (digits.digits[i] + zeroDelta) : zero);
        }
        if (decimalSeparatorAlwaysShown && totalDigits == integerDigits) {
            result.append(decimal);
        }
        if (fracStart < 0) {
            if (wantsInteger(pos)) {
                pos.setBeginIndex(intStart);
                pos.setEndIndex(result.length());
            }
        } else if (wantsFraction(pos)) {
            pos.setBeginIndex(fracStart);
            pos.setEndIndex(result.length());
        }
        result.append(symbols.getExponentSeparator());
        if (digits.isZero()) {
            exponent = 0;
        }
        if (exponent < 0) {
            exponent = -exponent;
            result.append(symbols.getMinusSign());
        }
        String e = Integer.toString(exponent);
        for (int i = e.length(); i < minExponentDigits; ++i) {
            result.append(zero);
        }
        for (int i = 0; i < e.length(); i++) {
            result.append((char) (e.charAt(i) + zeroDelta));
        }
    }

    private boolean isCurrencyFormat() {
        return posPrefixPattern.indexOf(MARK + "" + CURRENCY_SIGN) >= 0
            || posSuffixPattern.indexOf(MARK + "" + CURRENCY_SIGN) >= 0;
    }

    private String expandAffix(String pattern) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < pattern.length(); i++) {
            char c = pattern.charAt(i);
            if (c != MARK || i + 1 >= pattern.length()) {
                sb.append(c);
                continue;
            }
            c = pattern.charAt(++i);
            switch (c) {
            case '%':
                sb.append(symbols.getPercent());
                break;
            case PER_MILL:
                sb.append(symbols.getPerMill());
                break;
            case '-':
                sb.append(symbols.getMinusSign());
                break;
            case CURRENCY_SIGN:
                sb.append(symbols.getCurrencySymbol());
                break;
            case 'C':
                sb.append(symbols.getInternationalCurrencySymbol());
                break;
            default:
                sb.append(c);
            }
        }
        return sb.toString();
    }

    // ---- parsing ----

    public Number parse(String text, ParsePosition pos) {
        int start = pos.getIndex();
        if (start < 0 || start > text.length()) {
            pos.setErrorIndex(start);
            return null;
        }
        if (text.regionMatches(start, symbols.getNaN(), 0, symbols.getNaN().length())) {
            pos.setIndex(start + symbols.getNaN().length());
            return new Double(Double.NaN);
        }
        String posPrefix = expandAffix(posPrefixPattern);
        String negPrefix = expandAffix(negPrefixPattern);
        String posSuffix = expandAffix(posSuffixPattern);
        String negSuffix = expandAffix(negSuffixPattern);
        boolean gotPositive = text.regionMatches(start, posPrefix, 0, posPrefix.length());
        boolean gotNegative = text.regionMatches(start, negPrefix, 0, negPrefix.length());
        if (gotPositive && gotNegative) {
            if (posPrefix.length() > negPrefix.length()) {
                gotNegative = false;
            } else if (posPrefix.length() < negPrefix.length()) {
                gotPositive = false;
            }
        }
        int position;
        if (gotPositive) {
            position = start + posPrefix.length();
        } else if (gotNegative) {
            position = start + negPrefix.length();
        } else {
            pos.setErrorIndex(start);
            return null;
        }
        StringBuilder digitText = new StringBuilder();
        int decimalAt = -1;
        long exponent = 0;
        boolean infinity = false;
        String inf = symbols.getInfinity();
        if (text.regionMatches(position, inf, 0, inf.length())) {
            position += inf.length();
            infinity = true;
        } else {
            char zero = symbols.getZeroDigit();
            char decimal = isCurrencyFormat() ? symbols.getMonetaryDecimalSeparator() : symbols.getDecimalSeparator();
            char grouping = isCurrencyFormat() ? symbols.getMonetaryGroupingSeparator()
                : symbols.getGroupingSeparator();
            String exponentText = symbols.getExponentSeparator();
            boolean sawDigit = false;
            int backup = -1;
            for (; position < text.length(); ++position) {
                char ch = text.charAt(position);
                int digit = ch - zero;
                if (digit < 0 || digit > 9) {
                    digit = Character.digit(ch, 10);
                }
                if (digit >= 0 && digit <= 9) {
                    sawDigit = true;
                    backup = -1;
                    digitText.append((char) ('0' + digit));
                } else if (!isParseIntegerOnly() && ch == decimal && decimalAt < 0) {
                    decimalAt = digitText.length();
                } else if (ch == grouping && isGroupingUsed()) {
                    if (decimalAt >= 0) {
                        break;
                    }
                    backup = position;
                } else if (text.regionMatches(position, exponentText, 0, exponentText.length()) && sawDigit) {
                    int p = position + exponentText.length();
                    boolean expNegative = false;
                    if (p < text.length() && (text.charAt(p) == '+')) {
                        p++;
                    } else if (p < text.length() && text.charAt(p) == symbols.getMinusSign()) {
                        p++;
                        expNegative = true;
                    }
                    int digitsStart = p;
                    long e = 0;
                    while (p < text.length() && Character.digit(text.charAt(p), 10) >= 0) {
                        if (e < 100000000L) {
                            e = e * 10 + Character.digit(text.charAt(p), 10);
                        }
                        p++;
                    }
                    if (p > digitsStart) {
                        exponent = expNegative ? -e : e;
                        position = p;
                        backup = -1;
                    }
                    break;
                } else {
                    break;
                }
            }
            if (backup >= 0) {
                position = backup;
            }
            if (!sawDigit) {
                pos.setErrorIndex(start);
                return null;
            }
            if (decimalAt < 0) {
                decimalAt = digitText.length();
            }
            // Leading zeros carry no value: drop them and move the point with them.
            int zeros = 0;
            while (zeros < digitText.length() && digitText.charAt(zeros) == '0') {
                zeros++;
            }
            digitText.delete(0, zeros);
            decimalAt -= zeros;
        }
        if (gotPositive) {
            gotPositive = text.regionMatches(position, posSuffix, 0, posSuffix.length());
        }
        if (gotNegative) {
            gotNegative = text.regionMatches(position, negSuffix, 0, negSuffix.length());
        }
        if (gotPositive && gotNegative) {
            if (posSuffix.length() > negSuffix.length()) {
                gotNegative = false;
            } else if (posSuffix.length() < negSuffix.length()) {
                gotPositive = false;
            }
        }
        if (gotPositive == gotNegative) {
            // Neither suffix matched, or both did with the same length: the text is ambiguous.
            if (!gotPositive) {
                pos.setErrorIndex(position);
                return null;
            }
            gotNegative = false;
        }
        position += gotPositive ? posSuffix.length() : negSuffix.length();
        pos.setIndex(position);
        boolean negative = gotNegative;
        if (infinity) {
            double d = negative ? Double.NEGATIVE_INFINITY : Double.POSITIVE_INFINITY;
            return new Double(multiplier < 0 ? -d : d);
        }
        return toNumber(digitText.toString(), decimalAt + exponent, negative);
    }

    // The value 0.digits * 10^decimalAt with its sign, divided by the multiplier:
    // a Long when it is an integer that fits, else a Double.
    private Number toNumber(String digitText, long decimalAt, boolean negative) {
        if (parseBigDecimal) {
            // The digits as written, trailing zeros too: "1.50" is 1.50 and "0.00" is 0.00.
            int length = digitText.length();
            java.math.BigDecimal d = length == 0
                ? java.math.BigDecimal.valueOf(0, (int) Math.max(Integer.MIN_VALUE, Math.min(Integer.MAX_VALUE, -decimalAt)))
                : new java.math.BigDecimal(new BigInteger(digitText), (int) Math.max(Integer.MIN_VALUE,
                    Math.min(Integer.MAX_VALUE, length - decimalAt)));
            if (negative) {
                d = d.negate();
            }
            return multiplier == 1 || multiplier == 0 ? d
                : d.divide(java.math.BigDecimal.valueOf(multiplier), java.math.MathContext.DECIMAL128);
        }
        int count = digitText.length();
        while (count > 0 && digitText.charAt(count - 1) == '0') {
            count--;
        }
        digitText = digitText.substring(0, count);
        if (count == 0) {
            if (negative && !isParseIntegerOnly()) {
                return new Double(-0.0);
            }
            return new Long(0);
        }
        if (decimalAt >= count && decimalAt <= 19) {
            StringBuilder sb = new StringBuilder(digitText);
            for (long i = count; i < decimalAt; i++) {
                sb.append('0');
            }
            String whole = sb.toString();
            if (whole.length() < 19 || (whole.length() == 19
                && whole.compareTo(negative ? "9223372036854775808" : "9223372036854775807") <= 0)) {
                long v = whole.length() == 19 && negative && whole.equals("9223372036854775808")
                    ? Long.MIN_VALUE : Long.parseLong(whole);
                if (negative && v != Long.MIN_VALUE) {
                    v = -v;
                }
                if (multiplier == 1 || multiplier == 0) {
                    return new Long(v);
                }
                if (v % multiplier == 0 && !(v == Long.MIN_VALUE && multiplier == -1)) {
                    return new Long(v / multiplier);
                }
                return new Double((double) v / multiplier);
            }
        }
        double d;
        if (decimalAt > 400) {
            d = Double.POSITIVE_INFINITY;
        } else if (decimalAt < -400) {
            d = 0.0;
        } else {
            d = Double.parseDouble("0." + digitText + "E" + decimalAt);
        }
        if (negative) {
            d = -d;
        }
        if (multiplier != 1 && multiplier != 0) {
            d /= multiplier;
        }
        return new Double(d);
    }

    // ---- patterns ----

    public void applyPattern(String pattern) {
        applyPattern(pattern, false);
    }

    public void applyLocalizedPattern(String pattern) {
        applyPattern(pattern, true);
    }

    private void applyPattern(String pattern, boolean localized) {
        char zeroDigit = localized ? symbols.getZeroDigit() : '0';
        char groupingSeparator = localized ? symbols.getGroupingSeparator() : ',';
        char decimalSeparator = localized ? symbols.getDecimalSeparator() : '.';
        char percent = localized ? symbols.getPercent() : '%';
        char perMill = localized ? symbols.getPerMill() : PER_MILL;
        char digit = localized ? symbols.getDigit() : '#';
        char separator = localized ? symbols.getPatternSeparator() : ';';
        String exponent = localized ? symbols.getExponentSeparator() : "E";
        char minus = localized ? symbols.getMinusSign() : '-';
        boolean gotNegative = false;
        decimalSeparatorAlwaysShown = false;
        useExponentialNotation = false;
        int start = 0;
        String negPrefix = null;
        String negSuffix = null;
        for (int j = 1; j >= 0 && start < pattern.length(); --j) {
            boolean inQuote = false;
            StringBuilder prefix = new StringBuilder();
            StringBuilder suffix = new StringBuilder();
            int decimalPos = -1;
            int mult = 1;
            int digitLeftCount = 0;
            int zeroDigitCount = 0;
            int digitRightCount = 0;
            byte groupingCount = -1;
            boolean sawExponent = false;
            byte expDigits = 0;
            int phase = 0;
            StringBuilder affix = prefix;
            for (int pos = start; pos < pattern.length(); ++pos) {
                char ch = pattern.charAt(pos);
                switch (phase) {
                case 0:
                case 2:
                    if (inQuote) {
                        if (ch == '\'') {
                            if (pos + 1 < pattern.length() && pattern.charAt(pos + 1) == '\'') {
                                ++pos;
                                affix.append('\'');
                            } else {
                                inQuote = false;
                            }
                            continue;
                        }
                    } else {
                        if (ch == digit || ch == zeroDigit || ch == groupingSeparator || ch == decimalSeparator) {
                            if (phase == 2) {
                                throw new IllegalArgumentException("Unquoted special character '" + ch
                                    + "' in pattern \"" + pattern + '"');
                            }
                            phase = 1;
                            --pos;
                            continue;
                        } else if (ch == CURRENCY_SIGN) {
                            boolean doubled = pos + 1 < pattern.length() && pattern.charAt(pos + 1) == CURRENCY_SIGN;
                            if (doubled) {
                                ++pos;
                            }
                            affix.append(MARK).append(doubled ? 'C' : CURRENCY_SIGN);
                            continue;
                        } else if (ch == '\'') {
                            if (pos + 1 < pattern.length() && pattern.charAt(pos + 1) == '\'') {
                                ++pos;
                                affix.append('\'');
                            } else {
                                inQuote = true;
                            }
                            continue;
                        } else if (ch == separator) {
                            if (phase == 0 || j == 0) {
                                throw new IllegalArgumentException("Unquoted special character '" + ch
                                    + "' in pattern \"" + pattern + '"');
                            }
                            start = pos + 1;
                            pos = pattern.length();
                            continue;
                        } else if (ch == percent) {
                            if (mult != 1) {
                                throw new IllegalArgumentException("Too many percent/per mille characters in pattern \""
                                    + pattern + '"');
                            }
                            mult = 100;
                            affix.append(MARK).append('%');
                            continue;
                        } else if (ch == perMill) {
                            if (mult != 1) {
                                throw new IllegalArgumentException("Too many percent/per mille characters in pattern \""
                                    + pattern + '"');
                            }
                            mult = 1000;
                            affix.append(MARK).append(PER_MILL);
                            continue;
                        } else if (ch == minus) {
                            affix.append(MARK).append('-');
                            continue;
                        }
                    }
                    affix.append(ch);
                    break;
                case 1:
                    if (j == 0) {
                        // The negative subpattern's number part only delimits its affixes.
                        while (pos < pattern.length()) {
                            char c = pattern.charAt(pos);
                            if (c == digit || c == zeroDigit || c == groupingSeparator || c == decimalSeparator) {
                                ++pos;
                            } else if (pattern.regionMatches(pos, exponent, 0, exponent.length())) {
                                pos += exponent.length();
                            } else {
                                break;
                            }
                        }
                        phase = 2;
                        affix = suffix;
                        --pos;
                        continue;
                    }
                    if (ch == digit) {
                        if (zeroDigitCount > 0) {
                            ++digitRightCount;
                        } else {
                            ++digitLeftCount;
                        }
                        if (groupingCount >= 0 && decimalPos < 0) {
                            ++groupingCount;
                        }
                    } else if (ch == zeroDigit) {
                        if (digitRightCount > 0) {
                            throw new IllegalArgumentException("Unexpected '0' in pattern \"" + pattern + '"');
                        }
                        ++zeroDigitCount;
                        if (groupingCount >= 0 && decimalPos < 0) {
                            ++groupingCount;
                        }
                    } else if (ch == groupingSeparator) {
                        groupingCount = 0;
                    } else if (ch == decimalSeparator) {
                        if (decimalPos >= 0) {
                            throw new IllegalArgumentException("Multiple decimal separators in pattern \""
                                + pattern + '"');
                        }
                        decimalPos = digitLeftCount + zeroDigitCount + digitRightCount;
                    } else if (pattern.regionMatches(pos, exponent, 0, exponent.length())) {
                        if (sawExponent) {
                            throw new IllegalArgumentException("Multiple exponential symbols in pattern \""
                                + pattern + '"');
                        }
                        sawExponent = true;
                        pos += exponent.length();
                        while (pos < pattern.length() && pattern.charAt(pos) == zeroDigit) {
                            ++expDigits;
                            ++pos;
                        }
                        if (digitLeftCount + zeroDigitCount < 1 || expDigits < 1) {
                            throw new IllegalArgumentException("Malformed exponential pattern \"" + pattern + '"');
                        }
                        phase = 2;
                        affix = suffix;
                        --pos;
                    } else {
                        phase = 2;
                        affix = suffix;
                        --pos;
                    }
                    break;
                default:
                    break;
                }
            }
            if (inQuote) {
                throw new IllegalArgumentException("Malformed pattern \"" + pattern + '"');
            }
            if (j == 1) {
                if (zeroDigitCount == 0 && digitLeftCount > 0 && decimalPos >= 0) {
                    // "#.#" becomes "#0.#"-like: one digit moves to the zero count.
                    int n = decimalPos;
                    if (n == 0) {
                        ++n;
                    }
                    digitRightCount = digitLeftCount - n;
                    digitLeftCount = n - 1;
                    zeroDigitCount = 1;
                }
                if ((decimalPos < 0 && digitRightCount > 0)
                    || (decimalPos >= 0 && (decimalPos < digitLeftCount
                        || decimalPos > digitLeftCount + zeroDigitCount))
                    || groupingCount == 0 || inQuote) {
                    throw new IllegalArgumentException("Malformed pattern \"" + pattern + '"');
                }
                posPrefixPattern = prefix.toString();
                posSuffixPattern = suffix.toString();
                negPrefix = null;
                negSuffix = null;
                int digitTotalCount = digitLeftCount + zeroDigitCount + digitRightCount;
                int effectiveDecimalPos = decimalPos >= 0 ? decimalPos : digitTotalCount;
                setMinimumIntegerDigits(effectiveDecimalPos - digitLeftCount);
                setMaximumIntegerDigits(sawExponent ? digitLeftCount + getMinimumIntegerDigits()
                    : MAXIMUM_INTEGER_DIGITS);
                setMaximumFractionDigits(decimalPos >= 0 ? digitTotalCount - decimalPos : 0);
                setMinimumFractionDigits(decimalPos >= 0 ? digitLeftCount + zeroDigitCount - decimalPos : 0);
                setGroupingUsed(groupingCount > 0);
                groupingSize = groupingCount > 0 ? groupingCount : 0;
                multiplier = mult;
                setDecimalSeparatorAlwaysShown(decimalPos == 0 || decimalPos == digitTotalCount);
                useExponentialNotation = sawExponent;
                minExponentDigits = sawExponent ? expDigits : 0;
            } else {
                negPrefix = prefix.toString();
                negSuffix = suffix.toString();
                gotNegative = true;
            }
        }
        if (pattern.length() == 0) {
            posPrefixPattern = "";
            posSuffixPattern = "";
            setMinimumIntegerDigits(0);
            setMaximumIntegerDigits(MAXIMUM_INTEGER_DIGITS);
            setMinimumFractionDigits(0);
            setMaximumFractionDigits(MAXIMUM_FRACTION_DIGITS);
        }
        if (!gotNegative || (negPrefix.equals(posPrefixPattern) && negSuffix.equals(posSuffixPattern))) {
            negSuffixPattern = posSuffixPattern;
            negPrefixPattern = MARK + "-" + posPrefixPattern;
        } else {
            negPrefixPattern = negPrefix;
            negSuffixPattern = negSuffix;
        }
    }

    public String toPattern() {
        return toPattern(false);
    }

    public String toLocalizedPattern() {
        return toPattern(true);
    }

    private String toPattern(boolean localized) {
        StringBuilder result = new StringBuilder();
        char zero = localized ? symbols.getZeroDigit() : '0';
        char digit = localized ? symbols.getDigit() : '#';
        char grouping = localized ? symbols.getGroupingSeparator() : ',';
        char decimal = localized ? symbols.getDecimalSeparator() : '.';
        for (int j = 1; j >= 0; --j) {
            appendAffixPattern(result, j == 1 ? posPrefixPattern : negPrefixPattern, localized);
            int digitCount = useExponentialNotation ? getMaximumIntegerDigits()
                : Math.max(groupingSize, getMinimumIntegerDigits()) + 1;
            for (int i = digitCount; i > 0; --i) {
                if (i != digitCount && isGroupingUsed() && groupingSize != 0 && i % groupingSize == 0) {
                    result.append(grouping);
                }
                result.append(i <= getMinimumIntegerDigits() ? zero : digit);
            }
            if (getMaximumFractionDigits() > 0 || decimalSeparatorAlwaysShown) {
                result.append(decimal);
            }
            for (int i = 0; i < getMaximumFractionDigits(); ++i) {
                result.append(i < getMinimumFractionDigits() ? zero : digit);
            }
            if (useExponentialNotation) {
                result.append(localized ? symbols.getExponentSeparator() : "E");
                for (int i = 0; i < minExponentDigits; ++i) {
                    result.append(zero);
                }
            }
            appendAffixPattern(result, j == 1 ? posSuffixPattern : negSuffixPattern, localized);
            if (j == 1) {
                if (negSuffixPattern.equals(posSuffixPattern) && negPrefixPattern.equals(MARK + "-" + posPrefixPattern)) {
                    break;
                }
                result.append(localized ? symbols.getPatternSeparator() : ';');
            }
        }
        return result.toString();
    }

    private void appendAffixPattern(StringBuilder out, String affix, boolean localized) {
        for (int i = 0; i < affix.length(); i++) {
            char c = affix.charAt(i);
            if (c == MARK && i + 1 < affix.length()) {
                c = affix.charAt(++i);
                switch (c) {
                case '%':
                    out.append(localized ? symbols.getPercent() : '%');
                    break;
                case PER_MILL:
                    out.append(localized ? symbols.getPerMill() : PER_MILL);
                    break;
                case '-':
                    out.append(localized ? symbols.getMinusSign() : '-');
                    break;
                case 'C':
                    out.append(CURRENCY_SIGN).append(CURRENCY_SIGN);
                    break;
                default:
                    out.append(c);
                }
            } else if (c == '\'') {
                out.append("''");
            } else if ("#0,.;%-".indexOf(c) >= 0 || c == PER_MILL || c == CURRENCY_SIGN) {
                out.append('\'').append(c).append('\'');
            } else {
                out.append(c);
            }
        }
    }

    // ---- properties ----

    public DecimalFormatSymbols getDecimalFormatSymbols() {
        return (DecimalFormatSymbols) symbols.clone();
    }

    public void setDecimalFormatSymbols(DecimalFormatSymbols newSymbols) {
        symbols = (DecimalFormatSymbols) newSymbols.clone();
    }

    public String getPositivePrefix() {
        return expandAffix(posPrefixPattern);
    }

    public void setPositivePrefix(String newValue) {
        posPrefixPattern = literal(newValue);
    }

    public String getNegativePrefix() {
        return expandAffix(negPrefixPattern);
    }

    public void setNegativePrefix(String newValue) {
        negPrefixPattern = literal(newValue);
    }

    public String getPositiveSuffix() {
        return expandAffix(posSuffixPattern);
    }

    public void setPositiveSuffix(String newValue) {
        posSuffixPattern = literal(newValue);
    }

    public String getNegativeSuffix() {
        return expandAffix(negSuffixPattern);
    }

    public void setNegativeSuffix(String newValue) {
        negSuffixPattern = literal(newValue);
    }

    private static String literal(String s) {
        return s.replace(MARK, ' ');
    }

    public int getMultiplier() {
        return multiplier;
    }

    public void setMultiplier(int newValue) {
        multiplier = newValue;
    }

    public int getGroupingSize() {
        return groupingSize;
    }

    public void setGroupingSize(int newValue) {
        if (newValue < 0 || newValue > 127) {
            throw new IllegalArgumentException("newValue is out of valid range. value: " + newValue);
        }
        groupingSize = (byte) newValue;
    }

    public boolean isDecimalSeparatorAlwaysShown() {
        return decimalSeparatorAlwaysShown;
    }

    public void setDecimalSeparatorAlwaysShown(boolean newValue) {
        decimalSeparatorAlwaysShown = newValue;
    }

    public boolean isParseBigDecimal() {
        return parseBigDecimal;
    }

    public void setParseBigDecimal(boolean newValue) {
        parseBigDecimal = newValue;
    }

    public RoundingMode getRoundingMode() {
        return roundingMode;
    }

    public void setRoundingMode(RoundingMode roundingMode) {
        if (roundingMode == null) {
            throw new NullPointerException();
        }
        this.roundingMode = roundingMode;
    }

    public Currency getCurrency() {
        return symbols.getCurrency();
    }

    public void setCurrency(Currency currency) {
        if (currency != symbols.getCurrency()) {
            symbols.setCurrency(currency);
        }
    }

    void adjustForCurrencyDefaultFractionDigits() {
        Currency currency = symbols.getCurrency();
        if (currency == null) {
            return;
        }
        int digits = currency.getDefaultFractionDigits();
        if (digits != -1) {
            int oldMinDigits = getMinimumFractionDigits();
            if (oldMinDigits == getMaximumFractionDigits()) {
                setMinimumFractionDigits(digits);
                setMaximumFractionDigits(digits);
            } else {
                setMinimumFractionDigits(Math.min(digits, oldMinDigits));
                setMaximumFractionDigits(digits);
            }
        }
    }

    public void setMaximumIntegerDigits(int newValue) {
        maxIntegerDigits = Math.min(Math.max(0, newValue), MAXIMUM_INTEGER_DIGITS);
        super.setMaximumIntegerDigits(Math.min(maxIntegerDigits, DOUBLE_INTEGER_DIGITS));
        if (minIntegerDigits > maxIntegerDigits) {
            minIntegerDigits = maxIntegerDigits;
            super.setMinimumIntegerDigits(Math.min(minIntegerDigits, DOUBLE_INTEGER_DIGITS));
        }
    }

    public void setMinimumIntegerDigits(int newValue) {
        minIntegerDigits = Math.min(Math.max(0, newValue), MAXIMUM_INTEGER_DIGITS);
        super.setMinimumIntegerDigits(Math.min(minIntegerDigits, DOUBLE_INTEGER_DIGITS));
        if (minIntegerDigits > maxIntegerDigits) {
            maxIntegerDigits = minIntegerDigits;
            super.setMaximumIntegerDigits(Math.min(maxIntegerDigits, DOUBLE_INTEGER_DIGITS));
        }
    }

    public void setMaximumFractionDigits(int newValue) {
        maxFractionDigits = Math.min(Math.max(0, newValue), MAXIMUM_FRACTION_DIGITS);
        super.setMaximumFractionDigits(Math.min(maxFractionDigits, DOUBLE_FRACTION_DIGITS));
        if (minFractionDigits > maxFractionDigits) {
            minFractionDigits = maxFractionDigits;
            super.setMinimumFractionDigits(Math.min(minFractionDigits, DOUBLE_FRACTION_DIGITS));
        }
    }

    public void setMinimumFractionDigits(int newValue) {
        minFractionDigits = Math.min(Math.max(0, newValue), MAXIMUM_FRACTION_DIGITS);
        super.setMinimumFractionDigits(Math.min(minFractionDigits, DOUBLE_FRACTION_DIGITS));
        if (minFractionDigits > maxFractionDigits) {
            maxFractionDigits = minFractionDigits;
            super.setMaximumFractionDigits(Math.min(maxFractionDigits, DOUBLE_FRACTION_DIGITS));
        }
    }

    public int getMaximumIntegerDigits() {
        return maxIntegerDigits;
    }

    public int getMinimumIntegerDigits() {
        return minIntegerDigits;
    }

    public int getMaximumFractionDigits() {
        return maxFractionDigits;
    }

    public int getMinimumFractionDigits() {
        return minFractionDigits;
    }

    public Object clone() {
        DecimalFormat other = (DecimalFormat) super.clone();
        other.symbols = (DecimalFormatSymbols) symbols.clone();
        return other;
    }

    public boolean equals(Object obj) {
        if (!super.equals(obj)) {
            return false;
        }
        DecimalFormat other = (DecimalFormat) obj;
        return posPrefixPattern.equals(other.posPrefixPattern) && posSuffixPattern.equals(other.posSuffixPattern)
            && negPrefixPattern.equals(other.negPrefixPattern) && negSuffixPattern.equals(other.negSuffixPattern)
            && multiplier == other.multiplier && groupingSize == other.groupingSize
            && decimalSeparatorAlwaysShown == other.decimalSeparatorAlwaysShown
            && useExponentialNotation == other.useExponentialNotation
            && minExponentDigits == other.minExponentDigits && roundingMode == other.roundingMode
            && maxIntegerDigits == other.maxIntegerDigits && minIntegerDigits == other.minIntegerDigits
            && maxFractionDigits == other.maxFractionDigits && minFractionDigits == other.minFractionDigits
            && symbols.equals(other.symbols);
    }

    public int hashCode() {
        return super.hashCode() * 37 + posPrefixPattern.hashCode();
    }

    /**
     * Decimal digits of a magnitude: 0.d1d2...dn * 10^decimalAt, without
     * leading or trailing zeros (count 0 is zero). For a double, `exactness`
     * says how its shortest decimal form relates to its exact binary value.
     */
    static final class Digits {
        char[] digits = new char[20];
        int count;
        int decimalAt;
        // The exact value, when it differs from the digits: only doubles keep it.
        private double source = Double.NaN;

        boolean isZero() {
            return count == 0;
        }

        void setLong(long value) {
            String s = value == Long.MIN_VALUE ? "9223372036854775808" : Long.toString(Math.abs(value));
            setDecimal(s, 0, false);
        }

        // digits of `text` (decimal digits only) times 10^scale10.
        void setDecimal(String text, int scale10, boolean keepSource) {
            int first = 0;
            while (first < text.length() && text.charAt(first) == '0') {
                first++;
            }
            int last = text.length();
            while (last > first && text.charAt(last - 1) == '0') {
                last--;
            }
            count = last - first;
            if (digits.length < count) {
                digits = new char[count];
            }
            text.getChars(first, last, digits, 0);
            decimalAt = count == 0 ? 0 : text.length() - first + scale10;
        }

        void setDouble(double value) {
            source = value;
            if (value == 0) {
                count = 0;
                decimalAt = 0;
                return;
            }
            String s = Double.toString(value);
            int e = s.indexOf('E');
            int exp = 0;
            if (e >= 0) {
                exp = Integer.parseInt(s.substring(e + 1));
                s = s.substring(0, e);
            }
            int dot = s.indexOf('.');
            String intPart = s.substring(0, dot);
            String fracPart = s.substring(dot + 1);
            setDecimal(intPart + fracPart, exp - fracPart.length(), true);
        }

        // Sign of (exact value - these digits), for a double source; 0 otherwise.
        private int exactComparison() {
            if (Double.isNaN(source) || count == 0) {
                return 0;
            }
            long bits = Double.doubleToLongBits(source);
            int binExp = (int) ((bits >>> 52) & 0x7FF);
            long mantissa = bits & 0xFFFFFFFFFFFFFL;
            if (binExp == 0) {
                binExp = 1;
            } else {
                mantissa |= 1L << 52;
            }
            binExp -= 1075;
            // exact = mantissa * 2^binExp; digits = D * 10^(decimalAt - count)
            BigInteger exact = BigInteger.valueOf(mantissa);
            BigInteger dec = new BigInteger(new String(digits, 0, count));
            int pow10 = decimalAt - count;
            if (binExp > 0) {
                exact = exact.shiftLeft(binExp);
            } else {
                dec = dec.shiftLeft(-binExp);
            }
            if (pow10 > 0) {
                dec = dec.multiply(BigInteger.TEN.pow(pow10));
            } else {
                exact = exact.multiply(BigInteger.TEN.pow(-pow10));
            }
            return exact.compareTo(dec);
        }

        void roundFraction(int maxFraction, RoundingMode mode, boolean negative) {
            round(decimalAt + maxFraction, mode, negative);
        }

        void roundSignificant(int maxDigits, RoundingMode mode, boolean negative) {
            if (maxDigits > 0) {
                round(maxDigits, mode, negative);
            }
        }

        // Keeps the first `keep` digits (which may be zero or negative: the
        // value then rounds to zero or to one unit at that position).
        private void round(int keep, RoundingMode mode, boolean negative) {
            if (count == 0 || keep >= count) {
                if (mode == RoundingMode.UNNECESSARY || count == 0) {
                    return;
                }
                return;
            }
            if (keep < 0) {
                // Every digit lies below the kept position by more than one: treat as zeros then digits.
                int shift = -keep;
                char[] shifted = new char[count + shift];
                for (int i = 0; i < shift; i++) {
                    shifted[i] = '0';
                }
                System.arraycopy(digits, 0, shifted, shift, count);
                digits = shifted;
                count += shift;
                decimalAt += shift;
                keep = 0;
            }
            boolean up = shouldRoundUp(keep, mode, negative);
            count = keep;
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[i] == '9') {
                    i--;
                }
                if (i < 0) {
                    digits[0] = '1';
                    count = 1;
                    decimalAt++;
                } else {
                    digits[i]++;
                    count = i + 1;
                }
            }
            while (count > 0 && digits[count - 1] == '0') {
                count--;
            }
            if (count == 0) {
                decimalAt = 0;
            }
            source = Double.NaN;
        }

        private boolean shouldRoundUp(int keep, RoundingMode mode, boolean negative) {
            boolean nonZeroDropped = false;
            for (int i = keep; i < count; i++) {
                if (digits[i] != '0') {
                    nonZeroDropped = true;
                    break;
                }
            }
            char first = digits[keep];
            boolean tie = first == '5' && keep == count - 1;
            switch (mode) {
            case UP:
                return nonZeroDropped;
            case DOWN:
                return false;
            case CEILING:
                return nonZeroDropped && !negative;
            case FLOOR:
                return nonZeroDropped && negative;
            case HALF_UP:
                if (first < '5') {
                    return false;
                }
                return !tie || exactComparison() >= 0;
            case HALF_DOWN:
                if (first < '5') {
                    return false;
                }
                return !tie || exactComparison() > 0;
            case HALF_EVEN:
                if (first < '5') {
                    return false;
                }
                if (!tie) {
                    return true;
                }
                int cmp = exactComparison();
                if (cmp != 0) {
                    return cmp > 0;
                }
                return keep > 0 && (digits[keep - 1] - '0') % 2 != 0;
            case UNNECESSARY:
                if (nonZeroDropped) {
                    throw new ArithmeticException("Rounding needed with the rounding mode being set to RoundingMode.UNNECESSARY");
                }
                return false;
            default:
                return false;
            }
        }
    }
}
