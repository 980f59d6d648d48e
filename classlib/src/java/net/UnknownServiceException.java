package java.net;

/** A URL connection cannot do what was asked. */
public class UnknownServiceException extends java.io.IOException {

    public UnknownServiceException() {
        super();
    }

    public UnknownServiceException(String message) {
        super(message);
    }
}
