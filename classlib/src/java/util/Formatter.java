package java.util;

import java.io.IOException;

import kiv.util.FloatingText;

/**
 * printf-style formatting: %[index$][flags][width][.precision]conversion
 * with the conversions b B h H s S c C d o x X e E f g G % n and the flags
 * - # + space 0 , (. Floating-point values are rounded half-up from their
 * shortest decimal digits, as Java's formatter does. Date/time conversions
 * are not supported.
 */
public final class Formatter implements java.io.Closeable, java.io.Flushable {

    private final Appendable out;
    private final Locale locale;
    // The locale of the format call in progress.
    private Locale callLocale;

    public Formatter() {
        this(new StringBuilder(), Locale.getDefault());
    }

    public Formatter(Appendable a) {
        this(a, Locale.getDefault());
    }

    public Formatter(Locale l) {
        this(new StringBuilder(), l);
    }

    public Formatter(Appendable a, Locale l) {
        out = a == null ? new StringBuilder() : a;
        locale = l;
    }

    public Appendable out() {
        return out;
    }

    public Locale locale() {
        return locale;
    }

    public String toString() {
        return out.toString();
    }

    public void flush() {
    }

    public void close() {
    }

    public Formatter format(String format, Object... args) {
        return format(locale, format, args);
    }

    public Formatter format(Locale l, String format, Object... args) {
        callLocale = l;
        StringBuilder sb = new StringBuilder();
        int ordinary = 0;
        int n = format.length();
        int i = 0;
        while (i < n) {
            char c = format.charAt(i);
            if (c != '%') {
                sb.append(c);
                i++;
                continue;
            }
            int start = i;
            i++;
            // argument index or width
            int index = -1;
            int j = i;
            while (j < n && Character.isDigit(format.charAt(j))) {
                j++;
            }
            if (j < n && j > i && format.charAt(j) == '$') {
                index = Integer.parseInt(format.substring(i, j));
                i = j + 1;
            } else if (i < n && format.charAt(i) == '<') {
                index = 0;
                i++;
            }
            String flags = "";
            while (i < n && "-#+ 0,(".indexOf(format.charAt(i)) >= 0) {
                flags += format.charAt(i);
                i++;
            }
            int width = -1;
            j = i;
            while (j < n && Character.isDigit(format.charAt(j))) {
                j++;
            }
            if (j > i) {
                width = Integer.parseInt(format.substring(i, j));
                i = j;
            }
            int precision = -1;
            if (i < n && format.charAt(i) == '.') {
                j = i + 1;
                while (j < n && Character.isDigit(format.charAt(j))) {
                    j++;
                }
                if (j == i + 1) {
                    throw new UnknownFormatConversionException(".");
                }
                precision = Integer.parseInt(format.substring(i + 1, j));
                i = j;
            }
            if (i >= n) {
                throw new UnknownFormatConversionException("%");
            }
            char conversion = format.charAt(i++);
            String spec = format.substring(start, i);
            if (conversion == 'n') {
                sb.append('\n');
                continue;
            }
            if (conversion == '%') {
                sb.append(pad("%", flags, width));
                continue;
            }
            Object arg;
            if (index == 0) {
                throw new MissingFormatArgumentException(spec);
            } else if (index > 0) {
                if (args == null || index > args.length) {
                    throw new MissingFormatArgumentException(spec);
                }
                arg = args[index - 1];
            } else {
                if (args == null || ordinary >= args.length) {
                    throw new MissingFormatArgumentException(spec);
                }
                arg = args[ordinary++];
            }
            String piece = convert(conversion, arg, flags, width, precision);
            char lower = Character.toLowerCase(conversion);
            if (lower == 'd' || lower == 'e' || lower == 'f' || lower == 'g') {
                piece = localize(piece, callLocale);
            }
            sb.append(piece);
        }
        try {
            out.append(sb);
        } catch (IOException e) {
            // Appendables that fail are ignored, as Java's formatter records and hides it.
        }
        return this;
    }

    /** Puts the locale's grouping and decimal separators in place of ',' and '.' in a formatted number. */
    private static String localize(String number, Locale l) {
        if (l == null || (number.indexOf(',') < 0 && number.indexOf('.') < 0)) {
            return number;
        }
        java.text.DecimalFormatSymbols dfs = java.text.DecimalFormatSymbols.getInstance(l);
        char grouping = dfs.getGroupingSeparator();
        char decimal = dfs.getDecimalSeparator();
        if (grouping == ',' && decimal == '.') {
            return number;
        }
        StringBuilder sb = new StringBuilder(number.length());
        for (int i = 0; i < number.length(); i++) {
            char c = number.charAt(i);
            sb.append(c == ',' ? grouping : c == '.' ? decimal : c);
        }
        return sb.toString();
    }

