package java.lang;

/** A method named by a string could not be found. */
public class NoSuchMethodException extends ReflectiveOperationException {

    public NoSuchMethodException() {
        super();
    }

    public NoSuchMethodException(String message) {
        super(message);
    }
}
