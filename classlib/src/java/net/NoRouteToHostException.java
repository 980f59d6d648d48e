package java.net;

/** The remote host cannot be reached. */
public class NoRouteToHostException extends SocketException {

    public NoRouteToHostException() {
        super();
    }

    public NoRouteToHostException(String message) {
        super(message);
    }
}
