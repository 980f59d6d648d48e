package java.time.temporal;

import java.time.DayOfWeek;
import java.time.Duration;
import java.time.LocalDate;

/**
 * Quarter-of-year and ISO week-based-year fields and units. An ISO week starts on Monday and week 1 is the
 * week holding the year's first Thursday, so a week-based year has 52 or 53 weeks.
 */
public final class IsoFields {
    public static final TemporalField DAY_OF_QUARTER = Field.DAY_OF_QUARTER;
    public static final TemporalField QUARTER_OF_YEAR = Field.QUARTER_OF_YEAR;
    public static final TemporalField WEEK_OF_WEEK_BASED_YEAR = Field.WEEK_OF_WEEK_BASED_YEAR;
    public static final TemporalField WEEK_BASED_YEAR = Field.WEEK_BASED_YEAR;
    public static final TemporalUnit WEEK_BASED_YEARS = Unit.WEEK_BASED_YEARS;
    public static final TemporalUnit QUARTER_YEARS = Unit.QUARTER_YEARS;

    private IsoFields() {
    }

    // Days before the first day of each quarter, in a common and in a leap year.
    private static final int[] QUARTER_DAYS = {0, 90, 181, 273, 0, 91, 182, 274};

    private enum Field implements TemporalField {
        DAY_OF_QUARTER("DayOfQuarter", ChronoUnit.DAYS, Unit.QUARTER_YEARS, ValueRange.of(1, 90, 92)),
        QUARTER_OF_YEAR("QuarterOfYear", Unit.QUARTER_YEARS, ChronoUnit.YEARS, ValueRange.of(1, 4)),
        WEEK_OF_WEEK_BASED_YEAR("WeekOfWeekBasedYear", ChronoUnit.WEEKS, Unit.WEEK_BASED_YEARS,
            ValueRange.of(1, 52, 53)),
        WEEK_BASED_YEAR("WeekBasedYear", Unit.WEEK_BASED_YEARS, ChronoUnit.FOREVER, ChronoField.YEAR.range());

        private final String name;
        private final TemporalUnit baseUnit;
        private final TemporalUnit rangeUnit;
        private final ValueRange range;

        Field(String name, TemporalUnit baseUnit, TemporalUnit rangeUnit, ValueRange range) {
            this.name = name;
            this.baseUnit = baseUnit;
            this.rangeUnit = rangeUnit;
            this.range = range;
        }

        public TemporalUnit getBaseUnit() {
            return baseUnit;
        }

        public TemporalUnit getRangeUnit() {
            return rangeUnit;
        }

