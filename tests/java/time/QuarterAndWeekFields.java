import java.time.DateTimeException;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.temporal.ChronoUnit;
import java.time.temporal.IsoFields;
import java.time.temporal.TemporalField;

// Quarter and ISO week-based-year fields on dates around year ends (where
// the week-based year differs from the calendar year), 52- and 53-week
// years, setting them with with(), and their units.
public class QuarterAndWeekFields {
    interface Call {
        Object run();
    }

    static String attempt(Call c) {
        try {
            return String.valueOf(c.run());
        } catch (DateTimeException | ArithmeticException e) {
            return e.getClass().getSimpleName() + ": " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        TemporalField[] fields = {IsoFields.DAY_OF_QUARTER, IsoFields.QUARTER_OF_YEAR,
            IsoFields.WEEK_OF_WEEK_BASED_YEAR, IsoFields.WEEK_BASED_YEAR};
        for (TemporalField f : fields) {
            System.out.println(f + " base=" + f.getBaseUnit() + " rangeUnit=" + f.getRangeUnit() + " ["
                + f.range() + "] date=" + f.isDateBased() + " time=" + f.isTimeBased());
        }
        LocalDate[] dates = {
            LocalDate.of(2020, 12, 31), LocalDate.of(2021, 1, 1), LocalDate.of(2021, 1, 3), LocalDate.of(2021, 1, 4),
            LocalDate.of(2024, 12, 30), LocalDate.of(2026, 1, 1), LocalDate.of(2015, 12, 31),
            LocalDate.of(2016, 1, 3), LocalDate.of(2024, 3, 31), LocalDate.of(2024, 4, 1), LocalDate.of(2023, 3, 31),
            LocalDate.of(2024, 9, 30), LocalDate.of(2024, 12, 31), LocalDate.of(2008, 12, 29),
            LocalDate.of(2009, 12, 31), LocalDate.of(2010, 1, 3), LocalDate.of(0, 1, 1),
        };
        for (LocalDate d : dates) {
            StringBuilder sb = new StringBuilder(d.toString());
            for (TemporalField f : fields) {
                sb.append(' ').append(f).append('=').append(attempt(() -> d.get(f))).append(" [")
                    .append(attempt(() -> d.range(f))).append(']');
            }
            System.out.println(sb);
        }
        Object[][] withs = {
            {LocalDate.of(2024, 5, 31), IsoFields.QUARTER_OF_YEAR, 1L},
            {LocalDate.of(2024, 5, 31), IsoFields.QUARTER_OF_YEAR, 5L},
            {LocalDate.of(2024, 5, 31), IsoFields.DAY_OF_QUARTER, 1L},
            {LocalDate.of(2024, 5, 31), IsoFields.DAY_OF_QUARTER, 91L},
            {LocalDate.of(2023, 2, 1), IsoFields.DAY_OF_QUARTER, 91L},
            {LocalDate.of(2024, 5, 31), IsoFields.WEEK_OF_WEEK_BASED_YEAR, 1L},
            {LocalDate.of(2024, 5, 31), IsoFields.WEEK_OF_WEEK_BASED_YEAR, 53L},
            {LocalDate.of(2020, 12, 31), IsoFields.WEEK_BASED_YEAR, 2021L},
            {LocalDate.of(2020, 12, 31), IsoFields.WEEK_BASED_YEAR, 2026L},
            {LocalDate.of(2024, 5, 31), IsoFields.WEEK_BASED_YEAR, 1000000000L},
        };
        for (Object[] w : withs) {
            LocalDate d = (LocalDate) w[0];
            TemporalField f = (TemporalField) w[1];
            long v = (Long) w[2];
            System.out.println("with " + d + " " + f + "=" + v + " -> " + attempt(() -> d.with(f, v)));
        }
        LocalDateTime ldt = LocalDateTime.of(2021, 1, 2, 10, 30);
        System.out.println("datetime " + ldt.get(IsoFields.WEEK_BASED_YEAR) + " "
            + ldt.get(IsoFields.WEEK_OF_WEEK_BASED_YEAR) + " " + ldt.with(IsoFields.QUARTER_OF_YEAR, 3));
        System.out.println("time " + attempt(() -> LocalTime.NOON.get(IsoFields.QUARTER_OF_YEAR)) + " "
            + LocalTime.NOON.isSupported(IsoFields.WEEK_BASED_YEAR) + " "
            + LocalDate.MIN.isSupported(IsoFields.DAY_OF_QUARTER));

        System.out.println(IsoFields.QUARTER_YEARS + " " + IsoFields.QUARTER_YEARS.getDuration() + " "
            + IsoFields.WEEK_BASED_YEARS + " " + IsoFields.WEEK_BASED_YEARS.getDuration() + " "
            + IsoFields.QUARTER_YEARS.isDurationEstimated());
        LocalDate base = LocalDate.of(2020, 12, 31);
        for (long n : new long[] {1, 3, 5, -2}) {
            System.out.println("plus " + n + " quarters " + base.plus(n, IsoFields.QUARTER_YEARS) + ", "
                + n + " week-based years " + attempt(() -> base.plus(n, IsoFields.WEEK_BASED_YEARS)));
        }
        System.out.println("between " + IsoFields.QUARTER_YEARS.between(base, LocalDate.of(2022, 4, 1)) + " "
            + IsoFields.WEEK_BASED_YEARS.between(base, LocalDate.of(2024, 1, 1)) + " "
            + base.until(LocalDate.of(2019, 1, 1), IsoFields.QUARTER_YEARS) + " "
            + ChronoUnit.MONTHS.between(base, LocalDate.of(2021, 3, 1)));
    }
}
