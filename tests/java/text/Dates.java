import java.text.DateFormat;
import java.text.DateFormatSymbols;
import java.text.ParseException;
import java.text.ParsePosition;
import java.text.SimpleDateFormat;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.Locale;
import java.util.TimeZone;

// Dates, calendars and zones compared with the JDK: every pattern letter in
// four locales, the locale date/time styles, instants across daylight-saving
// changes in several zones, calendar arithmetic and field resolution, the
// Julian-Gregorian cut-over, and parsing (valid and malformed). The run sets
// TZ=America/New_York (Dates.env) so the default zone is known.
// Zone names are checked where kiv's locale database (a newer CLDR) and the
// JDK's agree: several long names in de and fr were reworded between them,
// so long names are listed for en and ja only; offsets are checked for more
// zones with "Z".
public class Dates {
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
        defaults();
        patternLetters();
        styles();
        zones();
        calendarFields();
        arithmetic();
        parsing();
        symbols();
    }

    static void defaults() {
        System.out.println("default zone: " + TimeZone.getDefault().getID());
        System.out.println(new Date(0));
        System.out.println(new Date(1720000000000L));
        Date d = new Date(1700000000000L);
        System.out.println(d.getYear() + " " + d.getMonth() + " " + d.getDate() + " " + d.getHours() + " "
            + d.getTimezoneOffset() + " " + d.getDay());
        System.out.println(new Date(124, 1, 29, 13, 5).getTime());
        System.out.println(d.compareTo(new Date(0)) + " " + d.after(new Date(0)) + " " + d.equals(new Date(1700000000000L)));
    }

    static void patternLetters() {
        String[] patterns = {"G GGGG y yy yyy yyyy Y YY", "M MM MMM MMMM L LLL LLLL", "d dd D DDD F w ww W",
            "E EE EEE EEEE u", "a h hh K k kk H HH", "m mm s ss S SSS", "z zzzz Z X XX XXX",
            "yyyy-MM-dd'T'HH:mm:ss.SSSZ", "EEE, d MMM yyyy HH:mm:ss Z", "'o''clock' h a, ''yy"};
        long[] instants = {0L, 1709432100123L, 1719878400999L, -62135769600000L, 253402300799000L, -1000L};
        TimeZone[] zones = {TimeZone.getTimeZone("Europe/London"), TimeZone.getTimeZone("Europe/Berlin"),
            TimeZone.getTimeZone("Australia/Sydney"), TimeZone.getTimeZone("Asia/Tokyo")};
        for (Locale l : LOCALES) {
            for (String p : patterns) {
                SimpleDateFormat f = new SimpleDateFormat(p, l);
                StringBuilder sb = new StringBuilder(l + " " + p + ":");
                for (int i = 0; i < instants.length; i++) {
                    f.setTimeZone(zones[i % zones.length]);
                    sb.append(" [").append(show(f.format(new Date(instants[i])))).append(']');
                }
                System.out.println(sb);
            }
        }
    }

    static void styles() {
        Date d = new Date(1709432100000L);
        int[] styles = {DateFormat.FULL, DateFormat.LONG, DateFormat.MEDIUM, DateFormat.SHORT};
        for (Locale l : LOCALES) {
            for (int s : styles) {
                DateFormat date = DateFormat.getDateInstance(s, l);
                DateFormat time = DateFormat.getTimeInstance(s, l);
                DateFormat both = DateFormat.getDateTimeInstance(s, s, l);
                TimeZone z = TimeZone.getTimeZone("Europe/Paris");
                date.setTimeZone(z);
                time.setTimeZone(z);
                both.setTimeZone(z);
                System.out.println(l + " style " + s + ": " + show(date.format(d)) + " | " + show(time.format(d))
                    + " | " + show(both.format(d)));
            }
        }
    }

    static void zones() {
        String[] ids = {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Asia/Kolkata", "UTC",
            "GMT+05:30", "GMT-8", "Europe/London", "America/Sao_Paulo", "No/Such_Zone", "America/Chicago"};
        String[] named = {"Europe/Berlin", "America/New_York", "Australia/Sydney", "GMT+05:30", "GMT-8",
            "America/Chicago", "Asia/Tokyo"};
        // Around the 2024 changes in Europe and the US, and in Sydney, plus old and far-future instants.
        long[] instants = {1711846799000L, 1711846800000L, 1729990799000L, 1729990800000L, 1710054000000L,
            1712419200000L, 0L, -2000000000000L, 4102444800000L, 7258118400000L};
        SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss Z", Locale.US);
        for (String id : ids) {
            TimeZone z = TimeZone.getTimeZone(id);
            f.setTimeZone(z);
            StringBuilder sb = new StringBuilder(id + " -> " + z.getID() + " raw " + z.getRawOffset() + " dst "
                + z.getDSTSavings() + " " + z.useDaylightTime() + ":");
            for (long t : instants) {
                sb.append(" [").append(f.format(new Date(t))).append(' ').append(z.getOffset(t)).append(' ')
                    .append(z.inDaylightTime(new Date(t))).append(']');
            }
            System.out.println(sb);
        }
        for (String id : named) {
            TimeZone z = TimeZone.getTimeZone(id);
            for (Locale l : LOCALES) {
                String names = show(z.getDisplayName(false, TimeZone.SHORT, l)) + " / "
                    + show(z.getDisplayName(true, TimeZone.SHORT, l));
                if (l.equals(Locale.US) || l.equals(Locale.JAPAN)) {
                    names += " / " + show(z.getDisplayName(false, TimeZone.LONG, l)) + " / "
                        + show(z.getDisplayName(true, TimeZone.LONG, l));
                }
                System.out.println("  " + l + ": " + names);
            }
        }
        // Wall-clock times that fall into a gap or occur twice.
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("Europe/Berlin"), Locale.US);
        SimpleDateFormat b = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss z", Locale.US);
        b.setTimeZone(c.getTimeZone());
        int[][] walls = {{2024, 2, 31, 2, 30}, {2024, 9, 27, 2, 30}, {2024, 9, 27, 1, 59}, {2024, 9, 27, 3, 0},
            {2024, 2, 31, 3, 0}, {2024, 2, 31, 1, 59}};
        for (int[] w : walls) {
            c.clear();
            c.set(w[0], w[1], w[2], w[3], w[4]);
            System.out.println("wall " + w[3] + ":" + w[4] + " -> " + b.format(c.getTime()) + " "
                + c.get(Calendar.ZONE_OFFSET) + " " + c.get(Calendar.DST_OFFSET));
        }
    }

    static void calendarFields() {
        Locale[] weekLocales = {Locale.US, Locale.GERMANY};
        long[] instants = {0L, 1704067200000L, 1735603200000L, 1609459200000L, 1230681600000L, -12219292800000L,
            -12219292800001L, -62135769600000L};
        for (Locale l : weekLocales) {
            GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("UTC"), l);
            for (long t : instants) {
                c.setTimeInMillis(t);
                StringBuilder sb = new StringBuilder(l + " " + t + ":");
                for (int f = 0; f < Calendar.FIELD_COUNT; f++) {
                    sb.append(' ').append(c.get(f));
                }
                sb.append(" max ").append(c.getActualMaximum(Calendar.DAY_OF_MONTH)).append(' ')
                    .append(c.getActualMaximum(Calendar.DAY_OF_YEAR)).append(' ')
                    .append(c.getActualMaximum(Calendar.WEEK_OF_YEAR));
                System.out.println(sb);
            }
            System.out.println(l + " first day " + c.getFirstDayOfWeek() + " minimal " + c.getMinimalDaysInFirstWeek());
        }
        GregorianCalendar g = new GregorianCalendar(TimeZone.getTimeZone("UTC"), Locale.US);
        g.clear();
        g.set(1582, Calendar.OCTOBER, 10);
        System.out.println("cut-over 1582-10-10: " + g.getTimeInMillis() + " day " + g.get(Calendar.DAY_OF_MONTH));
        g.clear();
        g.set(1500, Calendar.FEBRUARY, 29);
        System.out.println("julian leap 1500: " + g.get(Calendar.MONTH) + "/" + g.get(Calendar.DAY_OF_MONTH) + " "
            + g.isLeapYear(1500) + " " + g.isLeapYear(1900) + " " + g.isLeapYear(2000));
        // Field resolution: the most recently set group wins.
        g.clear();
        g.set(Calendar.YEAR, 2024);
        g.set(Calendar.WEEK_OF_YEAR, 10);
        g.set(Calendar.DAY_OF_WEEK, Calendar.WEDNESDAY);
        System.out.println("week date: " + g.getTimeInMillis());
        g.set(Calendar.MONTH, Calendar.MAY);
        g.set(Calendar.DAY_OF_WEEK_IN_MONTH, -1);
        g.set(Calendar.DAY_OF_WEEK, Calendar.FRIDAY);
        System.out.println("last friday of may: " + g.get(Calendar.DAY_OF_MONTH));
        g.clear();
        g.set(Calendar.YEAR, 2023);
        g.set(Calendar.DAY_OF_YEAR, 366);
        System.out.println("day 366 of 2023: " + g.get(Calendar.YEAR) + "-" + g.get(Calendar.MONTH) + "-"
            + g.get(Calendar.DAY_OF_MONTH));
        g.clear();
        g.set(2024, 13, 35, 25, 61, 61);
        System.out.println("lenient: " + g.getTimeInMillis());
        g.setLenient(false);
        g.clear();
        g.set(2023, Calendar.FEBRUARY, 29);
        try {
            g.getTimeInMillis();
            System.out.println("strict accepted");
        } catch (IllegalArgumentException e) {
            System.out.println("strict: " + e.getMessage());
        }
    }

    static void arithmetic() {
        GregorianCalendar c = new GregorianCalendar(TimeZone.getTimeZone("America/New_York"), Locale.US);
        SimpleDateFormat f = new SimpleDateFormat("yyyy-MM-dd HH:mm z", Locale.US);
        f.setTimeZone(c.getTimeZone());
        c.clear();
        c.set(2024, Calendar.JANUARY, 31, 12, 0);
        StringBuilder sb = new StringBuilder("add:");
        int[][] steps = {{Calendar.MONTH, 1}, {Calendar.MONTH, 1}, {Calendar.DAY_OF_MONTH, 10},
            {Calendar.HOUR_OF_DAY, 24}, {Calendar.YEAR, -1}, {Calendar.WEEK_OF_YEAR, 30}, {Calendar.MINUTE, -90},
            {Calendar.MONTH, -14}, {Calendar.DAY_OF_YEAR, 400}};
        for (int[] s : steps) {
            c.add(s[0], s[1]);
            sb.append(" [").append(f.format(c.getTime())).append(']');
        }
        System.out.println(sb);
        c.clear();
        c.set(2024, Calendar.MARCH, 9, 2, 30);
        c.add(Calendar.DAY_OF_MONTH, 1);
        System.out.println("across spring change: " + f.format(c.getTime()));
        c.add(Calendar.HOUR_OF_DAY, 1);
        System.out.println("plus an hour: " + f.format(c.getTime()));
        sb = new StringBuilder("roll:");
        c.clear();
        c.set(2024, Calendar.JANUARY, 31, 23, 59);
        int[][] rolls = {{Calendar.MONTH, 1}, {Calendar.DAY_OF_MONTH, 5}, {Calendar.HOUR_OF_DAY, 3},
            {Calendar.MINUTE, 2}, {Calendar.MONTH, -3}, {Calendar.YEAR, 2}, {Calendar.DAY_OF_WEEK, 3}};
        for (int[] r : rolls) {
            c.roll(r[0], r[1]);
            sb.append(" [").append(f.format(c.getTime())).append(']');
        }
        System.out.println(sb);
    }

    static void parsing() {
        String[][] cases = {{"yyyy-MM-dd", "2024-03-05"}, {"yyyy-MM-dd", "2024-3-5"}, {"yyyy-MM-dd", "2024-02-30"},
            {"yyyy-MM-dd HH:mm:ss", "2024-07-01 12:34:56"}, {"yyyyMMdd", "20240705"}, {"yyyyMMddHHmm", "202407051530"},
            {"dd/MM/yy", "05/07/24"}, {"dd/MM/yy", "05/07/99"}, {"MMM d, yyyy", "Mar 5, 2024"},
            {"MMMM d, yyyy", "march 5, 2024"}, {"EEE, d MMM yyyy HH:mm:ss Z", "Tue, 5 Mar 2024 10:15:00 +0100"},
            {"yyyy-MM-dd'T'HH:mm:ssXXX", "2024-03-05T10:15:00-05:00"}, {"yyyy-MM-dd'T'HH:mm:ssX", "2024-03-05T10:15:00Z"},
            {"h:mm a", "3:07 PM"}, {"h:mm a", "12:07 AM"}, {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 PDT"},
            {"yyyy-MM-dd HH:mm z", "2024-07-01 12:00 GMT+02:00"}, {"yyyy-MM-dd", "2024-03"}, {"yyyy-MM-dd", "abc"},
            {"yyyy-MM-dd", ""}, {"yyyy-MM-dd", "2024/03/05"}, {"MMM d", "Foo 5"}, {"HH:mm", "25:99"},
            {"yyyy-MM-dd", "2024-01-01x"}, {"yyyy-MM-dd", "2024-+1-01"}, {"yyyy-MM-dd HH:mm zzzz", "2024-01-01 10:00 Central European Standard Time"},
            {"D yyyy", "60 2024"}, {"yyyy-MM-dd", "  2024-03-05 trailing"}};
        for (String[] c : cases) {
            SimpleDateFormat f = new SimpleDateFormat(c[0], Locale.US);
            f.setTimeZone(TimeZone.getTimeZone("UTC"));
            ParsePosition pos = new ParsePosition(0);
            Date d = f.parse(c[1], pos);
            System.out.println(c[0] + " <- \"" + c[1] + "\": "
                + (d == null ? "error at " + pos.getErrorIndex() : d.getTime() + " end " + pos.getIndex()));
        }
        SimpleDateFormat strict = new SimpleDateFormat("yyyy-MM-dd", Locale.US);
        strict.setLenient(false);
        try {
            strict.parse("2024-02-30");
            System.out.println("strict accepted");
        } catch (ParseException e) {
            System.out.println("strict: " + e.getMessage() + " at " + e.getErrorOffset());
        }
        try {
            new SimpleDateFormat("yyyy-MM-dd").parse("not a date");
        } catch (ParseException e) {
            System.out.println(e.getMessage() + " at " + e.getErrorOffset());
        }
        String[] badPatterns = {"yyyy-MM-dd'T", "yyyy-bb", "XXXX", "ii"};
        for (String p : badPatterns) {
            try {
                new SimpleDateFormat(p, Locale.US);
                System.out.println(p + " accepted");
            } catch (IllegalArgumentException e) {
                System.out.println(p + " rejected");
            }
        }
        for (Locale l : LOCALES) {
            SimpleDateFormat f = new SimpleDateFormat("EEEE d MMMM yyyy", l);
            f.setTimeZone(TimeZone.getTimeZone("UTC"));
            String text = f.format(new Date(1709596800000L));
            try {
                System.out.println(l + " round trip " + show(text) + " -> " + f.parse(text).getTime());
            } catch (ParseException e) {
                System.out.println(l + " round trip failed at " + e.getErrorOffset());
            }
        }
    }

    static void symbols() {
        for (Locale l : LOCALES) {
            DateFormatSymbols s = DateFormatSymbols.getInstance(l);
            StringBuilder sb = new StringBuilder(l + ":");
            for (String m : s.getMonths()) {
                sb.append(' ').append(show(m));
            }
            sb.append(" |");
            for (String m : s.getShortWeekdays()) {
                sb.append(' ').append(show(m));
            }
            sb.append(" | ").append(show(s.getAmPmStrings()[0])).append(' ').append(show(s.getAmPmStrings()[1]));
            sb.append(" | ").append(show(s.getEras()[0])).append(' ').append(show(s.getEras()[1]));
            System.out.println(sb);
        }
        Calendar c = Calendar.getInstance(TimeZone.getTimeZone("UTC"), Locale.GERMANY);
        c.setTimeInMillis(1709596800000L);
        System.out.println(show(c.getDisplayName(Calendar.MONTH, Calendar.LONG, Locale.GERMANY)) + " "
            + show(c.getDisplayName(Calendar.DAY_OF_WEEK, Calendar.SHORT, Locale.FRANCE)));
    }
}
