package java.time.zone;

/** A zone id the zone database does not know. */
public class ZoneRulesException extends java.time.DateTimeException {
    private static final long serialVersionUID = -1632418723876261839L;

    public ZoneRulesException(String message) {
        super(message);
    }
}
