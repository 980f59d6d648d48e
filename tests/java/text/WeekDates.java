import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// SimpleDateFormat with the week-based letters (Y week year, w week of year,
// W week of month, F day-of-week in month, u ISO day number) in locales whose
// weeks start on Sunday (en_US, ja_JP) or Monday with four minimal days
// (de_DE, fr_FR): formatting a date and parsing it back, fixed texts parsed
// leniently and strictly (out-of-range weeks and days, a week year beside a
// calendar year), and the week-date methods of GregorianCalendar. The run sets
// TZ=Europe/Berlin (WeekDates.env).
public class WeekDates {
    static final Locale[] LOCALES = {Locale.US, Locale.GERMANY, Locale.FRANCE, Locale.JAPAN};

    static String show(Date d) {
        if (d == null) {
            return "null";
        }
        SimpleDateFormat out = new SimpleDateFormat("yyyy-MM-dd EEE HH:mm G", Locale.US);
        return out.format(d);
    }

    public static void main(String[] args) {
        roundTrips();
        fixedTexts();
        calendarWeekDates();
    }

    static void roundTrips() {
        String[] patterns = {"YYYY-ww-u", "YYYY 'W'ww EEE", "YY-w-u", "yyyy-MM W u", "yyyy-MM W EEEE",
            "yyyy-MM F EEE", "yyyy w u", "YYYY-MM-dd", "yyyy-MM-dd YYYY", "YYYY yyyy-MM-dd", "YYYY-ww-u HH:mm"};
        int[][] dates = {{2015, 12, 27}, {2016, 1, 1}, {2016, 1, 3}, {2020, 12, 31}, {2021, 1, 3}, {2024, 12, 30},
            {2026, 2, 28}, {2026, 6, 15}, {2027, 1, 1}, {1999, 1, 2}};
        for (Locale locale : LOCALES) {
            for (String pattern : patterns) {
                SimpleDateFormat f = new SimpleDateFormat(pattern, locale);
                StringBuilder sb = new StringBuilder(locale + " \"" + pattern + "\":");
                for (int[] ymd : dates) {
                    Date d = new GregorianCalendar(ymd[0], ymd[1] - 1, ymd[2], 10, 30).getTime();
                    String text = f.format(d);
                    ParsePosition pos = new ParsePosition(0);
                    Date back = f.parse(text, pos);
                    sb.append(" [").append(text).append(" -> ");
                    sb.append(back == null ? "error " + pos.getErrorIndex() : show(back)).append(']');
                }
                System.out.println(sb);
            }
        }
    }

    static void fixedTexts() {
        String[][] cases = {
            {"YYYY-ww-u", "2024-01-1"}, {"YYYY-ww-u", "2024-00-1"}, {"YYYY-ww-u", "2024-52-7"},
            {"YYYY-ww-u", "2024-53-1"}, {"YYYY-ww-u", "2020-53-5"}, {"YYYY-ww-u", "2024-60-3"},
            {"YYYY-ww-u", "2024-10-0"}, {"YYYY-ww-u", "2024-10-8"}, {"YYYY-ww-u", "2024-10-15"},
            {"YYYY-ww", "2024-10"}, {"YYYY", "2024"}, {"YYYY-u", "2024-3"}, {"YYYY EEE", "2024 Wed"},
            {"YYYY-ww-u", "-5-10-2"}, {"YY-ww-u", "99-10-2"}, {"YY-ww-u", "05-1-1"},
            {"yyyy-MM W u", "2024-02 0 1"}, {"yyyy-MM W u", "2024-02 6 1"}, {"yyyy-MM W u", "2024-02 3 9"},
            {"yyyy-MM F u", "2024-02 5 4"}, {"yyyy-MM F u", "2024-02 -1 4"}, {"yyyy-MM F u", "2024-02 0 4"},
            {"yyyy w u", "2024 1 1"}, {"yyyy w u", "2024 53 7"}, {"yyyy w", "2024 20"},
            {"yyyy-MM-dd u", "2024-06-15 1"}, {"yyyy-MM-dd YYYY", "2024-06-15 2023"},
            {"YYYY-ww-u yyyy", "2024-10-2 2020"}, {"YYYY-ww-u HH:mm", "2024-10-2 25:00"},
            {"YYYY-ww-u", "2024-1O-2"}, {"YYYYwwu", "2024102"}, {"Y-w-u", "2024-5-3"},
        };
        for (Locale locale : LOCALES) {
            for (boolean lenient : new boolean[] {true, false}) {
                StringBuilder sb = new StringBuilder(locale + (lenient ? " lenient:" : " strict:"));
                for (String[] c : cases) {
                    SimpleDateFormat f = new SimpleDateFormat(c[0], locale);
                    f.setLenient(lenient);
                    ParsePosition pos = new ParsePosition(0);
                    Date d = f.parse(c[1], pos);
                    sb.append("\n  ").append(c[0]).append(" \"").append(c[1]).append("\" -> ");
                    if (d == null) {
                        sb.append("error ").append(pos.getErrorIndex());
                    } else {
                        sb.append(show(d)).append(" at ").append(pos.getIndex());
                    }
                }
                System.out.println(sb);
            }
        }
    }

