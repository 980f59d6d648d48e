package java.lang;

/** A class initialiser threw an exception. */
public class ExceptionInInitializerError extends LinkageError {

    public ExceptionInInitializerError() {
        super();
    }

    public ExceptionInInitializerError(String message) {
        super(message);
    }

    public ExceptionInInitializerError(String message, Throwable cause) {
        super(message, cause);
    }

    public ExceptionInInitializerError(Throwable cause) {
        super(null, cause);
    }

    /** The exception the initialiser threw (the cause). */
    public Throwable getException() {
        return getCause();
    }
}
