package java.net;

/** A host name could not be resolved. */
public class UnknownHostException extends java.io.IOException {

    public UnknownHostException() {
        super();
    }

    public UnknownHostException(String message) {
        super(message);
    }
}
