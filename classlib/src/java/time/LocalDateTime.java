package java.time;

import java.time.temporal.ChronoField;
import java.time.temporal.UnsupportedTemporalTypeException;
import java.time.temporal.ValueRange;
import java.time.format.DateTimeFormatter;
import java.time.temporal.ChronoUnit;
import java.time.temporal.Temporal;
import java.time.temporal.TemporalAmount;
import java.time.temporal.TemporalUnit;

/** A date and time without zone. */
public final class LocalDateTime implements java.time.chrono.ChronoLocalDateTime<LocalDate>, java.io.Serializable {
    private static final long serialVersionUID = 6207766400415563566L;

    public static final LocalDateTime MIN = new LocalDateTime(LocalDate.MIN, LocalTime.MIN);
    public static final LocalDateTime MAX = new LocalDateTime(LocalDate.MAX, LocalTime.MAX);

    private final LocalDate date;
    private final LocalTime time;

    private LocalDateTime(LocalDate date, LocalTime time) {
        this.date = date;
        this.time = time;
    }

    public static LocalDateTime now() {
        return now(Clock.systemDefaultZone());
    }

    public static LocalDateTime now(ZoneId zone) {
        return now(Clock.system(zone));
    }

    public static LocalDateTime now(Clock clock) {
        Instant now = clock.instant();
        return ofEpochSecond(now.getEpochSecond(), now.getNano(), clock.getZone().offsetAt(now));
    }

    public static LocalDateTime of(int year, int month, int dayOfMonth, int hour, int minute) {
        return new LocalDateTime(LocalDate.of(year, month, dayOfMonth), LocalTime.of(hour, minute));
    }

    public static LocalDateTime of(int year, int month, int dayOfMonth, int hour, int minute, int second) {
        return new LocalDateTime(LocalDate.of(year, month, dayOfMonth), LocalTime.of(hour, minute, second));
    }

    public static LocalDateTime of(int year, int month, int dayOfMonth, int hour, int minute, int second, int nano) {
        return new LocalDateTime(LocalDate.of(year, month, dayOfMonth), LocalTime.of(hour, minute, second, nano));
    }

    public static LocalDateTime of(int year, Month month, int dayOfMonth, int hour, int minute) {
        return of(year, month.getValue(), dayOfMonth, hour, minute);
    }

    public static LocalDateTime of(int year, Month month, int dayOfMonth, int hour, int minute, int second) {
        return of(year, month.getValue(), dayOfMonth, hour, minute, second);
    }

    public static LocalDateTime of(LocalDate date, LocalTime time) {
        if (date == null || time == null) {
            throw new NullPointerException();
        }
        return new LocalDateTime(date, time);
    }

    public static LocalDateTime ofEpochSecond(long epochSecond, int nanoOfSecond, ZoneOffset offset) {
        LocalDate.check("NanoOfSecond", nanoOfSecond, 0, 999999999);
        long localSecond = epochSecond + offset.getTotalSeconds();
        long localEpochDay = Math.floorDiv(localSecond, 86400L);
        int secsOfDay = (int) Math.floorMod(localSecond, 86400L);
        return new LocalDateTime(LocalDate.ofEpochDay(localEpochDay),
            LocalTime.ofNanoOfDay(secsOfDay * LocalTime.NANOS_PER_SECOND + nanoOfSecond));
    }

    public static LocalDateTime ofInstant(Instant instant, ZoneId zone) {
        return ofEpochSecond(instant.getEpochSecond(), instant.getNano(), zone.offsetAt(instant));
    }

    public static LocalDateTime parse(CharSequence text) {
        return parse(text, DateTimeFormatter.ISO_LOCAL_DATE_TIME);
    }

    public static LocalDateTime parse(CharSequence text, DateTimeFormatter formatter) {
        return formatter.parseLocalDateTime(text);
    }

    public LocalDate toLocalDate() {
        return date;
    }

