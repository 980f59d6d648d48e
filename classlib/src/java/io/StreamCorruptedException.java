package java.io;

/** The object stream's control data is not what the format allows. */
public class StreamCorruptedException extends ObjectStreamException {

    private static final long serialVersionUID = 8983558202217591746L;

    public StreamCorruptedException(String reason) {
        super(reason);
    }

    public StreamCorruptedException() {
        super();
    }
}
