package java.nio.file;

/** A file system operation failed on one or two files. */
public class FileSystemException extends java.io.IOException {

    private final String file;
    private final String other;
    private final String reason;

    public FileSystemException(String file) {
        super((String) null);
        this.file = file;
        this.other = null;
        this.reason = null;
    }

    public FileSystemException(String file, String other, String reason) {
        super(reason);
        this.file = file;
        this.other = other;
        this.reason = reason;
    }

    public String getFile() {
        return file;
    }

    public String getOtherFile() {
        return other;
    }

    public String getReason() {
        return reason;
    }

    public String getMessage() {
        if (file == null && other == null) {
            return reason;
        }
        StringBuilder sb = new StringBuilder();
        if (file != null) {
            sb.append(file);
        }
        if (other != null) {
            sb.append(" -> ").append(other);
        }
        if (reason != null) {
            sb.append(": ").append(reason);
        }
        return sb.toString();
    }
}
