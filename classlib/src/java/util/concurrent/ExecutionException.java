package java.util.concurrent;

/** A task ended by throwing; the cause is its exception. */
public class ExecutionException extends Exception {

    public ExecutionException() {
    }

    public ExecutionException(String message) {
        super(message);
    }

    public ExecutionException(String message, Throwable cause) {
        super(message, cause);
    }

    public ExecutionException(Throwable cause) {
        super(cause == null ? null : cause.toString(), cause);
    }
}
