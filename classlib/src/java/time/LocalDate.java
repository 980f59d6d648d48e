package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.time.format.DateTimeFormatter;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;
import kiv.util.CivilDate;

/** A date without time or zone in the ISO calendar. */
public final class LocalDate implements java.time.chrono.ChronoLocalDate, java.time.temporal.TemporalAdjuster,
        java.io.Serializable {
    private static final long serialVersionUID = 2942565459149668126L;

    public static final LocalDate MIN = new LocalDate(-999999999, 1, 1);
    public static final LocalDate MAX = new LocalDate(999999999, 12, 31);
    public static final LocalDate EPOCH = new LocalDate(1970, 1, 1);

    private final int year;
    private final short month;
    private final short day;

    private LocalDate(int year, int month, int day) {
        this.year = year;
        this.month = (short) month;
        this.day = (short) day;
    }

    public static LocalDate now() {
        return now(Clock.systemDefaultZone());
    }

    public static LocalDate now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static LocalDate now(Clock clock) {
        Instant now = clock.instant();
        int offset = clock.getZone().offsetAt(now).getTotalSeconds();
        return ofEpochDay(Math.floorDiv(now.getEpochSecond() + offset, 86400L));
    }

    public static LocalDate of(int year, Month month, int dayOfMonth) {
        return of(year, month.getValue(), dayOfMonth);
    }

    public static LocalDate of(int year, int month, int dayOfMonth) {
        check("Year", year, -999999999, 999999999);
        check("MonthOfYear", month, 1, 12);
        check("DayOfMonth", dayOfMonth, 1, 31);
        if (dayOfMonth > 28 && dayOfMonth > CivilDate.monthLength(year, month)) {
            if (dayOfMonth == 29) {
                throw new DateTimeException("Invalid date 'February 29' as '" + year + "' is not a leap year");
            }
            throw new DateTimeException("Invalid date '" + Month.of(month).name() + " " + dayOfMonth + "'");
        }
        return new LocalDate(year, month, dayOfMonth);
    }

    static void check(String field, long value, long min, long max) {
        if (value < min || value > max) {
            throw new DateTimeException("Invalid value for " + field + " (valid values " + min + " - " + max + "): "
                + value);
        }
    }

    public static LocalDate ofYearDay(int year, int dayOfYear) {
        check("Year", year, -999999999, 999999999);
        if (dayOfYear < 1 || dayOfYear > 366) {
            throw new DateTimeException("Invalid value for DayOfYear (valid values 1 - 365/366): " + dayOfYear);
        }
        if (dayOfYear == 366 && !CivilDate.isLeap(year)) {
            throw new DateTimeException("Invalid date 'DayOfYear 366' as '" + year + "' is not a leap year");
        }
        return ofEpochDay(CivilDate.toEpochDay(year, 1, 1) + dayOfYear - 1);
    }

    public static LocalDate ofEpochDay(long epochDay) {
        long[] ymd = CivilDate.fromEpochDay(epochDay);
        check("Year", ymd[0], -999999999, 999999999);
        return new LocalDate((int) ymd[0], (int) ymd[1], (int) ymd[2]);
    }

    public static LocalDate parse(CharSequence text) {
        return parse(text, DateTimeFormatter.ISO_LOCAL_DATE);
    }

    public static LocalDate parse(CharSequence text, DateTimeFormatter formatter) {
        return formatter.parseLocalDate(text);
    }

    private static LocalDate resolvePreviousValid(int year, int month, int day) {
        return new LocalDate(year, month, Math.min(day, CivilDate.monthLength(year, month)));
    }

    public int getYear() {
        return year;
    }

    public int getMonthValue() {
        return month;
    }

    public Month getMonth() {
        return Month.of(month);
    }

    public int getDayOfMonth() {
        return day;
    }

    public int getDayOfYear() {
        return (int) (toEpochDay() - CivilDate.toEpochDay(year, 1, 1)) + 1;
    }

    public DayOfWeek getDayOfWeek() {
        return DayOfWeek.of((int) Math.floorMod(toEpochDay() + 3, 7L) + 1);
    }

    public boolean isLeapYear() {
        return CivilDate.isLeap(year);
    }

    public int lengthOfMonth() {
        return CivilDate.monthLength(year, month);
    }

    public int lengthOfYear() {
        return isLeapYear() ? 366 : 365;
    }

    public LocalDate with(java.time.temporal.TemporalAdjuster adjuster) {
        if (adjuster instanceof LocalDate) {
            return (LocalDate) adjuster;
        }
        return (LocalDate) adjuster.adjustInto(this);
    }

    /** This date in place of the date of a date or date-time, keeping its time. */
    public java.time.temporal.Temporal adjustInto(java.time.temporal.Temporal temporal) {
        return java.time.temporal.TemporalAdjusters.ofDateAdjuster(d -> this).adjustInto(temporal);
    }

    public LocalDate withYear(int year) {
        check("Year", year, -999999999, 999999999);
        return resolvePreviousValid(year, month, day);
    }

    public LocalDate withMonth(int month) {
        check("MonthOfYear", month, 1, 12);
        return resolvePreviousValid(year, month, day);
    }

    public LocalDate withDayOfMonth(int dayOfMonth) {
        return of(year, month, dayOfMonth);
    }

    public LocalDate withDayOfYear(int dayOfYear) {
        return ofYearDay(year, dayOfYear);
    }

    public LocalDate plus(TemporalAmount amountToAdd) {
        return (LocalDate) amountToAdd.addTo(this);
    }

    public LocalDate plus(long amountToAdd, TemporalUnit unit) {
        if (!(unit instanceof ChronoUnit)) {
            return unit.addTo(this, amountToAdd);
        }
        switch ((ChronoUnit) unit) {
        case DAYS:
            return plusDays(amountToAdd);
        case WEEKS:
            return plusWeeks(amountToAdd);
        case MONTHS:
            return plusMonths(amountToAdd);
        case YEARS:
            return plusYears(amountToAdd);
        case DECADES:
            return plusYears(Math.multiplyExact(amountToAdd, 10L));
        case CENTURIES:
            return plusYears(Math.multiplyExact(amountToAdd, 100L));
        case MILLENNIA:
            return plusYears(Math.multiplyExact(amountToAdd, 1000L));
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    public LocalDate plusYears(long yearsToAdd) {
        if (yearsToAdd == 0) {
            return this;
        }
        long newYear = year + yearsToAdd;
        check("Year", newYear, -999999999, 999999999);
        return resolvePreviousValid((int) newYear, month, day);
    }

    public LocalDate plusMonths(long monthsToAdd) {
        if (monthsToAdd == 0) {
            return this;
        }
        long monthCount = year * 12L + (month - 1);
        long calcMonths = monthCount + monthsToAdd;
        long newYear = Math.floorDiv(calcMonths, 12L);
        check("Year", newYear, -999999999, 999999999);
        int newMonth = (int) Math.floorMod(calcMonths, 12L) + 1;
        return resolvePreviousValid((int) newYear, newMonth, day);
    }

    public LocalDate plusWeeks(long weeksToAdd) {
        return plusDays(Math.multiplyExact(weeksToAdd, 7L));
    }

    public LocalDate plusDays(long daysToAdd) {
        if (daysToAdd == 0) {
            return this;
        }
        return ofEpochDay(Math.addExact(toEpochDay(), daysToAdd));
    }

    public LocalDate minus(TemporalAmount amountToSubtract) {
        return (LocalDate) amountToSubtract.subtractFrom(this);
    }

    public LocalDate minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public LocalDate minusYears(long v) {
        return v == Long.MIN_VALUE ? plusYears(Long.MAX_VALUE).plusYears(1) : plusYears(-v);
    }

    public LocalDate minusMonths(long v) {
        return v == Long.MIN_VALUE ? plusMonths(Long.MAX_VALUE).plusMonths(1) : plusMonths(-v);
    }

    public LocalDate minusWeeks(long v) {
        return v == Long.MIN_VALUE ? plusWeeks(Long.MAX_VALUE).plusWeeks(1) : plusWeeks(-v);
    }

    public LocalDate minusDays(long v) {
        return v == Long.MIN_VALUE ? plusDays(Long.MAX_VALUE).plusDays(1) : plusDays(-v);
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        LocalDate end = from(endExclusive);
        if (!(unit instanceof ChronoUnit)) {
            return unit.between(this, end);
        }
        switch ((ChronoUnit) unit) {
        case DAYS:
            return end.toEpochDay() - toEpochDay();
        case WEEKS:
            return (end.toEpochDay() - toEpochDay()) / 7;
        case MONTHS:
            return monthsUntil(end);
        case YEARS:
            return monthsUntil(end) / 12;
        case DECADES:
            return monthsUntil(end) / 120;
        case CENTURIES:
            return monthsUntil(end) / 1200;
        case MILLENNIA:
            return monthsUntil(end) / 12000;
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    private static LocalDate from(Temporal t) {
        if (t instanceof LocalDate) {
            return (LocalDate) t;
        }
        if (t instanceof LocalDateTime) {
            return ((LocalDateTime) t).toLocalDate();
        }
        if (t instanceof ZonedDateTime) {
            return ((ZonedDateTime) t).toLocalDate();
        }
        if (t instanceof OffsetDateTime) {
            return ((OffsetDateTime) t).toLocalDate();
        }
        throw new DateTimeException("Unable to obtain LocalDate from TemporalAccessor: " + t);
    }

    private long prolepticMonth() {
        return year * 12L + month - 1;
    }

    private long monthsUntil(LocalDate end) {
        long packed1 = prolepticMonth() * 32L + getDayOfMonth();
        long packed2 = end.prolepticMonth() * 32L + end.getDayOfMonth();
        return (packed2 - packed1) / 32;
    }

    public Period until(java.time.chrono.ChronoLocalDate endDate) {
        LocalDate end = (LocalDate) endDate;
        long totalMonths = end.prolepticMonth() - prolepticMonth();
        int days = end.day - day;
        if (totalMonths > 0 && days < 0) {
            totalMonths--;
            LocalDate calcDate = plusMonths(totalMonths);
            days = (int) (end.toEpochDay() - calcDate.toEpochDay());
        } else if (totalMonths < 0 && days > 0) {
            totalMonths++;
            days -= end.lengthOfMonth();
        }
        long years = totalMonths / 12;
        int months = (int) (totalMonths % 12);
        return Period.of(Math.toIntExact(years), months, days);
    }

    public LocalDateTime atTime(int hour, int minute) {
        return LocalDateTime.of(this, LocalTime.of(hour, minute));
    }

    public LocalDateTime atTime(int hour, int minute, int second) {
        return LocalDateTime.of(this, LocalTime.of(hour, minute, second));
    }

    public LocalDateTime atTime(LocalTime time) {
        return LocalDateTime.of(this, time);
    }

    public LocalDateTime atStartOfDay() {
        return LocalDateTime.of(this, LocalTime.MIDNIGHT);
    }

    public ZonedDateTime atStartOfDay(ZoneId zone) {
        return ZonedDateTime.of(atStartOfDay(), zone);
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isDateBased();
        }
        return field != null && field.isSupportedBy(this);
    }

    public ValueRange range(java.time.temporal.TemporalField field) {
        if (!(field instanceof ChronoField)) {
            return field.rangeRefinedBy(this);
        }
        if (!field.isDateBased()) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        switch ((ChronoField) field) {
        case DAY_OF_MONTH:
            return ValueRange.of(1, lengthOfMonth());
        case DAY_OF_YEAR:
            return ValueRange.of(1, lengthOfYear());
        case ALIGNED_WEEK_OF_MONTH:
            return ValueRange.of(1, month == 2 && !isLeapYear() ? 4 : 5);
        case YEAR_OF_ERA:
            return ValueRange.of(1, year <= 0 ? Year.MAX_VALUE + 1 : Year.MAX_VALUE);
        default:
            return field.range();
        }
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return get0(field);
        }
        return java.time.chrono.ChronoLocalDate.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (!(field instanceof ChronoField)) {
            return field.getFrom(this);
        }
        if (field == ChronoField.EPOCH_DAY) {
            return toEpochDay();
        }
        if (field == ChronoField.PROLEPTIC_MONTH) {
            return prolepticMonth();
        }
        return get0(field);
    }

    private int get0(java.time.temporal.TemporalField field) {
        switch ((ChronoField) field) {
        case DAY_OF_WEEK:
            return getDayOfWeek().getValue();
        case ALIGNED_DAY_OF_WEEK_IN_MONTH:
            return (day - 1) % 7 + 1;
        case ALIGNED_DAY_OF_WEEK_IN_YEAR:
            return (getDayOfYear() - 1) % 7 + 1;
        case DAY_OF_MONTH:
            return day;
        case DAY_OF_YEAR:
            return getDayOfYear();
        case EPOCH_DAY:
        case PROLEPTIC_MONTH:
            throw new UnsupportedTemporalTypeException("Invalid field '" + field
                + "' for get() method, use getLong() instead");
        case ALIGNED_WEEK_OF_MONTH:
            return (day - 1) / 7 + 1;
        case ALIGNED_WEEK_OF_YEAR:
            return (getDayOfYear() - 1) / 7 + 1;
        case MONTH_OF_YEAR:
            return month;
        case YEAR_OF_ERA:
            return year >= 1 ? year : 1 - year;
        case YEAR:
            return year;
        case ERA:
            return year >= 1 ? 1 : 0;
        default:
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
    }

    /** This date with one field set; day-of-month falls back to the month's last day where needed. */
    public LocalDate with(java.time.temporal.TemporalField field, long newValue) {
        if (!(field instanceof ChronoField)) {
            return field.adjustInto(this, newValue);
        }
        ChronoField f = (ChronoField) field;
        if (!f.isDateBased()) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        f.checkValidValue(newValue);
        switch (f) {
        case DAY_OF_WEEK:
            return plusDays(newValue - getDayOfWeek().getValue());
        case ALIGNED_DAY_OF_WEEK_IN_MONTH:
        case ALIGNED_DAY_OF_WEEK_IN_YEAR:
            return plusDays(newValue - getLong(f));
        case DAY_OF_MONTH:
            return withDayOfMonth((int) newValue);
        case DAY_OF_YEAR:
            return withDayOfYear((int) newValue);
        case EPOCH_DAY:
            return ofEpochDay(newValue);
        case ALIGNED_WEEK_OF_MONTH:
        case ALIGNED_WEEK_OF_YEAR:
            return plusWeeks(newValue - getLong(f));
        case MONTH_OF_YEAR:
            return withMonth((int) newValue);
        case PROLEPTIC_MONTH:
            return plusMonths(newValue - prolepticMonth());
        case YEAR_OF_ERA:
            return withYear((int) (year >= 1 ? newValue : 1 - newValue));
        case YEAR:
            return withYear((int) newValue);
        default: // ERA
            return getLong(ChronoField.ERA) == newValue ? this : withYear(1 - year);
        }
    }

    public long toEpochDay() {
        return CivilDate.toEpochDay(year, month, day);
    }

    public String format(DateTimeFormatter formatter) {
        return formatter.format(this);
    }

    public int compareTo(java.time.chrono.ChronoLocalDate o) {
        LocalDate other = (LocalDate) o;
        int cmp = year - other.year;
        if (cmp == 0) {
            cmp = month - other.month;
            if (cmp == 0) {
                cmp = day - other.day;
            }
        }
        return cmp;
    }

    public boolean isAfter(java.time.chrono.ChronoLocalDate other) {
        return compareTo(other) > 0;
    }

    public boolean isBefore(java.time.chrono.ChronoLocalDate other) {
        return compareTo(other) < 0;
    }

    public boolean isEqual(java.time.chrono.ChronoLocalDate other) {
        return compareTo(other) == 0;
    }

    public boolean equals(Object obj) {
        return obj instanceof LocalDate && compareTo((LocalDate) obj) == 0;
    }

    public int hashCode() {
        return (year & 0xFFFFF800) ^ ((year << 11) + (month << 6) + day);
    }

    public String toString() {
        StringBuilder buf = new StringBuilder(10);
        int absYear = Math.abs(year);
        if (absYear < 1000) {
            if (year < 0) {
                buf.append(year - 10000).deleteCharAt(1);
            } else {
                buf.append(year + 10000).deleteCharAt(0);
            }
        } else {
            if (year > 9999) {
                buf.append('+');
            }
            buf.append(year);
        }
        return buf.append(month < 10 ? "-0" : "-").append(month).append(day < 10 ? "-0" : "-").append(day).toString();
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.LOCAL_DATE_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
