package java.time.temporal;

import java.util.Locale;

/** A field of date or time, such as month-of-year or hour-of-day. */
public interface TemporalField {
    TemporalUnit getBaseUnit();

    TemporalUnit getRangeUnit();

    /** The range of valid values over all dates or times. */
    ValueRange range();

    boolean isDateBased();

    boolean isTimeBased();

    boolean isSupportedBy(TemporalAccessor temporal);

    /** The range of valid values for this particular date or time. */
    ValueRange rangeRefinedBy(TemporalAccessor temporal);

    long getFrom(TemporalAccessor temporal);

    <R extends Temporal> R adjustInto(R temporal, long newValue);

    default String getDisplayName(Locale locale) {
        java.util.Objects.requireNonNull(locale, "locale");
        return toString();
    }
}
