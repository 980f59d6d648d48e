package java.io;

/** An object of a class that is not Serializable was to be written. */
public class NotSerializableException extends ObjectStreamException {

    private static final long serialVersionUID = 2835412478539434546L;

    public NotSerializableException(String className) {
        super(className);
    }

    public NotSerializableException() {
        super();
    }
}
