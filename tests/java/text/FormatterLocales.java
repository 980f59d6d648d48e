import java.util.Formatter;
import java.util.Locale;

/** printf-style numbers in several locales: grouping and decimal separators follow the locale. */
public class FormatterLocales {

    public static void main(String[] args) {
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN, new Locale("de", "CH")};
        String[] formats = {"%,d", "%d", "%,.2f", "%.2f", "%10.3f", "%-12,d|", "%+,d", "%(,.1f", "%e", "%.3g", "%x", "%08.2f", "%s"};
        Object[][] values = {
            {1234567, -9876543210L, (short) 12},
            {1234.5678, -0.005, 1e7, Double.NaN},
        };
        for (Locale l : locales) {
            StringBuilder sb = new StringBuilder(l.toString()).append(':');
            for (String f : formats) {
                boolean integral = f.endsWith("d") || f.endsWith("d|") || f.equals("%x");
                Object[] vs = integral ? values[0] : values[1];
                for (Object v : vs) {
                    if (f.equals("%s")) {
                        v = 1.5;
                    }
                    try {
                        sb.append(' ').append(String.format(l, f, v));
                    } catch (RuntimeException e) {
                        sb.append(' ').append(e.getClass().getSimpleName());
                    }
                }
            }
            System.out.println(sb);
        }
        Formatter fr = new Formatter(Locale.FRANCE);
        fr.format("%,.2f", 1234567.891).format(Locale.US, " / %,.2f", 1234567.891);
        System.out.println(fr + " locale " + fr.locale());
    }
}