    static void calendarWeekDates() {
        for (Locale locale : LOCALES) {
            GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), locale);
            StringBuilder sb = new StringBuilder(locale + " first " + c.getFirstDayOfWeek() + " min "
                + c.getMinimalDaysInFirstWeek() + " supported " + c.isWeekDateSupported() + ":");
            int[][] dates = {{2015, 12, 27}, {2016, 1, 1}, {2020, 12, 31}, {2021, 1, 3}, {2024, 12, 30},
                {2026, 12, 31}, {1582, 10, 15}, {1582, 10, 4}, {1582, 10, 24}, {1582, 12, 31}, {1583, 1, 1}};
            for (int[] ymd : dates) {
                c.clear();
                c.set(ymd[0], ymd[1] - 1, ymd[2]);
                sb.append(" [").append(ymd[0]).append('-').append(ymd[1]).append('-').append(ymd[2]).append(": ")
                    .append(c.getWeekYear()).append('/').append(c.get(Calendar.WEEK_OF_YEAR)).append(" of ")
                    .append(c.getWeeksInWeekYear()).append(']');
            }
            System.out.println(sb);
            sb = new StringBuilder(locale + " setWeekDate:");
            int[][] weekDates = {{2024, 1, Calendar.MONDAY}, {2024, 1, Calendar.SUNDAY}, {2020, 53, Calendar.FRIDAY},
                {2026, 1, Calendar.THURSDAY}, {2024, 60, Calendar.MONDAY}, {2024, 0, Calendar.SATURDAY}};
            for (int[] w : weekDates) {
                for (boolean lenient : new boolean[] {true, false}) {
                    c.clear();
                    c.setLenient(lenient);
                    c.set(Calendar.HOUR_OF_DAY, 7);
                    try {
                        c.setWeekDate(w[0], w[1], w[2]);
                        sb.append(" [").append(c.get(Calendar.YEAR)).append('-').append(c.get(Calendar.MONTH) + 1)
                            .append('-').append(c.get(Calendar.DAY_OF_MONTH)).append(' ')
                            .append(c.get(Calendar.HOUR_OF_DAY)).append('h').append(']');
                    } catch (IllegalArgumentException e) {
                        sb.append(" [").append(lenient ? "lenient " : "strict ").append("IAE]");
                    }
                }
            }
            c.setLenient(true);
            for (int dow : new int[] {0, 8}) {
                try {
                    c.setWeekDate(2024, 5, dow);
                    sb.append(" [dow ").append(dow).append(" accepted]");
                } catch (IllegalArgumentException e) {
                    sb.append(" [dow ").append(dow).append(" IAE]");
                }
            }
            System.out.println(sb);
        }
    }
}
