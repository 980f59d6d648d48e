package java.io;

import kiv.nativeaccess.NativeStream;

/** Reads a file through a native stream. */
public class FileInputStream extends InputStream {

    private final String path;
    /** Standard input when made from FileDescriptor.in. */
    private InputStream console;
    private FileDescriptor fd;

    public FileInputStream(String name) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        path = name;
        try {
            nativeStream = NativeStream.openFileStream(name, 'r');
        } catch (IOException e) {
            throw new FileNotFoundException(name + " (" + e.getMessage() + ")");
        }
        if (nativeStream == 0) {
            throw new FileNotFoundException(name);
        }
    }

    public FileInputStream(File file) throws FileNotFoundException {
        this(file.getPath());
    }

    /** Reads the file open in fd (shared with the streams that use it), or standard input. */
    public FileInputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        path = null;
        fd = fdObj;
        if (fdObj.standard == 0) {
            console = System.in;
        } else {
            nativeStream = fdObj.stream;
        }
    }

    public final FileDescriptor getFD() throws IOException {
        if (fd == null) {
            fd = new FileDescriptor(nativeStream, -1);
        }
        return fd;
    }

    private void ensureOpen() throws IOException {
        if (fd != null && fd.standard < 0 && fd.stream == 0) {
            nativeStream = 0;
        }
        if (nativeStream == 0) {
            throw new IOException("Stream Closed");
        }
    }

    public int read() throws IOException {
        if (console != null) {
            return console.read();
        }
        ensureOpen();
        return (int) NativeStream.streamOperation(nativeStream, NativeStream.INPUT_OP_READ, null, 0, 1);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (console != null) {
            return console.read(b, off, len);
        }
        ensureOpen();
        if (len == 0) {
            return 0;
        }
        long n = NativeStream.streamOperation(nativeStream, NativeStream.INPUT_OP_READ, b, off, len);
        return n <= 0 ? -1 : (int) n;
    }

    public long skip(long n) throws IOException {
        if (console != null) {
            return console.skip(n);
        }
        ensureOpen();
        if (n <= 0) {
            return 0;
        }
        long r = NativeStream.streamOperation(nativeStream, NativeStream.INPUT_OP_SKIP, null, 0, n);
        return r < 0 ? 0 : r;
    }

    public int available() throws IOException {
        if (console != null) {
            return console.available();
        }
        ensureOpen();
        long length = NativeStream.streamOperation(nativeStream, NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
        long pos = NativeStream.streamOperation(nativeStream, NativeStream.RANDOM_OP_GET_POSITION, null, 0, 0);
        long left = length - pos;
        return left < 0 ? 0 : (int) Math.min(left, Integer.MAX_VALUE);
    }

    public void close() throws IOException {
        console = null;
        int s = nativeStream;
        if (fd != null && fd.standard < 0) {
            fd.stream = 0;
        }
        if (s != 0) {
            nativeStream = 0;
            NativeStream.streamOperation(s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
