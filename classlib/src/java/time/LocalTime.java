package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.time.format.DateTimeFormatter;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;

/** A time of day without date or zone, to the nanosecond. */
public final class LocalTime implements Temporal, Comparable<LocalTime>, java.io.Serializable {
    private static final long serialVersionUID = 6414437269572265201L;

    public static final LocalTime MIN = new LocalTime(0, 0, 0, 0);
    public static final LocalTime MAX = new LocalTime(23, 59, 59, 999999999);
    public static final LocalTime MIDNIGHT = MIN;
    public static final LocalTime NOON = new LocalTime(12, 0, 0, 0);

    static final long NANOS_PER_SECOND = 1000000000L;
    static final long NANOS_PER_DAY = 86400L * NANOS_PER_SECOND;

    private final byte hour;
    private final byte minute;
    private final byte second;
    private final int nano;

    private LocalTime(int hour, int minute, int second, int nano) {
        this.hour = (byte) hour;
        this.minute = (byte) minute;
        this.second = (byte) second;
        this.nano = nano;
    }

    public static LocalTime now() {
        return now(Clock.systemDefaultZone());
    }

    public static LocalTime now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static LocalTime now(Clock clock) {
        Instant now = clock.instant();
        int offset = clock.getZone().offsetAt(now).getTotalSeconds();
        long secsOfDay = Math.floorMod(now.getEpochSecond() + offset, 86400L);
        return ofNanoOfDay(secsOfDay * NANOS_PER_SECOND + now.getNano());
    }

    public static LocalTime of(int hour, int minute) {
        return of(hour, minute, 0, 0);
    }

    public static LocalTime of(int hour, int minute, int second) {
        return of(hour, minute, second, 0);
    }

    public static LocalTime of(int hour, int minute, int second, int nanoOfSecond) {
        LocalDate.check("HourOfDay", hour, 0, 23);
        LocalDate.check("MinuteOfHour", minute, 0, 59);
        LocalDate.check("SecondOfMinute", second, 0, 59);
        LocalDate.check("NanoOfSecond", nanoOfSecond, 0, 999999999);
        return new LocalTime(hour, minute, second, nanoOfSecond);
    }

    public static LocalTime ofSecondOfDay(long secondOfDay) {
        LocalDate.check("SecondOfDay", secondOfDay, 0, 86399);
        return new LocalTime((int) (secondOfDay / 3600), (int) (secondOfDay / 60 % 60), (int) (secondOfDay % 60), 0);
    }

    public static LocalTime ofNanoOfDay(long nanoOfDay) {
        LocalDate.check("NanoOfDay", nanoOfDay, 0, NANOS_PER_DAY - 1);
        long secs = nanoOfDay / NANOS_PER_SECOND;
        return new LocalTime((int) (secs / 3600), (int) (secs / 60 % 60), (int) (secs % 60),
            (int) (nanoOfDay % NANOS_PER_SECOND));
    }

    public static LocalTime parse(CharSequence text) {
        return parse(text, DateTimeFormatter.ISO_LOCAL_TIME);
    }

    public static LocalTime parse(CharSequence text, DateTimeFormatter formatter) {
        return formatter.parseLocalTime(text);
    }

    public int getHour() {
        return hour;
    }

    public int getMinute() {
        return minute;
    }

    public int getSecond() {
        return second;
    }

    public int getNano() {
        return nano;
    }

    public int toSecondOfDay() {
        return hour * 3600 + minute * 60 + second;
    }

    public long toNanoOfDay() {
        return toSecondOfDay() * NANOS_PER_SECOND + nano;
    }

    public LocalTime withHour(int hour) {
        return of(hour, minute, second, nano);
    }

    public LocalTime withMinute(int minute) {
        return of(hour, minute, second, nano);
    }

    public LocalTime withSecond(int second) {
        return of(hour, minute, second, nano);
    }

    public LocalTime withNano(int nanoOfSecond) {
        return of(hour, minute, second, nanoOfSecond);
    }

