package java.util.concurrent;

/** A stage failed; the cause is the failure of the stage or the function it ran. */
public class CompletionException extends RuntimeException {

    protected CompletionException() {
    }

    protected CompletionException(String message) {
        super(message);
    }

    public CompletionException(String message, Throwable cause) {
        super(message, cause);
    }

    public CompletionException(Throwable cause) {
        super(cause);
    }
}
