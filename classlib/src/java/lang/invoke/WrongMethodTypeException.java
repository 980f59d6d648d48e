package java.lang.invoke;

/** Thrown when a method handle is called with arguments its type does not take. */
public class WrongMethodTypeException extends RuntimeException {
    public WrongMethodTypeException() {
    }

    public WrongMethodTypeException(String message) {
        super(message);
    }
}
