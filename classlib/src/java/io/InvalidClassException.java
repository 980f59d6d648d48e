package java.io;

/** A class cannot be serialized or read back: its descriptor does not fit the local class. */
public class InvalidClassException extends ObjectStreamException {

    private static final long serialVersionUID = -4333316296251054416L;

    /** The name of the class at fault, or null. */
    public String classname;

    public InvalidClassException(String reason) {
        super(reason);
    }

    public InvalidClassException(String cname, String reason) {
        super(reason);
        classname = cname;
    }

    InvalidClassException(String cname, String reason, Throwable cause) {
        super(reason);
        classname = cname;
        initCause(cause);
    }

    public String getMessage() {
        return classname == null ? super.getMessage() : classname + "; " + super.getMessage();
    }
}
