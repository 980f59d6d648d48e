package java.io;

import kiv.nativeaccess.NativeStream;

/** Writes a file through a native stream (truncating it, or appending). */
public class FileOutputStream extends OutputStream {

    private int stream;

    public FileOutputStream(String name) throws FileNotFoundException {
        this(name, false);
    }

    public FileOutputStream(String name, boolean append) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        try {
            stream = NativeStream.openFileStream(name, append ? 'a' : 'w');
        } catch (IOException e) {
            throw new FileNotFoundException(name + " (" + e.getMessage() + ")");
        }
        if (stream == 0) {
            throw new FileNotFoundException(name);
        }
    }

    public FileOutputStream(File file) throws FileNotFoundException {
        this(file.getPath(), false);
    }

    public FileOutputStream(File file, boolean append) throws FileNotFoundException {
        this(file.getPath(), append);
    }

    private void ensureOpen() throws IOException {
        if (stream == 0) {
            throw new IOException("Stream Closed");
        }
    }

    public void write(int b) throws IOException {
        ensureOpen();
        NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_WRITE, null, 0, b & 0xff);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        ensureOpen();
        if (len > 0) {
            NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_WRITE, b, off, len);
        }
    }

    public void flush() throws IOException {
        ensureOpen();
        NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
    }

    public void close() throws IOException {
        int s = stream;
        if (s != 0) {
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
