package java.time;

import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;

/** An amount of time in seconds and nanoseconds. */
public final class Duration implements TemporalAmount, Comparable<Duration>, java.io.Serializable {
    private static final long serialVersionUID = 3078945930695997490L;

    public static final Duration ZERO = new Duration(0, 0);

    private final long seconds;
    private final int nanos;

    private Duration(long seconds, int nanos) {
        this.seconds = seconds;
        this.nanos = nanos;
    }

    private static Duration create(long seconds, int nanos) {
        return (seconds | nanos) == 0 ? ZERO : new Duration(seconds, nanos);
    }

    public static Duration ofDays(long days) {
        return create(Math.multiplyExact(days, 86400L), 0);
    }

    public static Duration ofHours(long hours) {
        return create(Math.multiplyExact(hours, 3600L), 0);
    }

    public static Duration ofMinutes(long minutes) {
        return create(Math.multiplyExact(minutes, 60L), 0);
    }

    public static Duration ofSeconds(long seconds) {
        return create(seconds, 0);
    }

    public static Duration ofSeconds(long seconds, long nanoAdjustment) {
        long secs = Math.addExact(seconds, Math.floorDiv(nanoAdjustment, 1000000000L));
        int nos = (int) Math.floorMod(nanoAdjustment, 1000000000L);
        return create(secs, nos);
    }

    public static Duration ofMillis(long millis) {
        return create(Math.floorDiv(millis, 1000L), (int) Math.floorMod(millis, 1000L) * 1000000);
    }

    public static Duration ofNanos(long nanos) {
        return create(Math.floorDiv(nanos, 1000000000L), (int) Math.floorMod(nanos, 1000000000L));
    }

    public static Duration of(long amount, TemporalUnit unit) {
        return ZERO.plus(amount, unit);
    }

    public static Duration between(Temporal startInclusive, Temporal endExclusive) {
        long nanos;
        try {
            nanos = startInclusive.until(endExclusive, ChronoUnit.NANOS);
            return ofNanos(nanos);
        } catch (ArithmeticException e) {
            long secs = startInclusive.until(endExclusive, ChronoUnit.SECONDS);
            return ofSeconds(secs);
        }
    }

    public long getSeconds() {
        return seconds;
    }

    public int getNano() {
        return nanos;
    }

    public boolean isZero() {
        return (seconds | nanos) == 0;
    }

    public boolean isNegative() {
        return seconds < 0;
    }

    public Duration plus(Duration duration) {
        return plus(duration.seconds, duration.nanos);
    }