    public LocalTime toLocalTime() {
        return time;
    }

    public int getYear() {
        return date.getYear();
    }

    public int getMonthValue() {
        return date.getMonthValue();
    }

    public Month getMonth() {
        return date.getMonth();
    }

    public int getDayOfMonth() {
        return date.getDayOfMonth();
    }

    public int getDayOfYear() {
        return date.getDayOfYear();
    }

    public DayOfWeek getDayOfWeek() {
        return date.getDayOfWeek();
    }

    public int getHour() {
        return time.getHour();
    }

    public int getMinute() {
        return time.getMinute();
    }

    public int getSecond() {
        return time.getSecond();
    }

    public int getNano() {
        return time.getNano();
    }

    private LocalDateTime with(LocalDate newDate, LocalTime newTime) {
        if (date == newDate && time == newTime) {
            return this;
        }
        return new LocalDateTime(newDate, newTime);
    }

    public LocalDateTime with(java.time.temporal.TemporalAdjuster adjuster) {
        if (adjuster instanceof LocalDate) {
            return of((LocalDate) adjuster, toLocalTime());
        }
        return (LocalDateTime) adjuster.adjustInto(this);
    }

    public LocalDateTime withYear(int year) {
        return with(date.withYear(year), time);
    }

    public LocalDateTime withMonth(int month) {
        return with(date.withMonth(month), time);
    }

    public LocalDateTime withDayOfMonth(int dayOfMonth) {
        return with(date.withDayOfMonth(dayOfMonth), time);
    }

    public LocalDateTime withHour(int hour) {
        return with(date, time.withHour(hour));
    }

    public LocalDateTime withMinute(int minute) {
        return with(date, time.withMinute(minute));
    }

    public LocalDateTime withSecond(int second) {
        return with(date, time.withSecond(second));
    }

    public LocalDateTime withNano(int nano) {
        return with(date, time.withNano(nano));
    }

    public LocalDateTime truncatedTo(TemporalUnit unit) {
        if (unit == ChronoUnit.DAYS) {
            return with(date, LocalTime.MIDNIGHT);
        }
        return with(date, time.truncatedTo(unit));
    }

    public LocalDateTime plus(TemporalAmount amountToAdd) {
        return (LocalDateTime) amountToAdd.addTo(this);
    }

    public LocalDateTime plus(long amountToAdd, TemporalUnit unit) {
        if (unit instanceof ChronoUnit && unit.isTimeBased()) {
            switch ((ChronoUnit) unit) {
            case NANOS:
                return plusNanos(amountToAdd);
            case MICROS:
                return plusDays(amountToAdd / 86400000000L).plusNanos((amountToAdd % 86400000000L) * 1000);
            case MILLIS:
                return plusDays(amountToAdd / 86400000L).plusNanos((amountToAdd % 86400000L) * 1000000);
            case SECONDS:
                return plusSeconds(amountToAdd);
            case MINUTES:
                return plusMinutes(amountToAdd);
            case HOURS:
                return plusHours(amountToAdd);
            default:
                return plusDays(amountToAdd / 256).plusHours((amountToAdd % 256) * 12);
            }
        }
        return with(date.plus(amountToAdd, unit), time);
    }

    public LocalDateTime plusYears(long v) {
        return with(date.plusYears(v), time);
    }

    public LocalDateTime plusMonths(long v) {
        return with(date.plusMonths(v), time);
    }

    public LocalDateTime plusWeeks(long v) {
        return with(date.plusWeeks(v), time);
    }

    public LocalDateTime plusDays(long v) {
        return with(date.plusDays(v), time);
    }

    public LocalDateTime plusHours(long hours) {
        return plusWithOverflow(hours, 0, 0, 0);
    }

    public LocalDateTime plusMinutes(long minutes) {
        return plusWithOverflow(0, minutes, 0, 0);
    }

