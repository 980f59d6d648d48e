package java.net;

import java.io.IOException;
import java.io.InputStream;
import kiv.nativeaccess.NativeStream;

/** The input side of a connected Socket: reads go to the socket's native stream. */
final class SocketInputStream extends InputStream {

    private final Socket socket;
    private final int stream;
    private boolean eof;

    SocketInputStream(Socket socket, int stream) {
        this.socket = socket;
        this.stream = stream;
    }

    public int read() throws IOException {
        byte[] one = new byte[1];
        int n = read(one, 0, 1);
        return n <= 0 ? -1 : one[0] & 0xff;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (socket.isClosed()) {
            throw new SocketException("Socket closed");
        }
        if (eof || socket.isInputShutdown()) {
            return -1;
        }
        if (len == 0) {
            return 0;
        }
        long n = NativeStream.streamOperation(stream, NativeStream.INPUT_OP_READ, b, off, len);
        if (n <= 0) {
            eof = true;
            return -1;
        }
        return (int) n;
    }

    public int available() throws IOException {
        if (socket.isClosed()) {
            throw new SocketException("Socket closed");
        }
        return 0;
    }

    public void close() throws IOException {
        socket.close();
    }
}
