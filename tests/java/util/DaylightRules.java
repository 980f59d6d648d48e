import java.text.SimpleDateFormat;
import java.util.Calendar;
import java.util.Date;
import java.util.GregorianCalendar;
import java.util.SimpleTimeZone;
import java.util.TimeZone;

/**
 * SimpleTimeZone daylight rules in each day encoding and time mode, on both
 * hemispheres, and calendars and date formats that use such a zone.
 */
public class DaylightRules {
    static final long HOUR = 3600000L;

    static SimpleTimeZone[] zones() {
        SimpleTimeZone ruleSetters = new SimpleTimeZone(3600000, "Setters");
        ruleSetters.setStartRule(Calendar.MARCH, 8, Calendar.SUNDAY, 2 * 3600000, true);
        ruleSetters.setEndRule(Calendar.OCTOBER, 31, Calendar.SUNDAY, 3 * 3600000, false);
        SimpleTimeZone fixedDays = new SimpleTimeZone(0, "FixedDays");
        fixedDays.setStartRule(Calendar.APRIL, 1, 0);
        fixedDays.setEndRule(Calendar.SEPTEMBER, 30, 23 * 3600000);
        fixedDays.setDSTSavings(1800000);
        SimpleTimeZone late = new SimpleTimeZone(-5 * 3600000, "Late", Calendar.APRIL, 1, Calendar.SUNDAY,
            2 * 3600000, Calendar.OCTOBER, -1, Calendar.SUNDAY, 2 * 3600000);
        late.setStartYear(2000);
        return new SimpleTimeZone[] {
            // Second Sunday of March to first Sunday of November, wall time.
            new SimpleTimeZone(-8 * 3600000, "West", Calendar.MARCH, 2, Calendar.SUNDAY, 2 * 3600000,
                Calendar.NOVEMBER, 1, Calendar.SUNDAY, 2 * 3600000),
            // Last Sundays of March and October at 01:00 UTC.
            new SimpleTimeZone(3600000, "Middle", Calendar.MARCH, -1, Calendar.SUNDAY, 3600000,
                SimpleTimeZone.UTC_TIME, Calendar.OCTOBER, -1, Calendar.SUNDAY, 3600000, SimpleTimeZone.UTC_TIME,
                3600000),
            // Southern hemisphere: first Sundays of October and April, standard time.
            new SimpleTimeZone(10 * 3600000, "South", Calendar.OCTOBER, 1, Calendar.SUNDAY, 2 * 3600000,
                SimpleTimeZone.STANDARD_TIME, Calendar.APRIL, 1, Calendar.SUNDAY, 2 * 3600000,
                SimpleTimeZone.STANDARD_TIME, 3600000),
            // Sunday on or after the 8th, last Sunday on or before the 24th; half-hour savings.
            new SimpleTimeZone(-3 * 3600000 - 1800000, "Half", Calendar.MARCH, 8, -Calendar.SUNDAY, 0,
                Calendar.OCTOBER, -24, -Calendar.SUNDAY, 0, 1800000),
            ruleSetters, fixedDays, late, new SimpleTimeZone(7200000, "Plain"),
        };
    }

