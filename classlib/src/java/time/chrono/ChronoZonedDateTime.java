package java.time.chrono;

import java.time.temporal.Temporal;

/** A date-time with zone of a calendar system (java.time.ZonedDateTime here). */
public interface ChronoZonedDateTime<D extends ChronoLocalDate> extends Temporal, Comparable<ChronoZonedDateTime<?>> {
    java.time.Instant toInstant();

    boolean isAfter(ChronoZonedDateTime<?> other);

    boolean isBefore(ChronoZonedDateTime<?> other);

    boolean isEqual(ChronoZonedDateTime<?> other);
}
