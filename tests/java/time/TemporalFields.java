import java.time.DateTimeException;
import java.time.DayOfWeek;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.Month;
import java.time.OffsetDateTime;
import java.time.Year;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.time.temporal.ChronoField;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAccessor;
import java.time.temporal.ValueRange;

// Field access on the date and time types: every field against every type
// (supported, range, get, getLong), setting fields with with(), and the
// exceptions for unsupported fields and values out of range.
public class TemporalFields {
    interface Call {
        Object run();
    }

    static String attempt(Call c) {
        try {
            return String.valueOf(c.run());
        } catch (DateTimeException | ArithmeticException | IllegalArgumentException e) {
            return e.getClass().getSimpleName() + ": " + e.getMessage();
        }
    }

    public static void main(String[] args) {
        for (ChronoField f : ChronoField.values()) {
            System.out.println(f.name() + " " + f + " base=" + f.getBaseUnit() + " range=" + f.getRangeUnit()
                + " [" + f.range() + "] date=" + f.isDateBased() + " time=" + f.isTimeBased()
                + " int=" + f.range().isIntValue() + " fixed=" + f.range().isFixed());
        }
        long[] checks = {0, 1, 59, 60, 366, -1L, Integer.MAX_VALUE + 1L};
        for (ChronoField f : new ChronoField[] {ChronoField.SECOND_OF_MINUTE, ChronoField.DAY_OF_YEAR,
                ChronoField.EPOCH_DAY, ChronoField.INSTANT_SECONDS}) {
            for (long v : checks) {
                System.out.println("check " + f + " " + v + ": " + attempt(() -> f.checkValidValue(v)) + " / "
                    + attempt(() -> f.checkValidIntValue(v)));
            }
        }

        ValueRange r = ValueRange.of(1, 28, 31);
        System.out.println("range " + r + " min=" + r.getMinimum() + " lmin=" + r.getLargestMinimum() + " smax="
            + r.getSmallestMaximum() + " max=" + r.getMaximum() + " valid(30)=" + r.isValidValue(30)
            + " valid(32)=" + r.isValidValue(32) + " eq=" + r.equals(ValueRange.of(1, 28, 31))
            + " " + ValueRange.of(0, 1, 5, 7) + " " + attempt(() -> r.checkValidValue(0, null)));
        System.out.println("bad ranges " + attempt(() -> ValueRange.of(5, 1)) + " | "
            + attempt(() -> ValueRange.of(5, 4, 9)) + " | " + attempt(() -> ValueRange.of(1, 0, 5, 9)));

        ZoneId berlin = ZoneId.of("Europe/Berlin");
        TemporalAccessor[] values = {
            LocalDate.of(2024, 2, 29), LocalDate.of(-5, 11, 3), LocalDate.of(2023, 2, 14),
            LocalTime.of(0, 7, 9, 123456789), LocalTime.of(12, 0), LocalTime.of(23, 59, 59),
            LocalDateTime.of(2021, 12, 31, 13, 45, 30, 5000),
            ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin),
            OffsetDateTime.of(2020, 6, 15, 8, 0, 0, 1000000, ZoneOffset.ofHoursMinutes(-3, -30)),
            Instant.ofEpochSecond(1700000000L, 987654321), DayOfWeek.SUNDAY, Month.FEBRUARY, Year.of(-3),
            Year.of(2024),
        };
        for (TemporalAccessor t : values) {
            System.out.println("== " + t.getClass().getSimpleName() + " " + t);
            for (ChronoField f : ChronoField.values()) {
                System.out.println("  " + f + " " + t.isSupported(f) + " range=" + attempt(() -> t.range(f))
                    + " get=" + attempt(() -> t.get(f)) + " long=" + attempt(() -> t.getLong(f)));
            }
        }

