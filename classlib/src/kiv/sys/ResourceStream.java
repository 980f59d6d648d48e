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

    /**
     * The entry named path ("a/b/c.txt") of the wrapper images this VM has
     * open (the first image that holds it), or null when none does.
     */
    public static ResourceStream openInImages(String path) {
        int s = path == null ? 0 : openImageEntry(path);
        return s == 0 ? null : new ResourceStream(s);
    }

    /** Whether an open wrapper image holds the entry named path. */
    public static boolean inImages(String path) {
        ResourceStream in = openInImages(path);
        if (in == null) {
            return false;
        }
        try {
            in.close();
        } catch (IOException e) {
            // the stream was only looked at
        }
        return true;
    }

    /** A native stream over an image entry's bytes, 0 when no image holds it. */
    private static native int openImageEntry(String path);

    /** The number of bytes of the resource, -1 when it cannot be told. */
    public long length() {
        if (stream == 0) {
            return -1;
        }
        try {
            return NativeStream.streamOperation(stream, NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
        } catch (IOException e) {
            return -1;
        }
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
