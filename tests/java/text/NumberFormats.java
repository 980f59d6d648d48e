import java.math.RoundingMode;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.FieldPosition;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Locale;

// Number formats compared with the JDK: the locale formats of four locales,
// patterns x values, every rounding mode, and parsing (valid and malformed).
// Non-ASCII output is shown as \\uXXXX so that the expected file stays ASCII.
public class NumberFormats {
    static final Locale[] LOCALES = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};

    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 32 || c > 126) {
                String h = Integer.toHexString(c);
                sb.append("\\u");
                for (int k = h.length(); k < 4; k++) {
                    sb.append('0');
                }
                sb.append(h);
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        localeFormats();
        patterns();
        roundingModes();
        scientific();
        parsing();
        malformedPatterns();
        properties();
    }

    static void localeFormats() {
        double[] values = {0, -0.0, 1, -1234567.891, 0.5, 1234.5, 0.00123, 1e15, 123456789012.345, Double.NaN,
            Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};
        long[] longs = {0, -7, 1234567, Long.MAX_VALUE, Long.MIN_VALUE};
        for (Locale l : LOCALES) {
            NumberFormat[] formats = {NumberFormat.getInstance(l), NumberFormat.getIntegerInstance(l),
                NumberFormat.getPercentInstance(l), NumberFormat.getCurrencyInstance(l)};
            String[] names = {"number", "integer", "percent", "currency"};
            for (int f = 0; f < formats.length; f++) {
                StringBuilder sb = new StringBuilder(l + " " + names[f] + ":");
                for (double v : values) {
                    sb.append(" [").append(show(formats[f].format(v))).append(']');
                }
                for (long v : longs) {
                    sb.append(" [").append(show(formats[f].format(v))).append(']');
                }
                System.out.println(sb);
            }
            DecimalFormatSymbols s = DecimalFormatSymbols.getInstance(l);
            System.out.println(l + " symbols: " + show("" + s.getDecimalSeparator() + s.getGroupingSeparator()
                + s.getPercent() + s.getMinusSign() + s.getPerMill() + s.getZeroDigit() + " "
                + s.getCurrencySymbol() + " " + s.getInternationalCurrencySymbol() + " " + s.getExponentSeparator()
                + " " + s.getInfinity() + " " + s.getNaN() + " " + s.getMonetaryDecimalSeparator()));
        }
    }

    static void patterns() {
        String[] patterns = {"0.00", "#,##0.###", "#,##0.00;(#,##0.00)", "000000", "#", "#.#", "0.0##",
            "#,##,###", "'#'#'x'", "#%", "#\u2030", "\u00a4#,##0.00", "\u00a4\u00a4 #,##0.00", "0.###E0",
            "00.###E0", "##0.#####E0", "##0.##E0", "0.00E00", ".00", "#.", "#,##0.00 'units'", "'it''s' 0"};
        double[] values = {0, 1, -1, 0.5, 1.5, 2.5, -2.5, 12345.678, 0.000123456, 1234567890.5, 0.15, 0.125, 2.675,
            1.005, -0.001};
        DecimalFormatSymbols us = DecimalFormatSymbols.getInstance(Locale.US);
        for (String p : patterns) {
            DecimalFormat f = new DecimalFormat(p, us);
            StringBuilder sb = new StringBuilder(show(p) + " -> " + show(f.toPattern()) + ":");
            for (double v : values) {
                sb.append(" [").append(show(f.format(v))).append(']');
            }
            sb.append(" long [").append(show(f.format(-98765L))).append(']');
            System.out.println(sb);
        }
        DecimalFormat de = new DecimalFormat("#,##0.00", DecimalFormatSymbols.getInstance(Locale.GERMANY));
        System.out.println("de: " + de.format(1234567.891) + " " + de.toLocalizedPattern());
    }

    static void roundingModes() {
        double[] values = {5.5, 2.5, 1.6, 1.1, 1.0, -1.0, -1.1, -1.6, -2.5, -5.5, 0.125, 0.135, 1.005, 2.675, 0.35};
        for (RoundingMode m : RoundingMode.values()) {
            DecimalFormat whole = new DecimalFormat("0", DecimalFormatSymbols.getInstance(Locale.US));
            DecimalFormat two = new DecimalFormat("0.00", DecimalFormatSymbols.getInstance(Locale.US));
            whole.setRoundingMode(m);
            two.setRoundingMode(m);
            StringBuilder sb = new StringBuilder(m + ":");
            for (double v : values) {
                sb.append(' ').append(attempt(whole, v)).append('/').append(attempt(two, v / 100 * 100 == v ? v / 10 : v));
            }
            System.out.println(sb);
        }
    }

    static String attempt(NumberFormat f, double v) {
        try {
            return f.format(v);
        } catch (ArithmeticException e) {
            return "AE";
        }
    }

    static void scientific() {
        DecimalFormat f = new DecimalFormat("0.###E0", DecimalFormatSymbols.getInstance(Locale.US));
        double[] values = {1234567, 1e-10, 0.00001234, -98765.4321, 1, 0, 9.9995, 1e300, 4.9e-324};
        StringBuilder sb = new StringBuilder("sci:");
        for (double v : values) {
            sb.append(' ').append(f.format(v));
        }
        System.out.println(sb);
    }

    static void parsing() {
        String[] texts = {"1,234.5", "-0", "0", "12abc", "1e3", "1.5E3", "-1,234,567", "  12", "", "-", "abc",
            "9223372036854775807", "9223372036854775808", "-9223372036854775808", "1,2,3", "1.2.3", "(5)",
            "50%", "1,", "\u221e", "-\u221e", "NaN", "0.000001", "123456789012345678901234567890"};
        NumberFormat[] formats = {NumberFormat.getInstance(Locale.US), NumberFormat.getIntegerInstance(Locale.US),
            NumberFormat.getPercentInstance(Locale.US),
            new DecimalFormat("#,##0.00;(#,##0.00)", DecimalFormatSymbols.getInstance(Locale.US)),
            new DecimalFormat("0.###E0", DecimalFormatSymbols.getInstance(Locale.US)),
            NumberFormat.getInstance(Locale.GERMANY)};
        for (NumberFormat f : formats) {
            StringBuilder sb = new StringBuilder();
            for (String t : texts) {
                ParsePosition pos = new ParsePosition(0);
                Number n = f.parse(t, pos);
                sb.append(" [").append(show(t)).append("->");
                if (n == null) {
                    sb.append("err@").append(pos.getErrorIndex());
                } else {
                    sb.append(n.getClass().getName().substring(10)).append(':').append(n).append('@')
                        .append(pos.getIndex());
                }
                sb.append(']');
            }
            System.out.println(sb);
        }
        try {
            NumberFormat.getInstance(Locale.US).parse("x1");
        } catch (ParseException e) {
            System.out.println("ParseException: " + e.getMessage() + " at " + e.getErrorOffset());
        }
        try {
            System.out.println(NumberFormat.getCurrencyInstance(Locale.US).parse("$1,234.50"));
            System.out.println(NumberFormat.getCurrencyInstance(Locale.US).parse("-$3.00"));
            System.out.println(NumberFormat.getCurrencyInstance(Locale.US).parse("1.00"));
        } catch (ParseException e) {
            System.out.println("ParseException: " + e.getMessage() + " at " + e.getErrorOffset());
        }
    }

    static void malformedPatterns() {
        String[] bad = {"#.#.#", "0#", "#,", "'abc", "#%%", "0.0E", "E0", "#;#;#", ",##0", "#0.0#0"};
        for (String p : bad) {
            try {
                DecimalFormat f = new DecimalFormat(p, DecimalFormatSymbols.getInstance(Locale.US));
                System.out.println(show(p) + " accepted as " + show(f.toPattern()) + " " + f.format(1234.5));
            } catch (IllegalArgumentException e) {
                System.out.println(show(p) + " rejected");
            }
        }
    }

    static void properties() {
        DecimalFormat f = new DecimalFormat("#,##0.###", DecimalFormatSymbols.getInstance(Locale.US));
        f.setMinimumIntegerDigits(5);
        f.setMaximumFractionDigits(1);
        f.setGroupingSize(2);
        System.out.println(f.toPattern() + " " + f.format(3.14159) + " " + f.format(123456789));
        f.setMaximumIntegerDigits(3);
        System.out.println(f.toPattern() + " " + f.format(123456.78) + " " + f.getMinimumIntegerDigits());
        f.setGroupingUsed(false);
        f.setDecimalSeparatorAlwaysShown(true);
        f.setPositivePrefix("+");
        f.setNegativeSuffix("-");
        System.out.println(f.format(42) + " " + f.format(-42) + " " + f.getNegativePrefix());
        f.setMultiplier(1000);
        System.out.println(f.format(1.5) + " " + f.format(7L));
        FieldPosition fp = new FieldPosition(NumberFormat.FRACTION_FIELD);
        StringBuffer sb = NumberFormat.getInstance(Locale.US).format(-1234.56, new StringBuffer(">"), fp);
        System.out.println(sb + " " + fp.getBeginIndex() + ".." + fp.getEndIndex());
        fp = new FieldPosition(NumberFormat.INTEGER_FIELD);
        sb = NumberFormat.getInstance(Locale.US).format(-1234.56, new StringBuffer(">"), fp);
        System.out.println(sb + " " + fp.getBeginIndex() + ".." + fp.getEndIndex());
        NumberFormat jp = NumberFormat.getCurrencyInstance(Locale.US);
        jp.setCurrency(java.util.Currency.getInstance("JPY"));
        System.out.println(show(jp.format(1234.5)) + " " + jp.getMaximumFractionDigits());
    }
}
