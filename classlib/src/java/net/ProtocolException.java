package java.net;

/** A protocol rule (HTTP) was broken. */
public class ProtocolException extends java.io.IOException {

    public ProtocolException() {
        super();
    }

    public ProtocolException(String message) {
        super(message);
    }
}
