package java.time.temporal;

/** An amount of time, such as a Duration or a Period. */
public interface TemporalAmount {
    Temporal addTo(Temporal temporal);

    Temporal subtractFrom(Temporal temporal);
}