    public LocalTime truncatedTo(TemporalUnit unit) {
        if (unit == ChronoUnit.NANOS) {
            return this;
        }
        long dur = unit.getDuration().getSeconds() * NANOS_PER_SECOND + unit.getDuration().getNano();
        if (dur > NANOS_PER_DAY || NANOS_PER_DAY % dur != 0) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unit must divide into a standard day without remainder");
        }
        long nod = toNanoOfDay();
        return ofNanoOfDay((nod / dur) * dur);
    }

    public LocalTime plus(TemporalAmount amountToAdd) {
        return (LocalTime) amountToAdd.addTo(this);
    }

    public LocalTime plus(long amountToAdd, TemporalUnit unit) {
        if (!(unit instanceof ChronoUnit)) {
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
        switch ((ChronoUnit) unit) {
        case NANOS:
            return plusNanos(amountToAdd);
        case MICROS:
            return plusNanos((amountToAdd % 86400000000L) * 1000);
        case MILLIS:
            return plusNanos((amountToAdd % 86400000L) * 1000000);
        case SECONDS:
            return plusSeconds(amountToAdd);
        case MINUTES:
            return plusMinutes(amountToAdd);
        case HOURS:
            return plusHours(amountToAdd);
        case HALF_DAYS:
            return plusHours((amountToAdd % 2) * 12);
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    public LocalTime plusHours(long hoursToAdd) {
        return plusSeconds((hoursToAdd % 24) * 3600);
    }

    public LocalTime plusMinutes(long minutesToAdd) {
        return plusSeconds((minutesToAdd % 1440) * 60);
    }

    public LocalTime plusSeconds(long secondstoAdd) {
        if (secondstoAdd == 0) {
            return this;
        }
        int sofd = toSecondOfDay();
        int newSofd = (int) ((secondstoAdd % 86400 + sofd + 86400) % 86400);
        if (sofd == newSofd) {
            return this;
        }
        return new LocalTime(newSofd / 3600, newSofd / 60 % 60, newSofd % 60, nano);
    }

    public LocalTime plusNanos(long nanosToAdd) {
        if (nanosToAdd == 0) {
            return this;
        }
        long nofd = toNanoOfDay();
        long newNofd = ((nanosToAdd % NANOS_PER_DAY) + nofd + NANOS_PER_DAY) % NANOS_PER_DAY;
        return nofd == newNofd ? this : ofNanoOfDay(newNofd);
    }

    public LocalTime minus(TemporalAmount amountToSubtract) {
        return (LocalTime) amountToSubtract.subtractFrom(this);
    }

    public LocalTime minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public LocalTime minusHours(long v) {
        return plusHours(-(v % 24));
    }

    public LocalTime minusMinutes(long v) {
        return plusMinutes(-(v % 1440));
    }

    public LocalTime minusSeconds(long v) {
        return plusSeconds(-(v % 86400));
    }

    public LocalTime minusNanos(long v) {
        return plusNanos(-(v % NANOS_PER_DAY));
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        LocalTime end;
        if (endExclusive instanceof LocalTime) {
            end = (LocalTime) endExclusive;
        } else if (endExclusive instanceof LocalDateTime) {
            end = ((LocalDateTime) endExclusive).toLocalTime();
        } else {
            throw new DateTimeException("Unable to obtain LocalTime from TemporalAccessor: " + endExclusive);
        }
        long nanosUntil = end.toNanoOfDay() - toNanoOfDay();
        if (!(unit instanceof ChronoUnit)) {
            return unit.between(this, end);
        }
        switch ((ChronoUnit) unit) {
        case NANOS:
            return nanosUntil;
        case MICROS:
            return nanosUntil / 1000;
        case MILLIS:
            return nanosUntil / 1000000;
        case SECONDS:
            return nanosUntil / NANOS_PER_SECOND;
        case MINUTES:
            return nanosUntil / (60 * NANOS_PER_SECOND);
        case HOURS:
            return nanosUntil / (3600 * NANOS_PER_SECOND);
        case HALF_DAYS:
            return nanosUntil / (12 * 3600 * NANOS_PER_SECOND);
        default:
            throw new java.time.temporal.UnsupportedTemporalTypeException("Unsupported unit: " + unit);
        }
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased();
        }
        return field != null && field.isSupportedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return get0(field);
        }
        return Temporal.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (!(field instanceof ChronoField)) {
            return field.getFrom(this);
        }
        if (field == ChronoField.NANO_OF_DAY) {
            return toNanoOfDay();
        }
        if (field == ChronoField.MICRO_OF_DAY) {
            return toNanoOfDay() / 1000;
        }
        return get0(field);
    }

    private int get0(java.time.temporal.TemporalField field) {
        switch ((ChronoField) field) {
        case NANO_OF_SECOND:
            return nano;
        case NANO_OF_DAY:
        case MICRO_OF_DAY:
            throw new UnsupportedTemporalTypeException("Invalid field '" + field
                + "' for get() method, use getLong() instead");
        case MICRO_OF_SECOND:
            return nano / 1000;
        case MILLI_OF_SECOND:
            return nano / 1000000;
        case MILLI_OF_DAY:
            return (int) (toNanoOfDay() / 1000000);
        case SECOND_OF_MINUTE:
            return second;
        case SECOND_OF_DAY:
            return toSecondOfDay();
        case MINUTE_OF_HOUR:
            return minute;
        case MINUTE_OF_DAY:
            return hour * 60 + minute;
        case HOUR_OF_AMPM:
            return hour % 12;
        case CLOCK_HOUR_OF_AMPM:
            return hour % 12 == 0 ? 12 : hour % 12;
        case HOUR_OF_DAY:
            return hour;
        case CLOCK_HOUR_OF_DAY:
            return hour == 0 ? 24 : hour;
        case AMPM_OF_DAY:
            return hour / 12;
        default:
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
    }

    /** This time with one field set; the fields of the whole day move the time as a whole. */
    public LocalTime with(java.time.temporal.TemporalField field, long newValue) {
        if (!(field instanceof ChronoField)) {
            return field.adjustInto(this, newValue);
        }
        ChronoField f = (ChronoField) field;
        if (!f.isTimeBased()) {
            throw new UnsupportedTemporalTypeException("Unsupported field: " + field);
        }
        f.checkValidValue(newValue);
        switch (f) {
        case NANO_OF_SECOND:
            return withNano((int) newValue);
        case NANO_OF_DAY:
            return ofNanoOfDay(newValue);
        case MICRO_OF_SECOND:
            return withNano((int) newValue * 1000);
        case MICRO_OF_DAY:
            return ofNanoOfDay(newValue * 1000);
        case MILLI_OF_SECOND:
            return withNano((int) newValue * 1000000);
        case MILLI_OF_DAY:
            return ofNanoOfDay(newValue * 1000000);
        case SECOND_OF_MINUTE:
            return withSecond((int) newValue);
        case SECOND_OF_DAY:
            return plusSeconds(newValue - toSecondOfDay());
        case MINUTE_OF_HOUR:
            return withMinute((int) newValue);
        case MINUTE_OF_DAY:
            return plusMinutes(newValue - (hour * 60 + minute));
        case HOUR_OF_AMPM:
            return plusHours(newValue - hour % 12);
        case CLOCK_HOUR_OF_AMPM:
            return plusHours((newValue == 12 ? 0 : newValue) - hour % 12);
        case HOUR_OF_DAY:
            return withHour((int) newValue);
        case CLOCK_HOUR_OF_DAY:
            return withHour((int) (newValue == 24 ? 0 : newValue));
        default: // AMPM_OF_DAY
            return plusHours((newValue - hour / 12) * 12);
        }
    }

    public LocalDateTime atDate(LocalDate date) {
        return LocalDateTime.of(date, this);
    }

    public String format(DateTimeFormatter formatter) {
        return formatter.format(this);
    }

    public int compareTo(LocalTime other) {
        return Long.compare(toNanoOfDay(), other.toNanoOfDay());
    }

    public boolean isAfter(LocalTime other) {
        return compareTo(other) > 0;
    }

    public boolean isBefore(LocalTime other) {
        return compareTo(other) < 0;
    }

    public boolean equals(Object obj) {
        return obj instanceof LocalTime && compareTo((LocalTime) obj) == 0;
    }

    public int hashCode() {
        long nod = toNanoOfDay();
        return (int) (nod ^ (nod >>> 32));
    }

    public String toString() {
        StringBuilder buf = new StringBuilder(18);
        buf.append(hour < 10 ? "0" : "").append(hour).append(minute < 10 ? ":0" : ":").append(minute);
        if (second > 0 || nano > 0) {
            buf.append(second < 10 ? ":0" : ":").append(second);
            if (nano > 0) {
                appendFraction(buf, nano);
            }
        }
        return buf.toString();
    }

    static void appendFraction(StringBuilder buf, int nano) {
        if (nano % 1000000 == 0) {
            buf.append(Integer.toString((nano / 1000000) + 1000).substring(1));
        } else if (nano % 1000 == 0) {
            buf.append(Integer.toString((nano / 1000) + 1000000).substring(1));
        } else {
            buf.append(Integer.toString(nano + 1000000000).substring(1));
        }
        buf.insert(buf.length() - (nano % 1000000 == 0 ? 3 : nano % 1000 == 0 ? 6 : 9), '.');
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.LOCAL_TIME_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
