package java.lang;

/** Thrown when an exhaustive switch or a record pattern finds no match (a class changed since compilation, or an accessor failed). */
public class MatchException extends RuntimeException {
    private static final long serialVersionUID = 0L;

    public MatchException(String message, Throwable cause) {
        super(message, cause);
    }
}
