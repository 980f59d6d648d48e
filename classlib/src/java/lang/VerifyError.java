package java.lang;

/** Thrown when a method's bytecode fails the check the VM makes before running it. */
public class VerifyError extends LinkageError {
    public VerifyError() {
    }

    public VerifyError(String message) {
        super(message);
    }
}
