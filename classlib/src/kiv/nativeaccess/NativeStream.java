package kiv.nativeaccess;

/** Access to the VM's native byte streams (files, console, sockets, pipes). */
public final class NativeStream {

    public static final int INPUT_OP_SKIP = 0;
    public static final int INPUT_OP_READ = 1;
    public static final int INPUT_OP_CLOSE = -1;
    public static final int OUTPUT_OP_FLUSH = 10;
    public static final int OUTPUT_OP_WRITE = 11;
    public static final int OUTPUT_OP_CLOSE = -1;
    public static final int RANDOM_OP_GET_POSITION = 20;
    public static final int RANDOM_OP_SET_POSITION = 21;
    public static final int RANDOM_OP_GET_LENGTH = 22;
    public static final int RANDOM_OP_SET_LENGTH = 23;

    private NativeStream() {
    }

    /**
     * Opens a file: mode 'r' read, 'a' append, 'w' truncate, 's' and 'd' read-write
     * with each write synced (data and metadata, or data), else read-write from the start.
     */
    public static native int openFileStream(String name, char mode) throws java.io.IOException;

    /** 0 gives the console input stream. */
    public static native int getNativeStream(int which);

    /** Reads, writes, skips, positions or closes stream; the count or position. */
    public static native long streamOperation(int stream, int op, byte[] buffer, int offset, long length)
            throws java.io.IOException;

    /**
     * Writes bytes (or chars) to the console: to standard error when toError,
     * else to standard output. The last argument is unused.
     */
    public static native void nativeOutput(boolean toError, Object data, int offset, int length, boolean unused);
}
