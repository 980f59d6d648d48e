package java.io;

/** A serious failure of input or output that a program is not expected to handle. */
public class IOError extends Error {
    private static final long serialVersionUID = 67100927991680413L;

    public IOError(Throwable cause) {
        super(cause);
    }
}
