import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.time.LocalDate;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.util.Date;
import java.util.Locale;

/**
 * Parsing month and day names in their narrow (five letters), short, full
 * and stand-alone forms: every name a formatter prints is parsed back, which
 * shows which month or day a narrow letter naming several of them stands
 * for; texts in another form, another case or a name of another locale are
 * refused. SimpleDateFormat takes five letters for the full names.
 */
public class NarrowNames {
    static final Locale[] LOCALES = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};

    static String tryParse(String text, DateTimeFormatter f) {
        try {
            return LocalDate.parse(text, f).toString();
        } catch (DateTimeParseException e) {
            return "error at " + e.getErrorIndex();
        }
    }

    public static void main(String[] args) {
        String[] monthPatterns = {"uuuu-MMMMM-dd", "uuuu-LLLLL-dd", "uuuu-MMM-dd", "uuuu-LLL-dd", "uuuu-MMMM-dd",
            "uuuu-LLLL-dd"};
        for (Locale locale : LOCALES) {
            for (String pattern : monthPatterns) {
                DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, locale);
                StringBuilder sb = new StringBuilder(locale + " " + pattern + ":");
                for (int m = 1; m <= 12; m++) {
                    String text = f.format(LocalDate.of(2026, m, 9));
                    sb.append(" [").append(text).append(" -> ").append(tryParse(text, f)).append(']');
                }
                System.out.println(sb);
            }
        }
        String[] dayPatterns = {"YYYY-ww-EEEEE", "YYYY-ww-eeeee", "YYYY-ww-ccccc", "YYYY-ww-EEE", "YYYY-ww-cccc",
            "YYYY-ww-eeee"};
        for (Locale locale : LOCALES) {
            for (String pattern : dayPatterns) {
                DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, locale);
                StringBuilder sb = new StringBuilder(locale + " " + pattern + ":");
                for (int d = 0; d < 7; d++) {
                    String text = f.format(LocalDate.of(2026, 6, 15).plusDays(d));
                    sb.append(" [").append(text).append(" -> ").append(tryParse(text, f)).append(']');
                }
                System.out.println(sb);
            }
        }
        // Another form, case or locale than the pattern's.
        String[][] refused = {{"uuuu-MMMMM-dd", "2026-Jan-09"}, {"uuuu-MMM-dd", "2026-J-09"},
            {"uuuu-MMM-dd", "2026-January-09"}, {"uuuu-MMMM-dd", "2026-Jan-09"}, {"uuuu-MMM-dd", "2026-jan-09"},
            {"uuuu-MMM-dd", "2026-JAN-09"}, {"uuuu-MMMMM-dd", "2026-j-09"}, {"uuuu-MMM-dd", "2026-Mär-09"},
            {"uuuu-MMMMM-dd", "2026-X-09"}, {"uuuu-MMMMM-dd", "2026--09"}, {"YYYY-ww-EEEEE", "2026-25-Mo"},
            {"YYYY-ww-EEE", "2026-25-M"}, {"YYYY-ww-EEE", "2026-25-mon"}, {"YYYY-ww-EEEE", "2026-25-Mon"}};
        for (String[] c : refused) {
            System.out.println(c[0] + " \"" + c[1] + "\" -> " + tryParse(c[1], DateTimeFormatter.ofPattern(c[0], Locale.US)));
        }
        // SimpleDateFormat: five letters are the full names, parsed in either length.
        for (Locale locale : LOCALES) {
            StringBuilder sb = new StringBuilder(locale + " SimpleDateFormat:");
            for (String pattern : new String[] {"yyyy MMMMM dd", "yyyy LLLLL dd", "EEEEE yyyy-MM-dd"}) {
                SimpleDateFormat f = new SimpleDateFormat(pattern, locale);
                for (int m : new int[] {1, 3, 5, 6, 7, 8}) {
                    Date date = new Date(126, m - 1, 9);
                    String text = f.format(date);
                    ParsePosition pos = new ParsePosition(0);
                    Date back = f.parse(text, pos);
                    sb.append(" [").append(text).append(" -> ")
                        .append(back == null ? "error " + pos.getErrorIndex() : String.valueOf(back.equals(date)))
                        .append(']');
                }
            }
            System.out.println(sb);
        }
    }
}