        // with(field, value): a few fields per type, valid, boundary and out-of-range values.
        Object[][] withs = {
            {LocalDate.of(2024, 1, 31), ChronoField.MONTH_OF_YEAR, 2L},
            {LocalDate.of(2024, 1, 31), ChronoField.DAY_OF_MONTH, 32L},
            {LocalDate.of(2023, 2, 10), ChronoField.DAY_OF_MONTH, 29L},
            {LocalDate.of(2024, 5, 15), ChronoField.DAY_OF_WEEK, 1L},
            {LocalDate.of(2024, 5, 15), ChronoField.DAY_OF_WEEK, 7L},
            {LocalDate.of(2024, 5, 15), ChronoField.DAY_OF_WEEK, 8L},
            {LocalDate.of(2024, 5, 15), ChronoField.DAY_OF_YEAR, 366L},
            {LocalDate.of(2023, 5, 15), ChronoField.DAY_OF_YEAR, 366L},
            {LocalDate.of(2024, 5, 15), ChronoField.ALIGNED_WEEK_OF_MONTH, 1L},
            {LocalDate.of(2024, 5, 15), ChronoField.ALIGNED_DAY_OF_WEEK_IN_YEAR, 3L},
            {LocalDate.of(2024, 5, 15), ChronoField.ALIGNED_WEEK_OF_YEAR, 53L},
            {LocalDate.of(2024, 5, 15), ChronoField.EPOCH_DAY, 0L},
            {LocalDate.of(2024, 5, 15), ChronoField.PROLEPTIC_MONTH, 0L},
            {LocalDate.of(2024, 2, 29), ChronoField.YEAR, 2023L},
            {LocalDate.of(2024, 5, 15), ChronoField.YEAR_OF_ERA, 10L},
            {LocalDate.of(-4, 5, 15), ChronoField.YEAR_OF_ERA, 10L},
            {LocalDate.of(2024, 5, 15), ChronoField.ERA, 0L},
            {LocalDate.of(2024, 5, 15), ChronoField.ERA, 2L},
            {LocalDate.of(2024, 5, 15), ChronoField.HOUR_OF_DAY, 3L},
            {LocalTime.of(10, 30), ChronoField.HOUR_OF_DAY, 24L},
            {LocalTime.of(10, 30), ChronoField.CLOCK_HOUR_OF_DAY, 24L},
            {LocalTime.of(15, 30), ChronoField.CLOCK_HOUR_OF_AMPM, 12L},
            {LocalTime.of(15, 30), ChronoField.HOUR_OF_AMPM, 4L},
            {LocalTime.of(15, 30), ChronoField.AMPM_OF_DAY, 0L},
            {LocalTime.of(15, 30), ChronoField.MINUTE_OF_DAY, 1439L},
            {LocalTime.of(15, 30), ChronoField.SECOND_OF_DAY, 86400L},
            {LocalTime.of(15, 30, 1, 5), ChronoField.MILLI_OF_SECOND, 250L},
            {LocalTime.of(15, 30, 1, 5), ChronoField.MICRO_OF_DAY, 1L},
            {LocalTime.of(15, 30), ChronoField.DAY_OF_MONTH, 1L},
            {LocalDateTime.of(2024, 3, 31, 22, 15), ChronoField.MONTH_OF_YEAR, 4L},
            {LocalDateTime.of(2024, 3, 31, 22, 15), ChronoField.NANO_OF_DAY, 1L},
            {LocalDateTime.of(2024, 3, 31, 22, 15), ChronoField.INSTANT_SECONDS, 1L},
            {ZonedDateTime.of(2024, 3, 30, 2, 30, 0, 0, berlin), ChronoField.DAY_OF_MONTH, 31L},
            {ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin), ChronoField.OFFSET_SECONDS, 3600L},
            {ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin), ChronoField.OFFSET_SECONDS, 7200L},
            {ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin), ChronoField.OFFSET_SECONDS, 18000L},
            {ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin), ChronoField.INSTANT_SECONDS, 0L},
            {ZonedDateTime.of(2024, 10, 27, 2, 30, 0, 0, berlin), ChronoField.HOUR_OF_DAY, 12L},
            {OffsetDateTime.of(2020, 6, 15, 8, 0, 0, 0, ZoneOffset.UTC), ChronoField.OFFSET_SECONDS, -3600L},
            {OffsetDateTime.of(2020, 6, 15, 8, 0, 0, 0, ZoneOffset.UTC), ChronoField.OFFSET_SECONDS, 65000L},
            {OffsetDateTime.of(2020, 6, 15, 8, 0, 0, 0, ZoneOffset.UTC), ChronoField.INSTANT_SECONDS, 86400L},
            {OffsetDateTime.of(2020, 6, 15, 8, 0, 0, 0, ZoneOffset.UTC), ChronoField.YEAR, 1000000000L},
            {Instant.ofEpochSecond(100, 5), ChronoField.MILLI_OF_SECOND, 7L},
            {Instant.ofEpochSecond(100, 5), ChronoField.MICRO_OF_SECOND, 1000000L},
            {Instant.ofEpochSecond(100, 5), ChronoField.INSTANT_SECONDS, -1L},
            {Instant.ofEpochSecond(100, 5), ChronoField.HOUR_OF_DAY, 1L},
            {Instant.ofEpochSecond(100, 5), ChronoField.INSTANT_SECONDS, Long.MAX_VALUE},
        };
        for (Object[] w : withs) {
            Temporal t = (Temporal) w[0];
            ChronoField f = (ChronoField) w[1];
            long v = (Long) w[2];
            System.out.println("with " + t + " " + f + "=" + v + " -> " + attempt(() -> t.with(f, v)));
        }
        Year y = Year.of(2024);
        System.out.println("year with " + attempt(() -> y.with(ChronoField.YEAR_OF_ERA, 5)) + " "
            + attempt(() -> y.with(ChronoField.ERA, 0)) + " " + attempt(() -> Year.of(-3).with(ChronoField.YEAR_OF_ERA, 5))
            + " " + attempt(() -> y.with(ChronoField.MONTH_OF_YEAR, 5)));
    }
}
