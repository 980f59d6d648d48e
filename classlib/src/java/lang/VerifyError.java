package java.lang;

/** Thrown when a method's bytecode fails the check the VM makes before running it. */
public class VerifyError extends LinkageError {
    private static final long serialVersionUID = 7001962396098498785L;

    public VerifyError() {
    }

    public VerifyError(String message) {
        super(message);
    }
}
