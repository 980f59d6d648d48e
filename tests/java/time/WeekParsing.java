import java.time.LocalDate;
import java.time.format.DateTimeFormatter;
import java.time.format.DateTimeParseException;
import java.util.Locale;

/**
 * Parsing week-based fields (Y, w, W, e, c) back into dates under a
 * Sunday-first and a Monday-first locale, names of days and months in their
 * short, full and narrow forms, and texts that name no valid week.
 */
public class WeekParsing {
    public static void main(String[] args) {
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.FRANCE};
        String[] patterns = {"YYYY-ww-e", "YYYY'W'wwc", "yyyy-MM W e", "YYYY ww eee", "YYYY ww cccc"};
        LocalDate[] dates = {LocalDate.of(2015, 12, 27), LocalDate.of(2016, 1, 1), LocalDate.of(2020, 12, 31),
            LocalDate.of(2021, 1, 3), LocalDate.of(2024, 12, 30), LocalDate.of(2026, 6, 15), LocalDate.of(2027, 1, 1)};
        for (Locale locale : locales) {
            for (String pattern : patterns) {
                DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, locale);
                StringBuilder sb = new StringBuilder(locale + " \"" + pattern + "\":");
                for (LocalDate d : dates) {
                    String text = f.format(d);
                    sb.append(" [").append(text).append(" -> ");
                    try {
                        sb.append(LocalDate.parse(text, f));
                    } catch (DateTimeParseException e) {
                        sb.append("error at ").append(e.getErrorIndex());
                    }
                    sb.append(']');
                }
                System.out.println(sb);
            }
        }
        // Narrow names (format only: one letter names several months or days).
        for (Locale locale : locales) {
            DateTimeFormatter narrow = DateTimeFormatter.ofPattern("MMMMM LLLLL EEEEE eeeee ccccc", locale);
            StringBuilder sb = new StringBuilder(locale + " narrow:");
            for (LocalDate d : dates) {
                sb.append(" [").append(narrow.format(d)).append(']');
            }
            System.out.println(sb);
        }
        DateTimeFormatter iso = DateTimeFormatter.ofPattern("YYYY-ww-e", Locale.GERMANY);
        for (String bad : new String[] {"2024-54-1", "2024-00-1", "2024-10-8", "2024-1-1", "2024-10"}) {
            try {
                System.out.println(bad + " -> " + LocalDate.parse(bad, iso));
            } catch (DateTimeParseException e) {
                System.out.println(bad + " -> " + e.getMessage());
            }
        }
    }
}
