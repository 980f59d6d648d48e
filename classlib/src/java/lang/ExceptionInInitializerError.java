package java.lang;

/** A class initialiser threw an exception. */
public class ExceptionInInitializerError extends LinkageError {
    private static final long serialVersionUID = 1521711792217232256L;

    // Each constructor fixes the cause (possibly null): initCause is refused.
    public ExceptionInInitializerError() {
        initCause(null);
    }

    public ExceptionInInitializerError(String message) {
        super(message, null);
    }

    public ExceptionInInitializerError(String message, Throwable cause) {
        super(message, cause);
    }

    public ExceptionInInitializerError(Throwable cause) {
        super(null, cause);
    }

    /** The exception the initialiser threw (the cause). */
    public Throwable getException() {
        return getCause();
    }

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("exception", Throwable.class)};

    /** The stream carries the cause once more, in the field older versions of this class kept it in. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("exception", getCause());
        out.writeFields();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.readFields();
    }
}
