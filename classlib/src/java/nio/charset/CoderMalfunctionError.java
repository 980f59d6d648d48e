package java.nio.charset;

/** A coder's loop threw where it should have returned a result. */
public class CoderMalfunctionError extends Error {

    public CoderMalfunctionError(Exception cause) {
        super(cause);
    }
}
