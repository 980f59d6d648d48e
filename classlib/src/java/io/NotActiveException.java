package java.io;

/** A serialization call that is only allowed inside writeObject or readObject. */
public class NotActiveException extends ObjectStreamException {

    private static final long serialVersionUID = -3893467273049808895L;

    public NotActiveException(String reason) {
        super(reason);
    }

    public NotActiveException() {
        super();
    }
}
