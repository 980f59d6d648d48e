package java.nio.file;

/** A walk that follows links met a directory it is already inside. */
public class FileSystemLoopException extends FileSystemException {

    public FileSystemLoopException(String file) {
        super(file);
    }
}
