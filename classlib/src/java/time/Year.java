package java.time;

/** A year in the ISO calendar. */
public final class Year implements Comparable<Year>, java.io.Serializable {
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