    private static String pad(String s, String flags, int width) {
        if (width <= s.length()) {
            return s;
        }
        StringBuilder sb = new StringBuilder(width);
        boolean left = flags.indexOf('-') >= 0;
        if (left) {
            sb.append(s);
        }
        for (int k = s.length(); k < width; k++) {
            sb.append(' ');
        }
        if (!left) {
            sb.append(s);
        }
        return sb.toString();
    }

    private static String convert(char conversion, Object arg, String flags, int width, int precision) {
        boolean upper = Character.isUpperCase(conversion);
        String s;
        switch (Character.toLowerCase(conversion)) {
            case 'b':
                s = String.valueOf(arg == null ? false : (arg instanceof Boolean ? ((Boolean) arg).booleanValue() : true));
                break;
            case 'h':
                s = arg == null ? "null" : Integer.toHexString(arg.hashCode());
                break;
            case 's':
                s = String.valueOf(arg);
                break;
            case 'c':
                if (precision >= 0) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                if (arg == null) {
                    s = "null";
                } else if (arg instanceof Character) {
                    s = String.valueOf(((Character) arg).charValue());
                } else if (arg instanceof Integer || arg instanceof Short || arg instanceof Byte) {
                    s = new String(Character.toChars(((Number) arg).intValue()));
                } else {
                    throw new IllegalFormatConversionException(conversion, arg.getClass());
                }
                break;
            case 'd':
            case 'o':
            case 'x':
                if (precision >= 0) {
                    throw new IllegalFormatPrecisionException(precision);
                }
                return integer(conversion, arg, flags, width);
            case 'e':
            case 'f':
            case 'g':
                return floating(conversion, arg, flags, width, precision);
            default:
                throw new UnknownFormatConversionException(String.valueOf(conversion));
        }
        if (precision >= 0 && precision < s.length()) {
            s = s.substring(0, precision);
        }
        if (upper) {
            s = s.toUpperCase();
        }
        return pad(s, flags, width);
    }

