package java.io;

import kiv.nativeaccess.NativeStream;

/**
 * An open file as the file streams share it: the native stream, or one of
 * the process's standard streams. Streams made from a descriptor share its
 * native stream; closing any of them closes it for all.
 */
public final class FileDescriptor {

    /** The native stream, 0 when there is none or it was closed. */
    int stream;
    /** 0, 1, 2 for standard input, output and error; -1 for another file. */
    final int standard;

    public static final FileDescriptor in = new FileDescriptor(0, 0);
    public static final FileDescriptor out = new FileDescriptor(0, 1);
    public static final FileDescriptor err = new FileDescriptor(0, 2);

    /** An invalid descriptor. */
    public FileDescriptor() {
        this(0, -1);
    }

    FileDescriptor(int stream, int standard) {
        this.stream = stream;
        this.standard = standard;
    }

    public boolean valid() {
        return standard >= 0 || stream != 0;
    }

    /**
     * Forces what was written to the device. Fails for an invalid descriptor
     * and for one the system cannot sync (a pipe or terminal).
     */
    public void sync() throws SyncFailedException {
        if (stream != 0) {
            try {
                NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
            } catch (IOException e) {
                throw new SyncFailedException(e.getMessage());
            }
            return;
        }
        if (standard < 0 || !kiv.io.FileAccess.syncStandard(standard)) {
            throw new SyncFailedException("sync failed");
        }
    }
}
