package java.io;

/** Malformed modified UTF-8 data. */
public class UTFDataFormatException extends IOException {

    public UTFDataFormatException() {
        super();
    }

    public UTFDataFormatException(String message) {
        super(message);
    }
}
