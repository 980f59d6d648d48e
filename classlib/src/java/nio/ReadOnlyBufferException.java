package java.nio;

/** A buffer operation that does not fit: see the class name. */
public class ReadOnlyBufferException extends UnsupportedOperationException {
    private static final long serialVersionUID = -1210063976496234090L;

    public ReadOnlyBufferException() {
    }
}
