package java.time.temporal;

/** Read access to a date or time. */
public interface TemporalAccessor {
}
