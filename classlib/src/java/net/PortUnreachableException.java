package java.net;

/** A datagram reached a port where nothing listens. */
public class PortUnreachableException extends SocketException {

    public PortUnreachableException() {
        super();
    }

    public PortUnreachableException(String message) {
        super(message);
    }
}
