package java.lang;

/** A field named by a string could not be found. */
public class NoSuchFieldException extends ReflectiveOperationException {

    public NoSuchFieldException() {
        super();
    }

    public NoSuchFieldException(String message) {
        super(message);
    }
}
