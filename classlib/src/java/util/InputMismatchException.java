package java.util;

/** The next token does not have the expected form. */
public class InputMismatchException extends NoSuchElementException {

    public InputMismatchException() {
        super();
    }

    public InputMismatchException(String message) {
        super(message);
    }
}
