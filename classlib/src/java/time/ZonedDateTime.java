package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.time.format.DateTimeFormatter;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;

/** A date-time with a zone and the offset in force. */
public final class ZonedDateTime implements java.time.chrono.ChronoZonedDateTime<LocalDate>, java.io.Serializable {
    private static final long serialVersionUID = -6260982410461394882L;

    private final LocalDateTime dateTime;
    private final ZoneOffset offset;
    private final ZoneId zone;

    private ZonedDateTime(LocalDateTime dateTime, ZoneOffset offset, ZoneId zone) {
        this.dateTime = dateTime;
        this.offset = offset;
        this.zone = zone;
    }

    public static ZonedDateTime now() {
        return now(Clock.systemDefaultZone());
    }

    public static ZonedDateTime now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static ZonedDateTime now(Clock clock) {
        return ofInstant(clock.instant(), clock.getZone());
    }

    public static ZonedDateTime of(LocalDate date, LocalTime time, ZoneId zone) {
        return of(LocalDateTime.of(date, time), zone);
    }

    public static ZonedDateTime of(int year, int month, int dayOfMonth, int hour, int minute, int second,
                                   int nanoOfSecond, ZoneId zone) {
        return of(LocalDateTime.of(year, month, dayOfMonth, hour, minute, second, nanoOfSecond), zone);
    }

    /** The local date-time in the zone; a time in a gap moves forward by the gap's length. */
    public static ZonedDateTime of(LocalDateTime localDateTime, ZoneId zone) {
        ZoneOffset offset = zone.offsetFor(localDateTime);
        // The offset chosen for a time in a gap is the one before it: the instant then shows later.
        Instant instant = localDateTime.toInstant(offset);
        ZoneOffset actual = zone.offsetAt(instant);
        if (!actual.equals(offset)) {
            return ofInstant(instant, zone);
        }
        return new ZonedDateTime(localDateTime, offset, zone);
    }

    public static ZonedDateTime ofInstant(Instant instant, ZoneId zone) {
        ZoneOffset offset = zone.offsetAt(instant);
        return new ZonedDateTime(LocalDateTime.ofEpochSecond(instant.getEpochSecond(), instant.getNano(), offset),
            offset, zone);
    }

    public static ZonedDateTime ofInstant(LocalDateTime localDateTime, ZoneOffset offset, ZoneId zone) {
        return ofInstant(localDateTime.toInstant(offset), zone);
    }

    public static ZonedDateTime parse(CharSequence text) {
        return DateTimeFormatter.ISO_ZONED_DATE_TIME.parseZonedDateTime(text);
    }

    public static ZonedDateTime parse(CharSequence text, DateTimeFormatter formatter) {
        return formatter.parseZonedDateTime(text);
    }

    public ZoneOffset getOffset() {
        return offset;
    }

    public ZoneId getZone() {
        return zone;
    }

    public ZonedDateTime withZoneSameInstant(ZoneId zone) {
        return zone.equals(this.zone) ? this : ofInstant(toInstant(), zone);
    }

    public ZonedDateTime withZoneSameLocal(ZoneId zone) {
        return zone.equals(this.zone) ? this : of(dateTime, zone);
    }

    public LocalDateTime toLocalDateTime() {
        return dateTime;
    }

    public LocalDate toLocalDate() {
        return dateTime.toLocalDate();
    }

    public LocalTime toLocalTime() {
        return dateTime.toLocalTime();
    }

    public OffsetDateTime toOffsetDateTime() {
        return OffsetDateTime.of(dateTime, offset);
    }

    public int getYear() {
        return dateTime.getYear();
    }

    public int getMonthValue() {
        return dateTime.getMonthValue();
    }

    public Month getMonth() {
        return dateTime.getMonth();
    }

    public int getDayOfMonth() {
        return dateTime.getDayOfMonth();
    }

    public int getDayOfYear() {
        return dateTime.getDayOfYear();
    }

    public DayOfWeek getDayOfWeek() {
        return dateTime.getDayOfWeek();
    }

    public int getHour() {
        return dateTime.getHour();
    }

    public int getMinute() {
        return dateTime.getMinute();
    }

    public int getSecond() {
        return dateTime.getSecond();
    }

    public int getNano() {
        return dateTime.getNano();
    }

