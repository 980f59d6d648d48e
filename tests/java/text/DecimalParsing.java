import java.math.BigDecimal;
import java.text.DecimalFormat;
import java.text.DecimalFormatSymbols;
import java.text.ParsePosition;
import java.util.Locale;

// DecimalFormat parsing into BigDecimal compared with the JDK: the value keeps
// the scale the text was written with (trailing zeros, a zero written with
// decimals), across signs, grouping, exponents, percent and per-mille
// multipliers and locales; other texts give Long or Double as before.
public class DecimalParsing {
    public static void main(String[] args) {
        String[] patterns = {"#,##0.###", "0.00E0", "#%", "#\u2030", "#,##0.00;(#,##0.00)"};
        String[] texts = {"0", "-0", "0.00", "-0.00", "0.000", "1.50", "-1.50", "1500", "1,500.250", "00012.3400",
            "1.5E3", "1.50E-3", "-0E5", "12%", "12.50%", "5\u2030", "(3.10)", ".5", "1,234,567.890", "abc", "7."};
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY}) {
            for (String p : patterns) {
                DecimalFormat f = new DecimalFormat(p, DecimalFormatSymbols.getInstance(l));
                StringBuilder sb = new StringBuilder(l + " " + p + ":");
                for (boolean big : new boolean[] {true, false}) {
                    f.setParseBigDecimal(big);
                    for (String t : texts) {
                        String text = l.equals(Locale.GERMANY) ? t.replace(',', '_').replace('.', ',').replace('_', '.') : t;
                        ParsePosition pos = new ParsePosition(0);
                        Number n = f.parse(text, pos);
                        sb.append(" [").append(text).append(" -> ");
                        if (n == null) {
                            sb.append("error ").append(pos.getErrorIndex());
                        } else {
                            sb.append(n).append(' ').append(n.getClass().getSimpleName());
                            if (n instanceof BigDecimal) {
                                sb.append(" scale ").append(((BigDecimal) n).scale());
                            }
                            sb.append(" at ").append(pos.getIndex());
                        }
                        sb.append(']');
                    }
                }
                System.out.println(sb);
            }
        }
    }
}
