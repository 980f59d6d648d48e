package java.nio;

/** A buffer operation that does not fit: see the class name. */
public class BufferUnderflowException extends RuntimeException {
    private static final long serialVersionUID = -1713313658691622206L;

    public BufferUnderflowException() {
    }
}
