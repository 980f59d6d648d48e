import java.math.BigDecimal;
import java.math.BigInteger;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.NumberFormat;
import java.text.ParseException;
import java.text.ParsePosition;
import java.util.Locale;

/**
 * The number parsers over one table of texts, well-formed and malformed:
 * Double.parseDouble, Float.parseFloat, Integer/Long.parseInt in radix 10 and
 * 16, new BigInteger, new BigDecimal, and DecimalFormat.parse in two locales.
 * Each text gives a value or the parser's own exception, never a crash.
 */
public class NumberParsing {

    interface Parser {
        Object parse(String s) throws Exception;
    }

    static String attempt(Parser p, String s) {
        return attempt(p, s, true);
    }

    /** The value, or the exception (with its message when `messages`). */
    static String attempt(Parser p, String s, boolean messages) {
        try {
            return String.valueOf(p.parse(s));
        } catch (NumberFormatException e) {
            return messages ? "NFE(" + e.getMessage() + ")" : "NFE";
        } catch (ParseException e) {
            return "PE(" + e.getMessage() + " @" + e.getErrorOffset() + ")";
        } catch (Exception e) {
            return e.getClass().getName();
        }
    }

    public static void main(String[] args) {
        String[] texts = {"0", "-0", "+7", "12.5", "-.5", "5.", ".", "", " 1", "1 ", "1e3", "1E-3", "1e", "e5", "1e+",
            "1.5e2.0", "0x1F", "1f", "1d", "NaN", "-Infinity", "Infinity", "infinity", "1,234.5", "1.234,5", "--1",
            "+-1", "1_000", "9223372036854775808", "-9223372036854775808", "2147483648", "-2147483648", "7fffffff",
            "FFFFFFFF", "1e400", "-1e-400", "4.9e-324", "2.2250738585072014E-308", "123456789012345678901234567890",
            "0.000000000000000000000000000001", "1.7976931348623157E309", "12a", "\u00a0 5", "1e2147483648",
            "0e99999999999"};
        Parser[] parsers = {
            s -> Double.parseDouble(s),
            // The float's bits: parsing is checked, not the printing of floats.
            s -> Integer.toHexString(Float.floatToIntBits(Float.parseFloat(s))),
            s -> Integer.parseInt(s),
            s -> Integer.parseInt(s, 16),
            s -> Long.parseLong(s),
            s -> new BigInteger(s),
            s -> new BigDecimal(s),
            s -> NumberFormat.getInstance(Locale.US).parse(s),
            s -> NumberFormat.getInstance(Locale.GERMANY).parse(s),
        };
        String[] names = {"double", "float", "int", "hex", "long", "BigInteger", "BigDecimal", "US", "DE"};
        for (String t : texts) {
            StringBuilder sb = new StringBuilder("\"" + t + "\":");
            for (int i = 0; i < parsers.length; i++) {
                // The big-number parsers' messages name internal chunks of the text: only the exception counts.
                sb.append(' ').append(names[i]).append('=').append(attempt(parsers[i], t, i != 5 && i != 6));
            }
            System.out.println(sb);
        }
        // Partial parses: where DecimalFormat stops and what it read.
        DecimalFormat df = new DecimalFormat("#,##0.###", DecimalFormatSymbols.getInstance(Locale.US));
        for (String t : new String[] {"12abc", "1,2,3.4.5", "-", "(5)", "1E5", "  3", "%", "\u221e"}) {
            ParsePosition pos = new ParsePosition(0);
            Number n = df.parse(t, pos);
            System.out.println("partial \"" + t + "\": " + n + " index " + pos.getIndex() + " error " + pos.getErrorIndex());
        }
        System.out.println("null text: " + attempt(s -> Double.parseDouble(null), null) + " "
            + attempt(s -> new BigDecimal((String) null), null) + " " + attempt(s -> Integer.parseInt(null), null));
    }
}
