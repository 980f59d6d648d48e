package java.io;

/** A descriptor could not be synchronised with the file system. */
public class SyncFailedException extends IOException {

    public SyncFailedException(String desc) {
        super(desc);
    }
}
