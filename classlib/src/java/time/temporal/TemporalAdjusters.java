package java.time.temporal;

import java.time.DayOfWeek;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.OffsetDateTime;
import java.time.ZonedDateTime;
import java.util.function.UnaryOperator;

/**
 * The common date adjusters. Each moves the date of a LocalDate,
 * LocalDateTime, OffsetDateTime or ZonedDateTime and keeps its time (and
 * zone or offset).
 */
public final class TemporalAdjusters {

    private TemporalAdjusters() {
    }

    public static TemporalAdjuster ofDateAdjuster(UnaryOperator<LocalDate> dateBasedAdjuster) {
        if (dateBasedAdjuster == null) {
            throw new NullPointerException("dateBasedAdjuster");
        }
        return temporal -> withDate(temporal, dateBasedAdjuster.apply(dateOf(temporal)));
    }

    private static LocalDate dateOf(Temporal temporal) {
        if (temporal instanceof LocalDate) {
            return (LocalDate) temporal;
        }
        if (temporal instanceof LocalDateTime) {
            return ((LocalDateTime) temporal).toLocalDate();
        }
        if (temporal instanceof ZonedDateTime) {
            return ((ZonedDateTime) temporal).toLocalDate();
        }
        if (temporal instanceof OffsetDateTime) {
            return ((OffsetDateTime) temporal).toLocalDate();
        }
        throw new UnsupportedTemporalTypeException("Unsupported field: EpochDay");
    }

    private static Temporal withDate(Temporal temporal, LocalDate date) {
        if (temporal instanceof LocalDate) {
            return date;
        }
        if (temporal instanceof LocalDateTime) {
            return ((LocalDateTime) temporal).with(date);
        }
        if (temporal instanceof ZonedDateTime) {
            return ((ZonedDateTime) temporal).with(date);
        }
        if (temporal instanceof OffsetDateTime) {
            return ((OffsetDateTime) temporal).with(date);
        }
        throw new UnsupportedTemporalTypeException("Unsupported field: EpochDay");
    }

    public static TemporalAdjuster firstDayOfMonth() {
        return ofDateAdjuster(d -> d.withDayOfMonth(1));
    }

    public static TemporalAdjuster lastDayOfMonth() {
        return ofDateAdjuster(d -> d.withDayOfMonth(d.lengthOfMonth()));
    }

    public static TemporalAdjuster firstDayOfNextMonth() {
        return ofDateAdjuster(d -> d.withDayOfMonth(1).plusMonths(1));
    }

    public static TemporalAdjuster firstDayOfYear() {
        return ofDateAdjuster(d -> d.withDayOfYear(1));
    }

    public static TemporalAdjuster lastDayOfYear() {
        return ofDateAdjuster(d -> d.withDayOfYear(d.lengthOfYear()));
    }

    public static TemporalAdjuster firstDayOfNextYear() {
        return ofDateAdjuster(d -> d.withDayOfYear(1).plusYears(1));
    }

    public static TemporalAdjuster firstInMonth(DayOfWeek dayOfWeek) {
        return dayOfWeekInMonth(1, dayOfWeek);
    }

    public static TemporalAdjuster lastInMonth(DayOfWeek dayOfWeek) {
        return dayOfWeekInMonth(-1, dayOfWeek);
    }

    /**
     * The ordinal's day of the week in the month: 1 the first, -1 the last,
     * 0 the last of the month before; past the month's end it goes on into
     * the next.
     */
    public static TemporalAdjuster dayOfWeekInMonth(int ordinal, DayOfWeek dayOfWeek) {
        int dow = dayOfWeek.getValue();
        if (ordinal >= 0) {
            return ofDateAdjuster(d -> {
                LocalDate first = d.withDayOfMonth(1);
                int diff = Math.floorMod(dow - first.getDayOfWeek().getValue(), 7);
                return first.plusDays(diff + (ordinal - 1) * 7L);
            });
        }
        return ofDateAdjuster(d -> {
            LocalDate last = d.withDayOfMonth(d.lengthOfMonth());
            int diff = Math.floorMod(last.getDayOfWeek().getValue() - dow, 7);
            return last.minusDays(diff - (ordinal + 1) * 7L);
        });
    }

    public static TemporalAdjuster next(DayOfWeek dayOfWeek) {
        int dow = dayOfWeek.getValue();
        return ofDateAdjuster(d -> {
            int diff = Math.floorMod(dow - d.getDayOfWeek().getValue(), 7);
            return d.plusDays(diff == 0 ? 7 : diff);
        });
    }

    public static TemporalAdjuster nextOrSame(DayOfWeek dayOfWeek) {
        int dow = dayOfWeek.getValue();
        return ofDateAdjuster(d -> d.plusDays(Math.floorMod(dow - d.getDayOfWeek().getValue(), 7)));
    }

    public static TemporalAdjuster previous(DayOfWeek dayOfWeek) {
        int dow = dayOfWeek.getValue();
        return ofDateAdjuster(d -> {
            int diff = Math.floorMod(d.getDayOfWeek().getValue() - dow, 7);
            return d.minusDays(diff == 0 ? 7 : diff);
        });
    }

    public static TemporalAdjuster previousOrSame(DayOfWeek dayOfWeek) {
        int dow = dayOfWeek.getValue();
        return ofDateAdjuster(d -> d.minusDays(Math.floorMod(d.getDayOfWeek().getValue() - dow, 7)));
    }
}
