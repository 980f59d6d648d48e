package java.net;

/** A URL text could not be read. */
public class MalformedURLException extends java.io.IOException {

    public MalformedURLException() {
        super();
    }

    public MalformedURLException(String message) {
        super(message);
    }
}
