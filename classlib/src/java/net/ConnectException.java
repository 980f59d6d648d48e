package java.net;

/** Nothing accepted the connection at the remote address and port. */
public class ConnectException extends SocketException {

    public ConnectException() {
        super();
    }

    public ConnectException(String message) {
        super(message);
    }
}
