package java.nio.file;

/** A file system operation failed: see the class name. */
public class NotDirectoryException extends FileSystemException {

    public NotDirectoryException(String file) {
        super(file);
    }
}
