package java.io;

/** An input or output operation was interrupted. */
public class InterruptedIOException extends IOException {

    public InterruptedIOException() {
        super();
    }

    public InterruptedIOException(String message) {
        super(message);
    }
}
