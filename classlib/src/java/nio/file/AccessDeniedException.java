package java.nio.file;

/** A file system operation failed: see the class name. */
public class AccessDeniedException extends FileSystemException {

    public AccessDeniedException(String file) {
        super(file);
    }

    public AccessDeniedException(String file, String other, String reason) {
        super(file, other, reason);
    }
}
