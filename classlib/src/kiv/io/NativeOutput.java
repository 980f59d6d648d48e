package kiv.io;

import java.io.IOException;
import java.io.OutputStream;
import kiv.nativeaccess.NativeStream;

/** An output stream over a native stream id (the pipe to a child process, a serial port). */
public class NativeOutput extends OutputStream {

    /** The native stream (a peer id), 0 once closed. Must stay the first field. */
    private int stream;

    public NativeOutput(int stream) {
        this.stream = stream;
    }

    /** The text of the IOException a closed stream raises. */
    protected String closedText() {
        return "Stream closed";
    }

    boolean isClosed() {
        return stream == 0;
    }

    int open() throws IOException {
        int s = stream;
        if (s == 0) {
            throw new IOException(closedText());
        }
        return s;
    }

    public void write(int b) throws IOException {
        NativeStream.streamOperation(open(), NativeStream.OUTPUT_OP_WRITE, null, 0, b & 0xff);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        int s = open();
        if (len > 0) {
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_WRITE, b, off, len);
        }
    }

    public void close() throws IOException {
        int s = stream;
        if (s != 0) {
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