    public LocalDateTime plusSeconds(long seconds) {
        return plusWithOverflow(0, 0, seconds, 0);
    }

    public LocalDateTime plusNanos(long nanos) {
        return plusWithOverflow(0, 0, 0, nanos);
    }

    private LocalDateTime plusWithOverflow(long hours, long minutes, long seconds, long nanos) {
        if ((hours | minutes | seconds | nanos) == 0) {
            return this;
        }
        long totDays = nanos / LocalTime.NANOS_PER_DAY + seconds / 86400 + minutes / 1440 + hours / 24;
        long totNanos = nanos % LocalTime.NANOS_PER_DAY + (seconds % 86400) * LocalTime.NANOS_PER_SECOND
            + (minutes % 1440) * 60 * LocalTime.NANOS_PER_SECOND + (hours % 24) * 3600 * LocalTime.NANOS_PER_SECOND;
        long curNoD = time.toNanoOfDay();
        totNanos = totNanos + curNoD;
        totDays += Math.floorDiv(totNanos, LocalTime.NANOS_PER_DAY);
        long newNoD = Math.floorMod(totNanos, LocalTime.NANOS_PER_DAY);
        LocalTime newTime = newNoD == curNoD ? time : LocalTime.ofNanoOfDay(newNoD);
        return with(date.plusDays(totDays), newTime);
    }

    public LocalDateTime minus(TemporalAmount amountToSubtract) {
        return (LocalDateTime) amountToSubtract.subtractFrom(this);
    }

    public LocalDateTime minus(long amountToSubtract, TemporalUnit unit) {
        return amountToSubtract == Long.MIN_VALUE ? plus(Long.MAX_VALUE, unit).plus(1, unit)
            : plus(-amountToSubtract, unit);
    }

    public LocalDateTime minusYears(long v) {
        return plusYears(-v);
    }

    public LocalDateTime minusMonths(long v) {
        return plusMonths(-v);
    }

    public LocalDateTime minusWeeks(long v) {
        return plusWeeks(-v);
    }

    public LocalDateTime minusDays(long v) {
        return plusDays(-v);
    }

    public LocalDateTime minusHours(long v) {
        return plusHours(-v);
    }

    public LocalDateTime minusMinutes(long v) {
        return plusMinutes(-v);
    }

    public LocalDateTime minusSeconds(long v) {
        return plusSeconds(-v);
    }

    public LocalDateTime minusNanos(long v) {
        return plusNanos(-v);
    }

    public long until(Temporal endExclusive, TemporalUnit unit) {
        LocalDateTime end;
        if (endExclusive instanceof LocalDateTime) {
            end = (LocalDateTime) endExclusive;
        } else if (endExclusive instanceof ZonedDateTime) {
            end = ((ZonedDateTime) endExclusive).toLocalDateTime();
        } else if (endExclusive instanceof OffsetDateTime) {
            end = ((OffsetDateTime) endExclusive).toLocalDateTime();
        } else {
            throw new DateTimeException("Unable to obtain LocalDateTime from TemporalAccessor: " + endExclusive);
        }
        if (unit.isTimeBased()) {
            long amount = end.date.toEpochDay() - date.toEpochDay();
            if (amount == 0) {
                return time.until(end.time, unit);
            }
            long timePart = end.time.toNanoOfDay() - time.toNanoOfDay();
            if (amount > 0) {
                amount--;
                timePart += LocalTime.NANOS_PER_DAY;
            } else {
                amount++;
                timePart -= LocalTime.NANOS_PER_DAY;
            }
            switch ((ChronoUnit) unit) {
            case NANOS:
                amount = Math.multiplyExact(amount, LocalTime.NANOS_PER_DAY);
                break;
            case MICROS:
                amount = Math.multiplyExact(amount, 86400000000L);
                timePart = timePart / 1000;
                break;
            case MILLIS:
                amount = Math.multiplyExact(amount, 86400000L);
                timePart = timePart / 1000000;
                break;
            case SECONDS:
                amount = Math.multiplyExact(amount, 86400L);
                timePart = timePart / LocalTime.NANOS_PER_SECOND;
                break;
            case MINUTES:
                amount = Math.multiplyExact(amount, 1440L);
                timePart = timePart / (60 * LocalTime.NANOS_PER_SECOND);
                break;
            case HOURS:
                amount = Math.multiplyExact(amount, 24L);
                timePart = timePart / (3600 * LocalTime.NANOS_PER_SECOND);
                break;
            default:
                amount = Math.multiplyExact(amount, 2L);
                timePart = timePart / (43200 * LocalTime.NANOS_PER_SECOND);
                break;
            }
            return Math.addExact(amount, timePart);
        }
        LocalDate endDate = end.date;
        if (endDate.isAfter(date) && end.time.isBefore(time)) {
            endDate = endDate.minusDays(1);
        } else if (endDate.isBefore(date) && end.time.isAfter(time)) {
            endDate = endDate.plusDays(1);
        }
        return date.until(endDate, unit);
    }