    public static void main(String[] args) {
        SimpleDateFormat utc = new SimpleDateFormat("yyyy-MM-dd HH:mm");
        utc.setTimeZone(TimeZone.getTimeZone("GMT"));
        for (SimpleTimeZone z : zones()) {
            System.out.println(z);
            System.out.println("  useDaylight " + z.useDaylightTime() + " savings " + z.getDSTSavings() + " raw "
                + z.getRawOffset());
            SimpleDateFormat local = new SimpleDateFormat("yyyy-MM-dd HH:mm:ss Z EEE");
            local.setTimeZone(z);
            int[] years = {1999, 2021, 2024};
            for (int year : years) {
                // Each change of offset during the year, found by scanning in half hours.
                long t = new GregorianCalendar(year, 0, 1).getTimeInMillis() - 24 * HOUR;
                long stop = t + 368 * 24 * HOUR;
                int prev = z.getOffset(t);
                for (; t < stop; t += HOUR / 2) {
                    int off = z.getOffset(t);
                    if (off != prev) {
                        System.out.println("  " + year + ": at " + utc.format(new Date(t)) + " UTC " + prev + " -> "
                            + off + " local " + local.format(new Date(t)) + " before "
                            + local.format(new Date(t - 1)) + " inDST " + z.inDaylightTime(new Date(t)));
                        prev = off;
                    }
                }
            }
            // The field form takes local standard time.
            StringBuilder sb = new StringBuilder("  fields:");
            int[][] days = {{2024, 2, 10, 1}, {2024, 2, 31, 1}, {2024, 6, 1, 2}, {2024, 9, 27, 1}, {2024, 10, 3, 1},
                {2024, 11, 25, 4}, {2024, 3, 7, 1}};
            for (int[] d : days) {
                for (int ms : new int[] {0, 3600000, 7200000, 10800000, 43200000}) {
                    sb.append(' ').append(z.getOffset(GregorianCalendar.AD, d[0], d[1], d[2], d[3], ms) / 60000);
                }
                sb.append(" |");
            }
            System.out.println(sb);

            // A calendar in the zone: fields from instants and instants from wall times.
            GregorianCalendar cal = new GregorianCalendar(z);
            cal.clear();
            cal.set(2024, Calendar.JULY, 4, 12, 30);
            System.out.println("  july " + cal.getTimeInMillis() + " zone " + cal.get(Calendar.ZONE_OFFSET)
                + " dst " + cal.get(Calendar.DST_OFFSET) + " " + local.format(cal.getTime()));
            cal.set(2024, Calendar.JANUARY, 15, 8, 0);
            System.out.println("  january " + cal.getTimeInMillis() + " zone " + cal.get(Calendar.ZONE_OFFSET)
                + " dst " + cal.get(Calendar.DST_OFFSET) + " " + local.format(cal.getTime()));
            cal.setTimeInMillis(1720000000000L);
            System.out.println("  instant " + cal.get(Calendar.YEAR) + "-" + cal.get(Calendar.MONTH) + "-"
                + cal.get(Calendar.DAY_OF_MONTH) + " " + cal.get(Calendar.HOUR_OF_DAY) + ":"
                + cal.get(Calendar.MINUTE) + " dst " + cal.get(Calendar.DST_OFFSET));
            cal.setTimeInMillis(1700000000000L);
            cal.add(Calendar.MONTH, 5);
            System.out.println("  add months " + local.format(cal.getTime()) + " dst " + cal.get(Calendar.DST_OFFSET));
        }

        System.out.println("-- same rules and errors");
        SimpleTimeZone[] a = zones();
        SimpleTimeZone[] b = zones();
        System.out.println(a[0].hasSameRules(b[0]) + " " + a[0].equals(b[0]) + " " + a[0].hasSameRules(b[1]) + " "
            + a[7].hasSameRules(new SimpleTimeZone(7200000, "Other")) + " " + a[7].equals(new SimpleTimeZone(7200000, "Other")));
        String[] bad = {"month", "dayOfWeek", "savings", "mode", "fieldMonth"};
        for (String e : bad) {
            try {
                Object r;
                if (e.equals("month")) r = new SimpleTimeZone(0, "x", 12, 1, 1, 0, 3, 1, 1, 0);
                else if (e.equals("dayOfWeek")) r = new SimpleTimeZone(0, "x", 1, 1, 8, 0, 3, 1, 1, 0);
                else if (e.equals("savings")) r = new SimpleTimeZone(0, "x", 1, 1, 1, 0, 3, 1, 1, 0, 0);
                else if (e.equals("mode")) r = new SimpleTimeZone(0, "x", 1, 1, 1, 0, 5, 3, 1, 1, 0, 0, 3600000);
                else r = new SimpleTimeZone(0, "x").getOffset(1, 2024, 13, 1, 1, 0);
                System.out.println(e + " gave " + r);
            } catch (IllegalArgumentException x) {
                System.out.println(e + " threw IllegalArgumentException");
            }
        }
    }
}
