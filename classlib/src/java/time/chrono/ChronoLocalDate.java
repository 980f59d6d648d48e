package java.time.chrono;

import java.time.temporal.Temporal;

/** A date of a calendar system; this library has the ISO calendar only (java.time.LocalDate). */
public interface ChronoLocalDate extends Temporal, Comparable<ChronoLocalDate> {
    long toEpochDay();

    boolean isAfter(ChronoLocalDate other);

    boolean isBefore(ChronoLocalDate other);

    boolean isEqual(ChronoLocalDate other);
}
