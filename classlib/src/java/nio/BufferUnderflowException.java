package java.nio;

/** A buffer operation that does not fit: see the class name. */
public class BufferUnderflowException extends RuntimeException {

    public BufferUnderflowException() {
    }
}
