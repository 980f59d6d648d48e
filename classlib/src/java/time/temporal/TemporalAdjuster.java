package java.time.temporal;

/** A rule that moves a date or time, such as "the last day of the month". */
public interface TemporalAdjuster {
    Temporal adjustInto(Temporal temporal);
}
