package java.net;

/** A read, accept or connect ran out of time. */
public class SocketTimeoutException extends java.io.InterruptedIOException {

    public SocketTimeoutException() {
        super();
    }

    public SocketTimeoutException(String message) {
        super(message);
    }
}
