package java.lang;

/** A cast to a type the object does not have. */
public class ClassCastException extends RuntimeException {

    public ClassCastException() {
        super();
    }

    public ClassCastException(String message) {
        super(message);
    }
}
