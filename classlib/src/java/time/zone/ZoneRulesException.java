package java.time.zone;

/** A zone id the zone database does not know. */
public class ZoneRulesException extends java.time.DateTimeException {
    public ZoneRulesException(String message) {
        super(message);
    }
}