    /** A new date keeps the time of day and, where it is still valid, the offset. */
    public ZonedDateTime with(java.time.temporal.TemporalAdjuster adjuster) {
        if (adjuster instanceof LocalDate) {
            return resolveLocal(LocalDateTime.of((LocalDate) adjuster, dateTime.toLocalTime()));
        }
        return (ZonedDateTime) adjuster.adjustInto(this);
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        return field instanceof ChronoField || (field != null && field.isSupportedBy(this));
    }

    public ValueRange range(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            if (field == ChronoField.INSTANT_SECONDS || field == ChronoField.OFFSET_SECONDS) {
                return field.range();
            }
            return dateTime.range(field);
        }
        return field.rangeRefinedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field == ChronoField.INSTANT_SECONDS) {
            throw new UnsupportedTemporalTypeException("Invalid field 'InstantSeconds' for get() method,"
                + " use getLong() instead");
        }
        if (field == ChronoField.OFFSET_SECONDS) {
            return getOffset().getTotalSeconds();
        }
        if (field instanceof ChronoField) {
            return dateTime.get(field);
        }
        return java.time.chrono.ChronoZonedDateTime.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (field == ChronoField.INSTANT_SECONDS) {
            return toEpochSecond();
        }
        if (field == ChronoField.OFFSET_SECONDS) {
            return getOffset().getTotalSeconds();
        }
        if (field instanceof ChronoField) {
            return dateTime.getLong(field);
        }
        return field.getFrom(this);
    }

    /**
     * This date-time with one field set: the instant and offset fields keep the zone, the others change the
     * local date-time and keep the offset where it is still valid.
     */
    public ZonedDateTime with(java.time.temporal.TemporalField field, long newValue) {
        if (!(field instanceof ChronoField)) {
            return field.adjustInto(this, newValue);
        }
        if (field == ChronoField.INSTANT_SECONDS) {
            return ofInstant(Instant.ofEpochSecond(newValue, getNano()), zone);
        }
        if (field == ChronoField.OFFSET_SECONDS) {
            ZoneOffset newOffset = ZoneOffset.ofTotalSeconds(ChronoField.OFFSET_SECONDS.checkValidIntValue(newValue));
            if (!newOffset.equals(offset) && !(zone instanceof ZoneOffset)
                && zone.offsetAt(dateTime.toInstant(newOffset)).equals(newOffset)) {
                return new ZonedDateTime(dateTime, newOffset, zone);
            }
            return this;
        }
        return resolveLocal(dateTime.with(field, newValue));
    }

    public ZonedDateTime withEarlierOffsetAtOverlap() {
        return withOverlapOffset(true);
    }

    public ZonedDateTime withLaterOffsetAtOverlap() {
        return withOverlapOffset(false);
    }

    // In an overlap the local time is valid with the offsets before and after
    // the change: the larger gives the earlier instant.
    private ZonedDateTime withOverlapOffset(boolean earlier) {
        if (zone instanceof ZoneOffset) {
            return this;
        }
        Instant at = dateTime.toInstant(offset);
        ZoneOffset best = offset;
        ZoneOffset[] around = {zone.offsetAt(at.minusSeconds(86400)), zone.offsetAt(at.plusSeconds(86400))};
        for (ZoneOffset candidate : around) {
            if (!candidate.equals(best) && zone.offsetAt(dateTime.toInstant(candidate)).equals(candidate)
                && (candidate.getTotalSeconds() > best.getTotalSeconds()) == earlier) {
                best = candidate;
            }
        }
        return best.equals(offset) ? this : new ZonedDateTime(dateTime, best, zone);
    }

    private ZonedDateTime resolveLocal(LocalDateTime newDateTime) {
        // Keep the old offset when it is still valid for the new local time (an overlap).
        ZoneOffset preferred = offset;
        Instant instant = newDateTime.toInstant(preferred);
        if (zone.offsetAt(instant).equals(preferred) && !(zone instanceof ZoneOffset)) {
            return new ZonedDateTime(newDateTime, preferred, zone);
        }
        return of(newDateTime, zone);
    }

    private ZonedDateTime resolveInstant(LocalDateTime newDateTime) {
        return ofInstant(newDateTime.toInstant(offset), zone);
    }

    public ZonedDateTime plus(TemporalAmount amountToAdd) {
        if (amountToAdd instanceof Period) {
            return resolveLocal(dateTime.plus(amountToAdd));
        }
        return (ZonedDateTime) amountToAdd.addTo(this);
    }

    public ZonedDateTime plus(long amountToAdd, TemporalUnit unit) {
        if (unit.isDateBased()) {
            return resolveLocal(dateTime.plus(amountToAdd, unit));
        }
        return resolveInstant(dateTime.plus(amountToAdd, unit));
    }

    public ZonedDateTime plusYears(long v) {
        return resolveLocal(dateTime.plusYears(v));
    }

    public ZonedDateTime plusMonths(long v) {
        return resolveLocal(dateTime.plusMonths(v));
    }

    public ZonedDateTime plusWeeks(long v) {
        return resolveLocal(dateTime.plusWeeks(v));
    }

    public ZonedDateTime plusDays(long v) {
        return resolveLocal(dateTime.plusDays(v));
    }

    public ZonedDateTime plusHours(long v) {
        return resolveInstant(dateTime.plusHours(v));
    }

    public ZonedDateTime plusMinutes(long v) {
        return resolveInstant(dateTime.plusMinutes(v));
    }

    public ZonedDateTime plusSeconds(long v) {
        return resolveInstant(dateTime.plusSeconds(v));
    }

    public ZonedDateTime plusNanos(long v) {
        return resolveInstant(dateTime.plusNanos(v));
    }

    public ZonedDateTime minus(TemporalAmount amountToSubtract) {
        if (amountToSubtract instanceof Period) {
            return resolveLocal(dateTime.minus(amountToSubtract));
        }
        return (ZonedDateTime) amountToSubtract.subtractFrom(this);
    }

    public ZonedDateTime minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public ZonedDateTime minusYears(long v) {
        return plusYears(-v);
    }

    public ZonedDateTime minusMonths(long v) {
        return plusMonths(-v);
    }

    public ZonedDateTime minusWeeks(long v) {
        return plusWeeks(-v);
    }

    public ZonedDateTime minusDays(long v) {
        return plusDays(-v);
    }

    public ZonedDateTime minusHours(long v) {
        return plusHours(-v);
    }

    public ZonedDateTime minusMinutes(long v) {
        return plusMinutes(-v);
    }

    public ZonedDateTime minusSeconds(long v) {
        return plusSeconds(-v);
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        ZonedDateTime end;
        if (endExclusive instanceof ZonedDateTime) {
            end = ((ZonedDateTime) endExclusive).withZoneSameInstant(zone);
        } else {
            throw new DateTimeException("Unable to obtain ZonedDateTime from TemporalAccessor: " + endExclusive);
        }
        if (unit.isDateBased()) {
            return dateTime.until(end.dateTime, unit);
        }
        return toOffsetDateTime().until(end.toOffsetDateTime(), unit);
    }

    public Instant toInstant() {
        return dateTime.toInstant(offset);
    }

    public long toEpochSecond() {
        return dateTime.toEpochSecond(offset);
    }

    public String format(DateTimeFormatter formatter) {
        return formatter.format(this);
    }

    public int compareTo(java.time.chrono.ChronoZonedDateTime<?> o) {
        ZonedDateTime other = (ZonedDateTime) o;
        int cmp = Long.compare(toEpochSecond(), other.toEpochSecond());
        if (cmp == 0) {
            cmp = getNano() - other.getNano();
            if (cmp == 0) {
                cmp = dateTime.compareTo(other.dateTime);
                if (cmp == 0) {
                    cmp = zone.getId().compareTo(other.zone.getId());
                }
            }
        }
        return cmp;
    }

    public boolean isAfter(java.time.chrono.ChronoZonedDateTime<?> other) {
        return toInstant().isAfter(other.toInstant());
    }

    public boolean isBefore(java.time.chrono.ChronoZonedDateTime<?> other) {
        return toInstant().isBefore(other.toInstant());
    }

    public boolean isEqual(java.time.chrono.ChronoZonedDateTime<?> other) {
        return toInstant().equals(other.toInstant());
    }

    public boolean equals(Object obj) {
        if (!(obj instanceof ZonedDateTime)) {
            return false;
        }
        ZonedDateTime o = (ZonedDateTime) obj;
        return dateTime.equals(o.dateTime) && offset.equals(o.offset) && zone.equals(o.zone);
    }

    public int hashCode() {
        return dateTime.hashCode() ^ offset.hashCode() ^ Integer.rotateLeft(zone.hashCode(), 3);
    }

    public String toString() {
        String str = dateTime.toString() + offset.toString();
        if (offset != zone && !(zone instanceof ZoneOffset)) {
            str += '[' + zone.toString() + ']';
        }
        return str;
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.ZONE_DATE_TIME_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
