package java.net;

import java.io.IOException;
import java.io.OutputStream;
import kiv.nativeaccess.NativeStream;

/** The output side of a connected Socket: each write is sent whole before it returns. */
final class SocketOutputStream extends OutputStream {

    private final Socket socket;
    private final int stream;

    SocketOutputStream(Socket socket, int stream) {
        this.socket = socket;
        this.stream = stream;
    }

    public void write(int b) throws IOException {
        write(new byte[] {(byte) b}, 0, 1);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (socket.isClosed()) {
            throw new SocketException("Socket closed");
        }
        if (len > 0) {
            NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_WRITE, b, off, len);
        }
    }

    public void close() throws IOException {
        socket.close();
    }
}
