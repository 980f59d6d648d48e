package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;

/** An instant on the time line in seconds and nanoseconds since 1970-01-01T00:00Z. */
public final class Instant implements Temporal, Comparable<Instant>, java.io.Serializable {
    private static final long serialVersionUID = -665713676816604388L;

    public static final Instant EPOCH = new Instant(0, 0);
    public static final Instant MIN = new Instant(-31557014167219200L, 0);
    public static final Instant MAX = new Instant(31556889864403199L, 999999999);

    private final long seconds;
    private final int nanos;

    private Instant(long epochSecond, int nanos) {
        this.seconds = epochSecond;
        this.nanos = nanos;
    }

    private static Instant create(long seconds, int nanoOfSecond) {
        if ((seconds | nanoOfSecond) == 0) {
            return EPOCH;
        }
        if (seconds < MIN.seconds || seconds > MAX.seconds) {
            throw new DateTimeException("Instant exceeds minimum or maximum instant");
        }
        return new Instant(seconds, nanoOfSecond);
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field == ChronoField.INSTANT_SECONDS || field == ChronoField.NANO_OF_SECOND
                || field == ChronoField.MICRO_OF_SECOND || field == ChronoField.MILLI_OF_SECOND;
        }
        return field != null && field.isSupportedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            switch ((ChronoField) field) {
            case NANO_OF_SECOND:
                return nanos;
            case MICRO_OF_SECOND:
                return nanos / 1000;
            case MILLI_OF_SECOND:
                return nanos / 1000000;
            default:
                throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
            }
        }
        return range(field).checkValidIntValue(field.getFrom(this), field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (field == ChronoField.INSTANT_SECONDS) {
            return seconds;
        }
        if (field instanceof ChronoField) {
            return get(field);
        }
        return field.getFrom(this);
    }

    public Instant with(java.time.temporal.TemporalField field, long newValue) {
        if (!(field instanceof ChronoField)) {
            return field.adjustInto(this, newValue);
        }
        ChronoField f = (ChronoField) field;
        if (!isSupported(f)) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        f.checkValidValue(newValue);
        switch (f) {
        case MILLI_OF_SECOND:
            return create(seconds, (int) newValue * 1000000);
        case MICRO_OF_SECOND:
            return create(seconds, (int) newValue * 1000);
        case NANO_OF_SECOND:
            return create(seconds, (int) newValue);
        default: // INSTANT_SECONDS
            return create(newValue, nanos);
        }
    }

    public static Instant now() {
        return Clock.systemUTC().instant();
    }

    public static Instant now(Clock clock) {
        return clock.instant();
    }

    public static Instant ofEpochSecond(long epochSecond) {
        return create(epochSecond, 0);
    }

    public static Instant ofEpochSecond(long epochSecond, long nanoAdjustment) {
        long secs = Math.addExact(epochSecond, Math.floorDiv(nanoAdjustment, 1000000000L));
        int nos = (int) Math.floorMod(nanoAdjustment, 1000000000L);
        return create(secs, nos);
    }

    public static Instant ofEpochMilli(long epochMilli) {
        return create(Math.floorDiv(epochMilli, 1000L), (int) Math.floorMod(epochMilli, 1000L) * 1000000);
    }

    public static Instant parse(CharSequence text) {
        return java.time.format.DateTimeFormatter.ISO_INSTANT.parseInstant(text);
    }

    public long getEpochSecond() {
        return seconds;
    }

    public int getNano() {
        return nanos;
    }

    public Instant plus(TemporalAmount amountToAdd) {
        return (Instant) amountToAdd.addTo(this);
    }

    public Instant plus(long amountToAdd, TemporalUnit unit) {
        if (!(unit instanceof ChronoUnit)) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
        switch ((ChronoUnit) unit) {
        case NANOS:
            return plusNanos(amountToAdd);
        case MICROS:
            return plus(amountToAdd / 1000000, (amountToAdd % 1000000) * 1000);
        case MILLIS:
            return plusMillis(amountToAdd);
        case SECONDS:
            return plusSeconds(amountToAdd);
        case MINUTES:
            return plusSeconds(Math.multiplyExact(amountToAdd, 60L));
        case HOURS:
            return plusSeconds(Math.multiplyExact(amountToAdd, 3600L));
        case HALF_DAYS:
            return plusSeconds(Math.multiplyExact(amountToAdd, 43200L));
        case DAYS:
            return plusSeconds(Math.multiplyExact(amountToAdd, 86400L));
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    public Instant plusSeconds(long secondsToAdd) {
        return plus(secondsToAdd, 0);
    }

    public Instant plusMillis(long millisToAdd) {
        return plus(millisToAdd / 1000, (millisToAdd % 1000) * 1000000);
    }

    public Instant plusNanos(long nanosToAdd) {
        return plus(0, nanosToAdd);
    }

    private Instant plus(long secondsToAdd, long nanosToAdd) {
        if ((secondsToAdd | nanosToAdd) == 0) {
            return this;
        }
        long epochSec = Math.addExact(seconds, secondsToAdd);
        epochSec = Math.addExact(epochSec, nanosToAdd / 1000000000L);
        nanosToAdd = nanosToAdd % 1000000000L;
        return ofEpochSecond(epochSec, nanos + nanosToAdd);
    }

    public Instant minus(TemporalAmount amountToSubtract) {
        return (Instant) amountToSubtract.subtractFrom(this);
    }

    public Instant minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public Instant minusSeconds(long v) {
        return plusSeconds(-v);
    }

    public Instant minusMillis(long v) {
        return plusMillis(-v);
    }

    public Instant minusNanos(long v) {
        return plusNanos(-v);
    }

    public Instant truncatedTo(TemporalUnit unit) {
        if (unit == ChronoUnit.NANOS) {
            return this;
        }
        Duration unitDur = unit.getDuration();
        long dur = unitDur.toNanos();
        long nod = Math.floorMod(seconds, 86400L) * 1000000000L + nanos;
        long result = (nod / dur) * dur;
        return plusNanos(result - nod);
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        Instant end;
        if (endExclusive instanceof Instant) {
            end = (Instant) endExclusive;
        } else if (endExclusive instanceof ZonedDateTime) {
            end = ((ZonedDateTime) endExclusive).toInstant();
        } else if (endExclusive instanceof OffsetDateTime) {
            end = ((OffsetDateTime) endExclusive).toInstant();
        } else {
            throw new DateTimeException("Unable to obtain Instant from TemporalAccessor: " + endExclusive);
        }
        switch ((ChronoUnit) unit) {
        case NANOS:
            return nanosUntil(end);
        case MICROS:
            return nanosUntil(end) / 1000;
        case MILLIS:
            return Math.subtractExact(end.toEpochMilli(), toEpochMilli());
        case SECONDS:
            return secondsUntil(end);
        case MINUTES:
            return secondsUntil(end) / 60;
        case HOURS:
            return secondsUntil(end) / 3600;
        case HALF_DAYS:
            return secondsUntil(end) / 43200;
        case DAYS:
            return secondsUntil(end) / 86400;
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    private long nanosUntil(Instant end) {
        long secsDiff = Math.subtractExact(end.seconds, seconds);
        long totalNanos = Math.multiplyExact(secsDiff, 1000000000L);
        return Math.addExact(totalNanos, end.nanos - nanos);
    }

    private long secondsUntil(Instant end) {
        long secsDiff = Math.subtractExact(end.seconds, seconds);
        long nanosDiff = end.nanos - nanos;
        if (secsDiff > 0 && nanosDiff < 0) {
            secsDiff--;
        } else if (secsDiff < 0 && nanosDiff > 0) {
            secsDiff++;
        }
        return secsDiff;
    }

    public ZonedDateTime atZone(ZoneId zone) {
        return ZonedDateTime.ofInstant(this, zone);
    }

    public OffsetDateTime atOffset(ZoneOffset offset) {
        return OffsetDateTime.ofInstant(this, offset);
    }

    public long toEpochMilli() {
        if (seconds < 0 && nanos > 0) {
            long millis = Math.multiplyExact(seconds + 1, 1000);
            long adjustment = nanos / 1000000 - 1000;
            return Math.addExact(millis, adjustment);
        }
        long millis = Math.multiplyExact(seconds, 1000);
        return Math.addExact(millis, nanos / 1000000);
    }

    public int compareTo(Instant otherInstant) {
        int cmp = Long.compare(seconds, otherInstant.seconds);
        return cmp != 0 ? cmp : nanos - otherInstant.nanos;
    }

    public boolean isAfter(Instant otherInstant) {
        return compareTo(otherInstant) > 0;
    }

    public boolean isBefore(Instant otherInstant) {
        return compareTo(otherInstant) < 0;
    }

    public boolean equals(Object other) {
        return other instanceof Instant && ((Instant) other).seconds == seconds && ((Instant) other).nanos == nanos;
    }

    public int hashCode() {
        return ((int) (seconds ^ (seconds >>> 32))) + 51 * nanos;
    }

    public String toString() {
        return java.time.format.DateTimeFormatter.ISO_INSTANT.format(this);
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.INSTANT_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
