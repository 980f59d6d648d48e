package java.time.temporal;

/** A unit or field the temporal does not support. */
public class UnsupportedTemporalTypeException extends java.time.DateTimeException {
    public UnsupportedTemporalTypeException(String message) {
        super(message);
    }
}
