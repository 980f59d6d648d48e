package kiv.io;

import java.io.IOException;
import java.io.InputStream;

import kiv.nativeaccess.NativeStream;

/**
 * A file open for reading (mode "r") or reading and writing ("rw") at any
 * position. Its native stream sits in the inherited nativeStream slot,
 * where the record database natives find it.
 */
public class FileRandomStream extends InputStream {

    private final String path;

    public FileRandomStream(String path, String mode) throws IOException {
        if (path == null || mode == null) {
            throw new NullPointerException();
        }
        boolean write = mode.equals("rw");
        if (!write && !mode.equals("r")) {
            throw new IllegalArgumentException("mode must be \"r\" or \"rw\": " + mode);
        }
        this.path = path;
        try {
            nativeStream = NativeStream.openFileStream(path, write ? 'a' : 'r');
        } catch (IOException e) {
            throw new java.io.FileNotFoundException(path + " (" + e.getMessage() + ")");
        }
        if (nativeStream == 0) {
            throw new java.io.FileNotFoundException(path);
        }
        seek(0);
    }

    public String getPath() {
        return path;
    }

    private int stream() throws IOException {
        if (nativeStream == 0) {
            throw new IOException("Stream Closed");
        }
        return nativeStream;
    }

    public int read() throws IOException {
        return (int) NativeStream.streamOperation(stream(), NativeStream.INPUT_OP_READ, null, 0, 1);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        return (int) NativeStream.streamOperation(stream(), NativeStream.INPUT_OP_READ, b, off, len);
    }

    /** Reads exactly len bytes; false when the file ends first. */
    public boolean readFully(byte[] b, int off, int len) throws IOException {
        while (len > 0) {
            int n = read(b, off, len);
            if (n <= 0) {
                return false;
            }
            off += n;
            len -= n;
        }
        return true;
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        NativeStream.streamOperation(stream(), NativeStream.OUTPUT_OP_WRITE, b, off, len);
    }

    public void flush() throws IOException {
        NativeStream.streamOperation(stream(), NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
    }

    public void seek(long position) throws IOException {
        NativeStream.streamOperation(stream(), NativeStream.RANDOM_OP_SET_POSITION, null, 0, position);
    }

    public long getPosition() throws IOException {
        return NativeStream.streamOperation(stream(), NativeStream.RANDOM_OP_GET_POSITION, null, 0, 0);
    }

    public long length() throws IOException {
        return NativeStream.streamOperation(stream(), NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
    }

    public void close() throws IOException {
        int s = nativeStream;
        nativeStream = 0;
        if (s != 0) {
            NativeStream.streamOperation(s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
