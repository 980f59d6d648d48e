package java.util.concurrent;

/** A task ended by throwing; the cause is its exception. */
public class ExecutionException extends Exception {
    private static final long serialVersionUID = 7830266012832686185L;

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
