package kiv.io;

import java.io.IOException;
import java.io.InputStream;
import kiv.nativeaccess.NativeStream;

/**
 * An input stream over a native stream id (a pipe from a child process, a
 * serial port) kept in the inherited nativeStream, 0 once closed.
 */
public class NativeInput extends InputStream {

    public NativeInput(int stream) {
        nativeStream = stream;
    }

    /** The text of the IOException a closed stream raises. */
    protected String closedText() {
        return "Stream closed";
    }

    boolean isClosed() {
        return nativeStream == 0;
    }

    private int open() throws IOException {
        int s = nativeStream;
        if (s == 0) {
            throw new IOException(closedText());
        }
        return s;
    }

    public int read() throws IOException {
        return (int) NativeStream.streamOperation(open(), NativeStream.INPUT_OP_READ, null, 0, 1);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        int s = open();
        if (len == 0) {
            return 0;
        }
        long n = NativeStream.streamOperation(s, NativeStream.INPUT_OP_READ, b, off, len);
        return n <= 0 ? -1 : (int) n;
    }

    public void close() throws IOException {
        int s = nativeStream;
        if (s != 0) {
            nativeStream = 0;
            NativeStream.streamOperation(s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