    private static String integer(char conversion, Object arg, String flags, int width) {
        if (arg == null) {
            return pad("null", flags, width);
        }
        long v;
        int bits;
        if (arg instanceof Integer) {
            v = ((Integer) arg).intValue();
            bits = 32;
        } else if (arg instanceof Long) {
            v = ((Long) arg).longValue();
            bits = 64;
        } else if (arg instanceof Short) {
            v = ((Short) arg).shortValue();
            bits = 16;
        } else if (arg instanceof Byte) {
            v = ((Byte) arg).byteValue();
            bits = 8;
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        String digits;
        boolean negative = false;
        if (conversion == 'd') {
            negative = v < 0;
            digits = negative ? Long.toString(v).substring(1) : Long.toString(v);
            if (flags.indexOf(',') >= 0) {
                digits = group(digits);
            }
        } else {
            long u = bits == 64 ? v : v & ((1L << bits) - 1);
            digits = conversion == 'o' ? Long.toOctalString(u) : Long.toHexString(u);
            if (flags.indexOf('#') >= 0) {
                digits = (conversion == 'o' ? "0" : "0x") + digits;
            }
            if (conversion == 'X') {
                digits = digits.toUpperCase();
            }
        }
        return signed(digits, negative, flags, width);
    }

    /** Applies sign, parentheses, zero padding and width to a magnitude text. */
    private static String signed(String magnitude, boolean negative, String flags, int width) {
        String prefix = "";
        String suffix = "";
        if (negative) {
            if (flags.indexOf('(') >= 0) {
                prefix = "(";
                suffix = ")";
            } else {
                prefix = "-";
            }
        } else if (flags.indexOf('+') >= 0) {
            prefix = "+";
        } else if (flags.indexOf(' ') >= 0) {
            prefix = " ";
        }
        if (flags.indexOf('0') >= 0 && width > 0) {
            StringBuilder sb = new StringBuilder(prefix);
            for (int k = prefix.length() + magnitude.length() + suffix.length(); k < width; k++) {
                sb.append('0');
            }
            return sb.append(magnitude).append(suffix).toString();
        }
        return pad(prefix + magnitude + suffix, flags, width);
    }

    private static String group(String digits) {
        int point = digits.indexOf('.');
        String intPart = point < 0 ? digits : digits.substring(0, point);
        StringBuilder sb = new StringBuilder();
        int n = intPart.length();
        for (int k = 0; k < n; k++) {
            if (k > 0 && (n - k) % 3 == 0) {
                sb.append(',');
            }
            sb.append(intPart.charAt(k));
        }
        if (point >= 0) {
            sb.append(digits, point, digits.length());
        }
        return sb.toString();
    }

    private static String floating(char conversion, Object arg, String flags, int width, int precision) {
        if (arg == null) {
            return pad("null", flags, width);
        }
        double v;
        boolean isFloat = false;
        if (arg instanceof Double) {
            v = ((Double) arg).doubleValue();
        } else if (arg instanceof Float) {
            v = ((Float) arg).floatValue();
            isFloat = true;
        } else {
            throw new IllegalFormatConversionException(conversion, arg.getClass());
        }
        if (v != v || Double.isInfinite(v)) {
            String s = v != v ? "NaN" : (v > 0 ? (flags.indexOf('+') >= 0 ? "+Infinity" : "Infinity")
                    : (flags.indexOf('(') >= 0 ? "(Infinity)" : "-Infinity"));
            return pad(s, flags, width);
        }
        boolean negative = Double.doubleToRawLongBits(v) < 0;
        if (precision < 0) {
            precision = 6;
        }
        StringBuilder digits = new StringBuilder();
        int k;
        if (v == 0) {
            digits.append('0');
            k = 1;
        } else {
            k = FloatingText.shortestDigits(Math.abs(v), isFloat, digits);
        }
        String text;
        char lower = Character.toLowerCase(conversion);
        if (lower == 'f') {
            text = fixed(digits, k, precision);
        } else if (lower == 'e') {
            text = scientific(digits, k, precision);
        } else {
            // %g: precision is the count of significant digits.
            if (precision == 0) {
                precision = 1;
            }
            StringBuilder rounded = new StringBuilder(digits);
            int rk = roundDigits(rounded, k, precision);
            boolean zero = v == 0;
            if (zero || (rk - 1 >= -4 && rk - 1 < precision)) {
                text = fixed(digits, k, zero ? precision - 1 : precision - rk);
            } else {
                text = scientific(digits, k, precision - 1);
            }
        }
        if (flags.indexOf(',') >= 0 && lower != 'e') {
            text = group(text);
        }
        if (Character.isUpperCase(conversion)) {
            text = text.toUpperCase();
        }
        return signed(text, negative, flags, width);
    }

    /**
     * Keeps the first count digits of d (half-up on the rest) and returns the
     * new exponent; d is 0.d1 d2 ... * 10^k. A count of 0 or less keeps none.
     */
    private static int roundDigits(StringBuilder d, int k, int count) {
        if (count >= d.length()) {
            return k;
        }
        boolean up = count >= 0 && d.charAt(count) >= '5';
        d.setLength(count < 0 ? 0 : count);
        if (up) {
            int i = d.length() - 1;
            while (i >= 0 && d.charAt(i) == '9') {
                d.setCharAt(i, '0');
                i--;
            }
            if (i < 0) {
                d.insert(0, '1');
                return k + 1;
            }
            d.setCharAt(i, (char) (d.charAt(i) + 1));
        }
        return k;
    }

    private static String fixed(StringBuilder source, int k, int precision) {
        StringBuilder d = new StringBuilder(source);
        int count = k + precision;
        if (count < 0) {
            d.setLength(0);
        } else {
            k = roundDigits(d, k, count);
        }
        StringBuilder sb = new StringBuilder();
        if (k <= 0) {
            sb.append('0');
        } else {
            for (int i = 0; i < k; i++) {
                sb.append(i < d.length() ? d.charAt(i) : '0');
            }
        }
        if (precision > 0) {
            sb.append('.');
            for (int i = 0; i < precision; i++) {
                int pos = k + i;
                sb.append(pos >= 0 && pos < d.length() ? d.charAt(pos) : '0');
            }
        }
        return sb.toString();
    }

    private static String scientific(StringBuilder source, int k, int precision) {
        StringBuilder d = new StringBuilder(source);
        boolean zero = d.length() == 1 && d.charAt(0) == '0';
        k = roundDigits(d, k, precision + 1);
        StringBuilder sb = new StringBuilder();
        sb.append(d.charAt(0));
        if (precision > 0) {
            sb.append('.');
            for (int i = 1; i <= precision; i++) {
                sb.append(i < d.length() ? d.charAt(i) : '0');
            }
        }
        int exponent = zero ? 0 : k - 1;
        sb.append('e').append(exponent < 0 ? '-' : '+');
        int a = Math.abs(exponent);
        if (a < 10) {
            sb.append('0');
        }
        sb.append(a);
        return sb.toString();
    }
}
