package java.nio;

/** A buffer operation that does not fit: see the class name. */
public class BufferOverflowException extends RuntimeException {
    private static final long serialVersionUID = -5484897634319144535L;

    public BufferOverflowException() {
    }
}
