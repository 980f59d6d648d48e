package java.net;

/** The local address or port could not be bound. */
public class BindException extends SocketException {

    public BindException() {
        super();
    }

    public BindException(String message) {
        super(message);
    }
}
