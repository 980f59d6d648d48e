package java.lang;

/** A type named by a string could not be found. */
public class TypeNotPresentException extends RuntimeException {
    private static final long serialVersionUID = -5101214195716534496L;

    public TypeNotPresentException() {
        super();
    }

    public TypeNotPresentException(String message) {
        super(message);
    }

    private String typeName;

    public TypeNotPresentException(String typeName, Throwable cause) {
        super("Type " + typeName + " not present", cause);
        this.typeName = typeName;
    }

    public String typeName() {
        return typeName;
    }
}
