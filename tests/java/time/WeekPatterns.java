import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.format.DateTimeFormatter;
import java.util.Locale;

/**
 * Week-based pattern letters (Y, w, W, e, c) under the week rules of a
 * Sunday-first locale and of a Monday-first, four-day-minimum locale, around
 * year ends where the week-based year differs from the calendar year.
 */
public class WeekPatterns {
    public static void main(String[] args) {
        String[] patterns = {"YYYY-'W'ww-e", "YY w W", "Y c", "yyyy-MM-dd EEE ee cccc eeee", "YYYYY"};
        Locale[] locales = {Locale.US, Locale.GERMANY, Locale.UK, Locale.FRANCE};
        LocalDate[] starts = {LocalDate.of(2015, 12, 26), LocalDate.of(2020, 12, 26), LocalDate.of(2021, 12, 26),
            LocalDate.of(2022, 12, 26), LocalDate.of(2024, 12, 26), LocalDate.of(2026, 12, 26)};
        for (Locale locale : locales) {
            for (String pattern : patterns) {
                DateTimeFormatter f = DateTimeFormatter.ofPattern(pattern, locale);
                StringBuilder sb = new StringBuilder(locale + " \"" + pattern + "\":");
                for (LocalDate start : starts) {
                    for (int i = 0; i < 12; i++) {
                        sb.append(" [").append(f.format(start.plusDays(i))).append(']');
                    }
                    sb.append('\n');
                }
                System.out.print(sb);
            }
            // Week of month through one whole month, and a date-time.
            DateTimeFormatter wm = DateTimeFormatter.ofPattern("d:W", locale);
            StringBuilder sb = new StringBuilder(locale + " week of month:");
            for (LocalDate d = LocalDate.of(2024, 9, 1); d.getMonthValue() == 9; d = d.plusDays(1)) {
                sb.append(' ').append(wm.format(d));
            }
            System.out.println(sb);
            System.out.println(DateTimeFormatter.ofPattern("YYYY-ww-e HH:mm", locale)
                .format(LocalDateTime.of(2027, 1, 1, 9, 30)));
        }
        // Weeks across many years in both rule sets (every 13th day, so every weekday and year end varies).
        for (Locale locale : new Locale[] {Locale.US, Locale.GERMANY}) {
            DateTimeFormatter f = DateTimeFormatter.ofPattern("Yww", locale);
            long sum = 0;
            for (LocalDate d = LocalDate.of(2012, 1, 1); d.getYear() < 2031; d = d.plusDays(13)) {
                sum = sum * 31 + f.format(d).hashCode();
            }
            System.out.println(locale + " years 2012-2030: " + sum);
        }
        for (String bad : new String[] {"www", "WW", "cc", "eeeeee"}) {
            try {
                DateTimeFormatter.ofPattern(bad);
                System.out.println(bad + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(bad + ": " + e.getMessage());
            }
        }
    }
}