    public boolean isSupported(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isDateBased() || field.isTimeBased();
        }
        return field != null && field.isSupportedBy(this);
    }

    public ValueRange range(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.range(field) : date.range(field);
        }
        return field.rangeRefinedBy(this);
    }

    public int get(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.get(field) : date.get(field);
        }
        return java.time.chrono.ChronoLocalDateTime.super.get(field);
    }

    public long getLong(java.time.temporal.TemporalField field) {
        if (field instanceof ChronoField) {
            return field.isTimeBased() ? time.getLong(field) : date.getLong(field);
        }
        return field.getFrom(this);
    }

    public LocalDateTime with(java.time.temporal.TemporalField field, long newValue) {
        if (field instanceof ChronoField) {
            if (field.isTimeBased()) {
                return new LocalDateTime(date, time.with(field, newValue));
            }
            return new LocalDateTime(date.with(field, newValue), time);
        }
        return field.adjustInto(this, newValue);
    }

    public ZonedDateTime atZone(ZoneId zone) {
        return ZonedDateTime.of(this, zone);
    }

    public OffsetDateTime atOffset(ZoneOffset offset) {
        return OffsetDateTime.of(this, offset);
    }

    public long toEpochSecond(ZoneOffset offset) {
        return date.toEpochDay() * 86400 + time.toSecondOfDay() - offset.getTotalSeconds();
    }

    public Instant toInstant(ZoneOffset offset) {
        return Instant.ofEpochSecond(toEpochSecond(offset), time.getNano());
    }

    public String format(DateTimeFormatter formatter) {
        return formatter.format(this);
    }

    public int compareTo(java.time.chrono.ChronoLocalDateTime<?> o) {
        LocalDateTime other = (LocalDateTime) o;
        int cmp = date.compareTo(other.date);
        return cmp != 0 ? cmp : time.compareTo(other.time);
    }

    public boolean isAfter(java.time.chrono.ChronoLocalDateTime<?> other) {
        return compareTo(other) > 0;
    }

    public boolean isBefore(java.time.chrono.ChronoLocalDateTime<?> other) {
        return compareTo(other) < 0;
    }

    public boolean isEqual(java.time.chrono.ChronoLocalDateTime<?> other) {
        return compareTo(other) == 0;
    }

    public boolean equals(Object obj) {
        return obj instanceof LocalDateTime && compareTo((LocalDateTime) obj) == 0;
    }

    public int hashCode() {
        return date.hashCode() ^ time.hashCode();
    }

    public String toString() {
        return date.toString() + 'T' + time.toString();
    }

    /** Written in the compact form of Ser. */
    private Object writeReplace() {
        return new Ser(Ser.LOCAL_DATE_TIME_TYPE, this);
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
        throw new java.io.InvalidObjectException("Deserialization via serialization delegate");
    }
}
