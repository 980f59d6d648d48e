package kiv.io;

import java.io.IOException;
import java.io.OutputStream;
import kiv.nativeaccess.NativeStream;

/** The output stream of a serial port. */
class SerialOutputStream extends OutputStream {

    /** The native stream (a peer id), 0 once closed. Must stay the first field. */
    private int stream;
    /** Keeps the port (and so its device) alive while the stream is in use. */
    private final SerialPort port;

    SerialOutputStream(SerialPort port, int stream) {
        this.stream = stream;
        this.port = port;
    }

    boolean isClosed() {
        return stream == 0;
    }

    private int open() throws IOException {
        int s = stream;
        if (s == 0) {
            throw new IOException("Stream is closed.");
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

    /** Waits until every byte written has left the port. */
    public void flush() throws IOException {
        NativeStream.streamOperation(open(), NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
    }

    public void close() throws IOException {
        int s = stream;
        if (s != 0) {
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_CLOSE, null, 0, 0);
        }
    }

    public String toString() {
        return "SerialOutputStream[" + port.getName() + "]";
    }
}
