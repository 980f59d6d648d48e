package java.lang;

/** A type named by a string could not be found. */
public class TypeNotPresentException extends RuntimeException {

    public TypeNotPresentException() {
        super();
    }

    public TypeNotPresentException(String message) {
        super(message);
    }
}
