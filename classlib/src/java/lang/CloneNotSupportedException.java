package java.lang;

/** Object.clone was called on an object that is not Cloneable. */
public class CloneNotSupportedException extends Exception {

    public CloneNotSupportedException() {
        super();
    }

    public CloneNotSupportedException(String message) {
        super(message);
    }
}
