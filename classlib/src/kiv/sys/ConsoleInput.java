package kiv.sys;

import java.io.IOException;
import java.io.InputStream;

import kiv.nativeaccess.NativeStream;

/**
 * Bytes from the process's standard input. Standard output is flushed before
 * each read, so a prompt printed without a line end is seen.
 */
public final class ConsoleInput extends InputStream {

    private int stream;
    private boolean ended;

    public int read() throws IOException {
        byte[] one = new byte[1];
        int n = read(one, 0, 1);
        return n <= 0 ? -1 : one[0] & 0xff;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (ended) {
            return -1;
        }
        System.out.flush();
        if (stream == 0) {
            stream = NativeStream.getNativeStream(0);
            if (stream == 0) {
                ended = true;
                return -1;
            }
        }
        long n = NativeStream.streamOperation(stream, NativeStream.INPUT_OP_READ, b, off, len);
        if (n <= 0) {
            ended = true;
            return -1;
        }
        return (int) n;
    }
}
