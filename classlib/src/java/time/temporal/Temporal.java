package java.time.temporal;

/** A date or time that can be moved by units and measured against another. */
public interface Temporal extends TemporalAccessor {
    Temporal plus(long amountToAdd, TemporalUnit unit);

    Temporal minus(long amountToSubtract, TemporalUnit unit);

    long until(Temporal endExclusive, TemporalUnit unit);
}
