package java.time;

import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;

/** An amount of years, months and days. */
public final class Period implements TemporalAmount, java.io.Serializable {
    private static final long serialVersionUID = -3587258372562876L;

    public static final Period ZERO = new Period(0, 0, 0);

    private final int years;
    private final int months;
    private final int days;

    private Period(int years, int months, int days) {
        this.years = years;
        this.months = months;
        this.days = days;
    }

    public static Period of(int years, int months, int days) {
        return (years | months | days) == 0 ? ZERO : new Period(years, months, days);
    }

    public static Period ofYears(int years) {
        return of(years, 0, 0);
    }

    public static Period ofMonths(int months) {
        return of(0, months, 0);
    }

    public static Period ofWeeks(int weeks) {
        return of(0, 0, Math.multiplyExact(weeks, 7));
    }

    public static Period ofDays(int days) {
        return of(0, 0, days);
    }

    public static Period between(LocalDate startDateInclusive, LocalDate endDateExclusive) {
        return startDateInclusive.until(endDateExclusive);
    }

    public static Period parse(CharSequence text) {
        String s = text.toString();
        String u = s.toUpperCase();
        int i = 0;
        boolean negate = false;
        if (i < u.length() && (u.charAt(i) == '-' || u.charAt(i) == '+')) {
            negate = u.charAt(i) == '-';
            i++;
        }
        if (i >= u.length() || u.charAt(i) != 'P') {
            throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Period", s, 0);
        }
        i++;
        int y = 0, m = 0, w = 0, d = 0;
        int stage = 0;
        boolean any = false;
        while (i < u.length()) {
            int start = i;
            if (u.charAt(i) == '-' || u.charAt(i) == '+') {
                i++;
            }
            while (i < u.length() && Character.isDigit(u.charAt(i))) {
                i++;
            }
            if (i == start || i >= u.length()) {
                throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Period", s, 0);
            }
            int value;
            try {
                value = Integer.parseInt(u.substring(start, i));
            } catch (NumberFormatException e) {
                throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Period", s, 0, e);
            }
            int unit = "YMWD".indexOf(u.charAt(i++));
            if (unit < stage) {
                throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Period", s, 0);
            }
            stage = unit + 1;
            switch (unit) {
            case 0: y = value; break;
            case 1: m = value; break;
            case 2: w = value; break;
            default: d = value; break;
            }
            any = true;
        }
        if (!any) {
            throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Period", s, 0);
        }
        Period p = of(y, m, Math.addExact(d, Math.multiplyExact(w, 7)));
        return negate ? p.negated() : p;
    }

    public int getYears() {
        return years;
    }

    public int getMonths() {
        return months;
    }

    public int getDays() {
        return days;
    }

    public boolean isZero() {
        return this == ZERO;
    }

    public boolean isNegative() {
        return years < 0 || months < 0 || days < 0;
    }

    public Period withYears(int v) {
        return of(v, months, days);
    }

    public Period withMonths(int v) {
        return of(years, v, days);
    }

    public Period withDays(int v) {
        return of(years, months, v);
    }

    public Period plusYears(long v) {
        return of(Math.toIntExact(Math.addExact(years, v)), months, days);
    }

    public Period plusMonths(long v) {
        return of(years, Math.toIntExact(Math.addExact(months, v)), days);
    }

    public Period plusDays(long v) {
        return of(years, months, Math.toIntExact(Math.addExact(days, v)));
    }

    public Period plus(Period p) {
        return of(Math.addExact(years, p.years), Math.addExact(months, p.months), Math.addExact(days, p.days));
    }

    public Period minus(Period p) {
        return of(Math.subtractExact(years, p.years), Math.subtractExact(months, p.months),
            Math.subtractExact(days, p.days));
    }

    public Period multipliedBy(int scalar) {
        return of(Math.multiplyExact(years, scalar), Math.multiplyExact(months, scalar), Math.multiplyExact(days, scalar));
    }

    public Period negated() {
        return multipliedBy(-1);
    }

    public Period normalized() {
        long totalMonths = toTotalMonths();
        long splitYears = totalMonths / 12;
        int splitMonths = (int) (totalMonths % 12);
        if (splitYears == years && splitMonths == months) {
            return this;
        }
        return of(Math.toIntExact(splitYears), splitMonths, days);
    }

    public long toTotalMonths() {
        return years * 12L + months;
    }

    public Temporal addTo(Temporal temporal) {
        long total = toTotalMonths();
        if (total != 0) {
            temporal = temporal.plus(total, ChronoUnit.MONTHS);
        }
        if (days != 0) {
            temporal = temporal.plus(days, ChronoUnit.DAYS);
        }
        return temporal;
    }

    public Temporal subtractFrom(Temporal temporal) {
        long total = toTotalMonths();
        if (total != 0) {
            temporal = temporal.minus(total, ChronoUnit.MONTHS);
        }
        if (days != 0) {
            temporal = temporal.minus(days, ChronoUnit.DAYS);
        }
        return temporal;
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof Period)) {
            return false;
        }
        Period o = (Period) obj;
        return years == o.years && months == o.months && days == o.days;
    }

    public int hashCode() {
        return years + Integer.rotateLeft(months, 8) + Integer.rotateLeft(days, 16);
    }

    public String toString() {
        if (this == ZERO) {
            return "P0D";
        }
        StringBuilder buf = new StringBuilder();
        buf.append('P');
        if (years != 0) {
            buf.append(years).append('Y');
        }
        if (months != 0) {
            buf.append(months).append('M');
        }
        if (days != 0) {
            buf.append(days).append('D');
        }
        return buf.toString();
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.PERIOD_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
