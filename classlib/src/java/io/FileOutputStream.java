package java.io;

import kiv.nativeaccess.NativeStream;

/** Writes a file through a native stream (truncating it, or appending). */
public class FileOutputStream extends OutputStream {

    private int stream;
    /** Standard output or error when made from FileDescriptor.out or err. */
    private OutputStream console;
    private FileDescriptor fd;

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

    /** Writes to the file open in fd (shared with the streams that use it), or to standard output or error. */
    public FileOutputStream(FileDescriptor fdObj) {
        if (fdObj == null) {
            throw new NullPointerException();
        }
        fd = fdObj;
        if (fdObj.standard == 1 || fdObj.standard == 2) {
            console = new kiv.sys.ConsoleOutput(fdObj.standard == 2);
        } else {
            stream = fdObj.stream;
        }
    }

    public final FileDescriptor getFD() throws IOException {
        if (fd == null) {
            fd = new FileDescriptor(stream, -1);
        }
        return fd;
    }

    private void ensureOpen() throws IOException {
        if (fd != null && fd.standard < 0 && fd.stream == 0) {
            stream = 0;
        }
        if (stream == 0) {
            throw new IOException("Stream Closed");
        }
    }

    public void write(int b) throws IOException {
        if (console != null) {
            console.write(b);
            return;
        }
        ensureOpen();
        NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_WRITE, null, 0, b & 0xff);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (console != null) {
            console.write(b, off, len);
            return;
        }
        ensureOpen();
        if (len > 0) {
            NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_WRITE, b, off, len);
        }
    }

    public void flush() throws IOException {
        if (console != null) {
            return;
        }
        ensureOpen();
        NativeStream.streamOperation(stream, NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
    }

    public void close() throws IOException {
        console = null;
        int s = stream;
        if (fd != null && fd.standard < 0) {
            fd.stream = 0;
        }
        if (s != 0) {
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_CLOSE, null, 0, 0);
        }
    }
}
