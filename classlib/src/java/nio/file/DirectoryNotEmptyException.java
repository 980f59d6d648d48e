package java.nio.file;

/** A file system operation failed: see the class name. */
public class DirectoryNotEmptyException extends FileSystemException {

    public DirectoryNotEmptyException(String file) {
        super(file);
    }
}
