package java.lang;

/** Access to a member was refused. */
public class IllegalAccessException extends ReflectiveOperationException {

    public IllegalAccessException() {
        super();
    }

    public IllegalAccessException(String message) {
        super(message);
    }
}