        public ValueRange range() {
            return range;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        public boolean isSupportedBy(TemporalAccessor temporal) {
            switch (this) {
            case DAY_OF_QUARTER:
                return temporal.isSupported(ChronoField.DAY_OF_YEAR) && temporal.isSupported(ChronoField.MONTH_OF_YEAR)
                    && temporal.isSupported(ChronoField.YEAR);
            case QUARTER_OF_YEAR:
                return temporal.isSupported(ChronoField.MONTH_OF_YEAR);
            default:
                return temporal.isSupported(ChronoField.EPOCH_DAY);
            }
        }

        private void requireSupported(TemporalAccessor temporal) {
            if (!isSupportedBy(temporal)) {
                throw new UnsupportedTemporalTypeException("Unsupported field: " + name);
            }
        }

        public ValueRange rangeRefinedBy(TemporalAccessor temporal) {
            requireSupported(temporal);
            switch (this) {
            case DAY_OF_QUARTER:
                long quarter = temporal.getLong(QUARTER_OF_YEAR);
                if (quarter == 1) {
                    return ValueRange.of(1, java.time.Year.isLeap(temporal.getLong(ChronoField.YEAR)) ? 91 : 90);
                }
                return quarter == 2 ? ValueRange.of(1, 91) : ValueRange.of(1, 92);
            case WEEK_OF_WEEK_BASED_YEAR:
                return ValueRange.of(1, weeksIn(weekBasedYear(dateOf(temporal))));
            default:
                return range;
            }
        }

        public long getFrom(TemporalAccessor temporal) {
            requireSupported(temporal);
            switch (this) {
            case DAY_OF_QUARTER:
                int doy = temporal.get(ChronoField.DAY_OF_YEAR);
                int moy = temporal.get(ChronoField.MONTH_OF_YEAR);
                boolean leap = java.time.Year.isLeap(temporal.getLong(ChronoField.YEAR));
                return doy - QUARTER_DAYS[(moy - 1) / 3 + (leap ? 4 : 0)];
            case QUARTER_OF_YEAR:
                return (temporal.getLong(ChronoField.MONTH_OF_YEAR) + 2) / 3;
            case WEEK_OF_WEEK_BASED_YEAR:
                return week(dateOf(temporal));
            default:
                return weekBasedYear(dateOf(temporal));
            }
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R adjustInto(R temporal, long newValue) {
            long current = getFrom(temporal);
            switch (this) {
            case DAY_OF_QUARTER:
                range.checkValidValue(newValue, this);
                return (R) temporal.with(ChronoField.DAY_OF_YEAR,
                    temporal.getLong(ChronoField.DAY_OF_YEAR) + (newValue - current));
            case QUARTER_OF_YEAR:
                range.checkValidValue(newValue, this);
                return (R) temporal.with(ChronoField.MONTH_OF_YEAR,
                    temporal.getLong(ChronoField.MONTH_OF_YEAR) + (newValue - current) * 3);
            case WEEK_OF_WEEK_BASED_YEAR:
                range.checkValidValue(newValue, this);
                return (R) temporal.plus(Math.subtractExact(newValue, current), ChronoUnit.WEEKS);
            default:
                // Same week (the last where the new year has fewer weeks) and day of week in the new year.
                int newYear = range.checkValidIntValue(newValue, this);
                LocalDate date = dateOf(temporal);
                int dow = date.getDayOfWeek().getValue();
                int week = week(date);
                if (week == 53 && weeksIn(newYear) == 52) {
                    week = 52;
                }
                LocalDate resolved = LocalDate.of(newYear, 1, 4);
                resolved = resolved.plusDays(dow - resolved.getDayOfWeek().getValue() + (week - 1) * 7L);
                return (R) temporal.with(ChronoField.EPOCH_DAY, resolved.toEpochDay());
            }
        }

        public String toString() {
            return name;
        }
    }

    private static LocalDate dateOf(TemporalAccessor temporal) {
        return temporal instanceof LocalDate ? (LocalDate) temporal
            : LocalDate.ofEpochDay(temporal.getLong(ChronoField.EPOCH_DAY));
    }

    private static int weeksIn(int weekBasedYear) {
        LocalDate jan1 = LocalDate.of(weekBasedYear, 1, 1);
        DayOfWeek dow = jan1.getDayOfWeek();
        return dow == DayOfWeek.THURSDAY || (dow == DayOfWeek.WEDNESDAY && jan1.isLeapYear()) ? 53 : 52;
    }

    private static int week(LocalDate date) {
        int dow0 = date.getDayOfWeek().ordinal();
        int doy0 = date.getDayOfYear() - 1;
        int doyThu0 = doy0 + (3 - dow0);
        int alignedWeek = doyThu0 / 7;
        int firstThuDoy0 = doyThu0 - alignedWeek * 7;
        int firstMonDoy0 = firstThuDoy0 - 3;
        if (firstMonDoy0 < -3) {
            firstMonDoy0 += 7;
        }
        if (doy0 < firstMonDoy0) {
            return weeksIn(weekBasedYear(date.withDayOfYear(180).minusYears(1)));
        }
        int week = (doy0 - firstMonDoy0) / 7 + 1;
        if (week == 53 && !(firstMonDoy0 == -3 || (firstMonDoy0 == -2 && date.isLeapYear()))) {
            week = 1;
        }
        return week;
    }

    private static int weekBasedYear(LocalDate date) {
        int year = date.getYear();
        int doy = date.getDayOfYear();
        if (doy <= 3) {
            int dow = date.getDayOfWeek().ordinal();
            if (doy - dow < -2) {
                year--;
            }
        } else if (doy >= 363) {
            int dow = date.getDayOfWeek().ordinal();
            doy = doy - 363 - (date.isLeapYear() ? 1 : 0);
            if (doy - dow >= 0) {
                year++;
            }
        }
        return year;
    }

    private enum Unit implements TemporalUnit {
        WEEK_BASED_YEARS("WeekBasedYears", Duration.ofSeconds(31556952L)),
        QUARTER_YEARS("QuarterYears", Duration.ofSeconds(31556952L / 4));

        private final String name;
        private final Duration duration;

        Unit(String name, Duration duration) {
            this.name = name;
            this.duration = duration;
        }

        public Duration getDuration() {
            return duration;
        }

        public boolean isDurationEstimated() {
            return true;
        }

        public boolean isDateBased() {
            return true;
        }

        public boolean isTimeBased() {
            return false;
        }

        @SuppressWarnings("unchecked")
        public <R extends Temporal> R addTo(R temporal, long amount) {
            if (this == WEEK_BASED_YEARS) {
                return (R) temporal.with(WEEK_BASED_YEAR,
                    Math.addExact(temporal.get(WEEK_BASED_YEAR), amount));
            }
            return (R) temporal.plus(amount / 4, ChronoUnit.YEARS).plus((amount % 4) * 3, ChronoUnit.MONTHS);
        }

        public long between(Temporal temporal1Inclusive, Temporal temporal2Exclusive) {
            if (this == WEEK_BASED_YEARS) {
                return Math.subtractExact(temporal2Exclusive.getLong(WEEK_BASED_YEAR),
                    temporal1Inclusive.getLong(WEEK_BASED_YEAR));
            }
            return temporal1Inclusive.until(temporal2Exclusive, ChronoUnit.MONTHS) / 3;
        }

        public String toString() {
            return name;
        }
    }
}
