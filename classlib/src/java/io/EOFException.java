package java.io;

/** The end of the input came before the data expected. */
public class EOFException extends IOException {

    public EOFException() {
        super();
    }

    public EOFException(String message) {
        super(message);
    }
}
