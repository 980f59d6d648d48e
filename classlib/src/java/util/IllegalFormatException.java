package java.util;

/** A format string or its arguments do not fit. */
public class IllegalFormatException extends IllegalArgumentException {

    public IllegalFormatException() {
        super();
    }

    public IllegalFormatException(String message) {
        super(message);
    }
}
