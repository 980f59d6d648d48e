package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;

/** A year in the ISO calendar. */
public final class Year implements java.time.temporal.TemporalAccessor, Comparable<Year>, java.io.Serializable {
    private static final long serialVersionUID = -23038383694477807L;

    public static final int MIN_VALUE = -999999999;
    public static final int MAX_VALUE = 999999999;

    private final int year;

    private Year(int year) {
        this.year = year;
    }

    public static Year now() {
        return of(LocalDate.now().getYear());
    }

    public static Year of(int isoYear) {
        LocalDate.check("Year", isoYear, MIN_VALUE, MAX_VALUE);
        return new Year(isoYear);
    }

    public static boolean isLeap(long year) {
        return kiv.util.CivilDate.isLeap(year);
    }

    public int getValue() {
        return year;
    }

    public boolean isLeap() {
        return isLeap(year);
    }

    public int length() {
        return isLeap() ? 366 : 365;
    }

    public Year plusYears(long yearsToAdd) {
        return yearsToAdd == 0 ? this : of(Math.toIntExact(year + yearsToAdd));
    }

    public Year minusYears(long yearsToSubtract) {
        return plusYears(-yearsToSubtract);
    }

    public LocalDate atDay(int dayOfYear) {
        return LocalDate.ofYearDay(year, dayOfYear);
    }

    public LocalDate atMonthDay(Month month, int day) {
        return LocalDate.of(year, month, day);
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field == ChronoField.YEAR || field == ChronoField.YEAR_OF_ERA || field == ChronoField.ERA;
        }
        return field != null && field.isSupportedBy(this);
    }

    public ValueRange range(java.time.temporal.TemporalField field) {
        if (field == ChronoField.YEAR_OF_ERA) {
            return ValueRange.of(1, year <= 0 ? MAX_VALUE + 1 : MAX_VALUE);
        }
        return java.time.temporal.TemporalAccessor.super.range(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (!(field instanceof ChronoField)) {
            return field.getFrom(this);
        }
        switch ((ChronoField) field) {
        case YEAR_OF_ERA:
            return year < 1 ? 1 - year : year;
        case YEAR:
            return year;
        case ERA:
            return year < 1 ? 0 : 1;
        default:
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
    }

    /** This year with the year, year-of-era or era set. */
    public Year with(java.time.temporal.TemporalField field, long newValue) {
        if (!(field instanceof ChronoField)) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        ChronoField f = (ChronoField) field;
        if (!isSupported(f)) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        f.checkValidValue(newValue);
        switch (f) {
        case YEAR_OF_ERA:
            return of((int) (year < 1 ? 1 - newValue : newValue));
        case YEAR:
            return of((int) newValue);
        default: // ERA
            return getLong(ChronoField.ERA) == newValue ? this : of(1 - year);
        }
    }

    public boolean isAfter(Year other) {
        return year > other.year;
    }

    public boolean isBefore(Year other) {
        return year < other.year;
    }

    public int compareTo(Year other) {
        return year - other.year;
    }

    public boolean equals(Object obj) {
        return obj instanceof Year && ((Year) obj).year == year;
    }

    public int hashCode() {
        return year;
    }

    public String toString() {
        return Integer.toString(year);
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.YEAR_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
