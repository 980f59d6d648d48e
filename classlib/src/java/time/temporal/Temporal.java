package java.time.temporal;

/** A date or time that can be moved by units, changed field by field and measured against another. */
public interface Temporal extends TemporalAccessor {
    Temporal with(TemporalField field, long newValue);

    Temporal plus(long amountToAdd, TemporalUnit unit);

    Temporal minus(long amountToSubtract, TemporalUnit unit);

    long until(Temporal endExclusive, TemporalUnit unit);
}
