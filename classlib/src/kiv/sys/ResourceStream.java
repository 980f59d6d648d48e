package kiv.sys;

import java.io.IOException;
import java.io.InputStream;

import kiv.nativeaccess.NativeStream;

/** A resource of the class path (image entry, zip entry or file), read through its native stream. */
public final class ResourceStream extends InputStream {

    private int stream;

    private ResourceStream(int stream) {
        this.stream = stream;
    }

    /** The resource named path ("a/b/c.txt"), or null when there is none. */
    public static InputStream open(Class<?> owner, String path) {
        int s;
        try {
            s = Vm.getStreamedResource(owner, path, false);
        } catch (Throwable t) {
            return null;
        }
        return s == 0 ? null : new ResourceStream(s);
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
        if (stream == 0) {
            throw new IOException("Stream is closed.");
        }
        if (len == 0) {
            return 0;
        }
        long n = NativeStream.streamOperation(stream, NativeStream.INPUT_OP_READ, b, off, len);
        return n <= 0 ? -1 : (int) n;
    }

    public long skip(long n) throws IOException {
        if (stream == 0 || n <= 0) {
            return 0;
        }
        long r = NativeStream.streamOperation(stream, NativeStream.INPUT_OP_SKIP, null, 0, n);
        return r < 0 ? 0 : r;
    }

    public void close() throws IOException {
        if (stream != 0) {
            int s = stream;
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