    public Duration plus(long amountToAdd, TemporalUnit unit) {
        if (unit == ChronoUnit.DAYS) {
            return plus(Math.multiplyExact(amountToAdd, 86400L), 0);
        }
        if (unit.isDurationEstimated()) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unit must not have an estimated duration");
        }
        if (amountToAdd == 0) {
            return this;
        }
        if (unit instanceof ChronoUnit) {
            switch ((ChronoUnit) unit) {
            case NANOS:
                return plusNanos(amountToAdd);
            case MICROS:
                return plusSeconds((amountToAdd / (1000000L * 1000)) * 1000).plusNanos((amountToAdd % (1000000L * 1000)) * 1000);
            case MILLIS:
                return plusMillis(amountToAdd);
            case SECONDS:
                return plusSeconds(amountToAdd);
            default:
                return plusSeconds(Math.multiplyExact(unit.getDuration().seconds, amountToAdd));
            }
        }
        Duration d = unit.getDuration();
        return plus(Math.multiplyExact(d.seconds, amountToAdd), 0).plusNanos(d.nanos * amountToAdd);
    }

    public Duration plusDays(long daysToAdd) {
        return plus(Math.multiplyExact(daysToAdd, 86400L), 0);
    }

    public Duration plusHours(long hoursToAdd) {
        return plus(Math.multiplyExact(hoursToAdd, 3600L), 0);
    }

    public Duration plusMinutes(long minutesToAdd) {
        return plus(Math.multiplyExact(minutesToAdd, 60L), 0);
    }

    public Duration plusSeconds(long secondsToAdd) {
        return plus(secondsToAdd, 0);
    }

    public Duration plusMillis(long millisToAdd) {
        return plus(millisToAdd / 1000, (millisToAdd % 1000) * 1000000);
    }

    public Duration plusNanos(long nanosToAdd) {
        return plus(0, nanosToAdd);
    }

    private Duration plus(long secondsToAdd, long nanosToAdd) {
        if ((secondsToAdd | nanosToAdd) == 0) {
            return this;
        }
        long epochSec = Math.addExact(seconds, secondsToAdd);
        epochSec = Math.addExact(epochSec, nanosToAdd / 1000000000L);
        nanosToAdd = nanosToAdd % 1000000000L;
        long nanoAdjustment = nanos + nanosToAdd;
        return ofSeconds(epochSec, nanoAdjustment);
    }

    public Duration minus(Duration duration) {
        long secsToSubtract = duration.seconds;
        int nanosToSubtract = duration.nanos;
        if (secsToSubtract == Long.MIN_VALUE) {
            return plus(Long.MAX_VALUE, -nanosToSubtract).plus(1, 0);
        }
        return plus(-secsToSubtract, -nanosToSubtract);
    }

    public Duration minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public Duration minusDays(long v) {
        return plusDays(-v);
    }

    public Duration minusHours(long v) {
        return plusHours(-v);
    }

    public Duration minusMinutes(long v) {
        return plusMinutes(-v);
    }

    public Duration minusSeconds(long v) {
        return plusSeconds(-v);
    }

    public Duration minusMillis(long v) {
        return plusMillis(-v);
    }

    public Duration minusNanos(long v) {
        return plusNanos(-v);
    }

    public Duration multipliedBy(long multiplicand) {
        if (multiplicand == 0) {
            return ZERO;
        }
        if (multiplicand == 1) {
            return this;
        }
        java.math.BigInteger total = java.math.BigInteger.valueOf(seconds).multiply(java.math.BigInteger.valueOf(1000000000L))
            .add(java.math.BigInteger.valueOf(nanos)).multiply(java.math.BigInteger.valueOf(multiplicand));
        return fromNanos(total);
    }

    public Duration dividedBy(long divisor) {
        if (divisor == 0) {
            throw new ArithmeticException("Cannot divide by zero");
        }
        if (divisor == 1) {
            return this;
        }
        java.math.BigInteger total = java.math.BigInteger.valueOf(seconds).multiply(java.math.BigInteger.valueOf(1000000000L))
            .add(java.math.BigInteger.valueOf(nanos));
        return fromNanos(total.divide(java.math.BigInteger.valueOf(divisor)));
    }

    private static Duration fromNanos(java.math.BigInteger total) {
        java.math.BigInteger[] qr = total.divideAndRemainder(java.math.BigInteger.valueOf(1000000000L));
        long secs = qr[0].longValueExact();
        long n = qr[1].longValue();
        return ofSeconds(secs, n);
    }

    public Duration negated() {
        return multipliedBy(-1);
    }

    public Duration abs() {
        return isNegative() ? negated() : this;
    }

    public Temporal addTo(Temporal temporal) {
        if (seconds != 0) {
            temporal = temporal.plus(seconds, ChronoUnit.SECONDS);
        }
        if (nanos != 0) {
            temporal = temporal.plus(nanos, ChronoUnit.NANOS);
        }
        return temporal;
    }

    public Temporal subtractFrom(Temporal temporal) {
        if (seconds != 0) {
            temporal = temporal.minus(seconds, ChronoUnit.SECONDS);
        }
        if (nanos != 0) {
            temporal = temporal.minus(nanos, ChronoUnit.NANOS);
        }
        return temporal;
    }

    public long toDays() {
        return seconds / 86400;
    }

    public long toHours() {
        return seconds / 3600;
    }

    public long toMinutes() {
        return seconds / 60;
    }

    public long toSeconds() {
        return seconds;
    }

    public long toMillis() {
        long tempSeconds = seconds;
        long tempNanos = nanos;
        if (tempSeconds < 0) {
            tempSeconds = tempSeconds + 1;
            tempNanos = tempNanos - 1000000000L;
        }
        long millis = Math.multiplyExact(tempSeconds, 1000);
        return Math.addExact(millis, tempNanos / 1000000);
    }

    public long toNanos() {
        long tempSeconds = seconds;
        long tempNanos = nanos;
        if (tempSeconds < 0) {
            tempSeconds = tempSeconds + 1;
            tempNanos = tempNanos - 1000000000L;
        }
        long totalNanos = Math.multiplyExact(tempSeconds, 1000000000L);
        return Math.addExact(totalNanos, tempNanos);
    }

    public long toDaysPart() {
        return seconds / 86400;
    }

    public int toHoursPart() {
        return (int) (toHours() % 24);
    }

    public int toMinutesPart() {
        return (int) (toMinutes() % 60);
    }

    public int toSecondsPart() {
        return (int) (seconds % 60);
    }

    public int toMillisPart() {
        return nanos / 1000000;
    }

    public int toNanosPart() {
        return nanos;
    }

    public int compareTo(Duration other) {
        int cmp = Long.compare(seconds, other.seconds);
        return cmp != 0 ? cmp : nanos - other.nanos;
    }

    public boolean equals(Object other) {
        return other instanceof Duration && ((Duration) other).seconds == seconds && ((Duration) other).nanos == nanos;
    }

    public int hashCode() {
        return ((int) (seconds ^ (seconds >>> 32))) + (51 * nanos);
    }

    public String toString() {
        if (this == ZERO) {
            return "PT0S";
        }
        long effectiveTotalSecs = seconds;
        if (seconds < 0 && nanos > 0) {
            effectiveTotalSecs++;
        }
        long hours = effectiveTotalSecs / 3600;
        int minutes = (int) ((effectiveTotalSecs % 3600) / 60);
        int secs = (int) (effectiveTotalSecs % 60);
        StringBuilder buf = new StringBuilder(24);
        buf.append("PT");
        if (hours != 0) {
            buf.append(hours).append('H');
        }
        if (minutes != 0) {
            buf.append(minutes).append('M');
        }
        if (secs == 0 && nanos == 0 && buf.length() > 2) {
            return buf.toString();
        }
        if (seconds < 0 && nanos > 0) {
            if (secs == 0) {
                buf.append("-0");
            } else {
                buf.append(secs);
            }
        } else {
            buf.append(secs);
        }
        if (nanos > 0) {
            int pos = buf.length();
            if (seconds < 0) {
                buf.append(2 * 1000000000L - nanos);
            } else {
                buf.append(nanos + 1000000000L);
            }
            while (buf.charAt(buf.length() - 1) == '0') {
                buf.setLength(buf.length() - 1);
            }
            buf.setCharAt(pos, '.');
        }
        buf.append('S');
        return buf.toString();
    }

    public static Duration parse(CharSequence text) {
        String s = text.toString();
        String upper = s.toUpperCase();
        int i = 0;
        boolean negate = false;
        if (i < upper.length() && (upper.charAt(i) == '-' || upper.charAt(i) == '+')) {
            negate = upper.charAt(i) == '-';
            i++;
        }
        if (!upper.startsWith("P", i)) {
            throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Duration", s, 0);
        }
        i++;
        Duration total = ZERO;
        boolean inTime = false;
        boolean any = false;
        while (i < upper.length()) {
            if (upper.charAt(i) == 'T') {
                inTime = true;
                i++;
                continue;
            }
            int start = i;
            if (upper.charAt(i) == '-' || upper.charAt(i) == '+') {
                i++;
            }
            while (i < upper.length() && (Character.isDigit(upper.charAt(i)) || upper.charAt(i) == '.' || upper.charAt(i) == ',')) {
                i++;
            }
            if (i == start || i >= upper.length()) {
                throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Duration", s, 0);
            }
            String number = upper.substring(start, i).replace(',', '.');
            char unit = upper.charAt(i++);
            try {
                if (unit == 'D' && !inTime) {
                    total = total.plusDays(Long.parseLong(number));
                } else if (unit == 'H' && inTime) {
                    total = total.plusHours(Long.parseLong(number));
                } else if (unit == 'M' && inTime) {
                    total = total.plusMinutes(Long.parseLong(number));
                } else if (unit == 'S' && inTime) {
                    int dot = number.indexOf('.');
                    if (dot < 0) {
                        total = total.plusSeconds(Long.parseLong(number));
                    } else {
                        String whole = number.substring(0, dot);
                        String frac = (number.substring(dot + 1) + "000000000").substring(0, 9);
                        long secs = whole.length() == 0 || whole.equals("-") || whole.equals("+") ? 0 : Long.parseLong(whole);
                        long n = Long.parseLong(frac);
                        boolean neg = number.startsWith("-");
                        total = total.plus(ofSeconds(secs, neg ? -n : n));
                    }
                } else {
                    throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Duration", s, 0);
                }
            } catch (NumberFormatException e) {
                throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Duration", s, 0, e);
            }
            any = true;
        }
        if (!any) {
            throw new java.time.format.DateTimeParseException("Text cannot be parsed to a Duration", s, 0);
        }
        return negate ? total.negated() : total;
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.DURATION_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
