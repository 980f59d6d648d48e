package java.io;

import kiv.nativeaccess.NativeStream;

/**
 * Reads and writes a file at any position through a native file stream.
 * Mode "r" reads; "rw", "rws" and "rwd" read and write, creating the file
 * when missing. Writes go to the system at once; under "rws" each also
 * reaches the device with the file's metadata before it returns, under
 * "rwd" with its data.
 */
public class RandomAccessFile implements DataOutput, DataInput, Closeable {

    private int stream;
    private final String path;
    private final boolean writable;
    private FileDescriptor fd;

    public RandomAccessFile(String name, String mode) throws FileNotFoundException {
        if (name == null) {
            throw new NullPointerException();
        }
        char openMode;
        if (mode.equals("r")) {
            writable = false;
            openMode = 'r';
        } else if (mode.equals("rw") || mode.equals("rws") || mode.equals("rwd")) {
            writable = true;
            // 'x': read-write from the start, without truncating; 's' and 'd' also sync each write.
            openMode = mode.equals("rws") ? 's' : mode.equals("rwd") ? 'd' : 'x';
        } else {
            throw new IllegalArgumentException("Illegal mode \"" + mode
                + "\" must be one of \"r\", \"rw\", \"rws\", or \"rwd\"");
        }
        path = name;
        try {
            stream = NativeStream.openFileStream(name, openMode);
        } catch (IOException e) {
            throw new FileNotFoundException(name + " (" + e.getMessage() + ")");
        }
    }

    public RandomAccessFile(File file, String mode) throws FileNotFoundException {
        this(file.getPath(), mode);
    }

    private int open() throws IOException {
        if (fd != null && fd.stream == 0) {
            stream = 0;
        }
        if (stream == 0) {
            throw new IOException("Stream Closed");
        }
        return stream;
    }

    private void checkWritable() throws IOException {
        if (!writable) {
            throw new IOException("Bad file descriptor");
        }
    }

    public int read() throws IOException {
        return (int) NativeStream.streamOperation(open(), NativeStream.INPUT_OP_READ, null, 0, 1);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        int s = open();
        if (len == 0) {
            return 0;
        }
        long n = NativeStream.streamOperation(s, NativeStream.INPUT_OP_READ, b, off, len);
        return n <= 0 ? -1 : (int) n;
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public final void readFully(byte[] b) throws IOException {
        readFully(b, 0, b.length);
    }

    public final void readFully(byte[] b, int off, int len) throws IOException {
        int n = 0;
        while (n < len) {
            int r = read(b, off + n, len - n);
            if (r < 0) {
                throw new EOFException();
            }
            n += r;
        }
    }

    public int skipBytes(int n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        long pos = getFilePointer();
        long len = length();
        long target = Math.min(pos + n, len);
        if (target <= pos) {
            return 0;
        }
        seek(target);
        return (int) (target - pos);
    }

    public void write(int b) throws IOException {
        int s = open();
        checkWritable();
        NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_WRITE, null, 0, b & 0xff);
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        int s = open();
        checkWritable();
        if (len > 0) {
            NativeStream.streamOperation(s, NativeStream.OUTPUT_OP_WRITE, b, off, len);
        }
    }

    public long getFilePointer() throws IOException {
        return NativeStream.streamOperation(open(), NativeStream.RANDOM_OP_GET_POSITION, null, 0, 0);
    }

    public void seek(long pos) throws IOException {
        if (pos < 0) {
            throw new IOException("Negative seek offset");
        }
        NativeStream.streamOperation(open(), NativeStream.RANDOM_OP_SET_POSITION, null, 0, pos);
    }

    public long length() throws IOException {
        return NativeStream.streamOperation(open(), NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
    }

    public void setLength(long newLength) throws IOException {
        int s = open();
        checkWritable();
        if (newLength < 0) {
            throw new IOException("Invalid argument");
        }
        long pos = getFilePointer();
        NativeStream.streamOperation(s, NativeStream.RANDOM_OP_SET_LENGTH, null, 0, newLength);
        // As Java has it: the pointer stays unless the file got shorter than it.
        seek(pos > newLength ? newLength : pos);
    }

    /** The descriptor of the open file; streams made from it share it. */
    public final FileDescriptor getFD() throws IOException {
        if (fd == null) {
            fd = new FileDescriptor(stream, -1);
        }
        return fd;
    }

    public void close() throws IOException {
        int s = stream;
        if (fd != null) {
            fd.stream = 0;
        }
        if (s != 0) {
            stream = 0;
            NativeStream.streamOperation(s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        }
    }

    // ---- DataInput

    private int readOrEOF() throws IOException {
        int b = read();
        if (b < 0) {
            throw new EOFException();
        }
        return b;
    }

    public final boolean readBoolean() throws IOException {
        return readOrEOF() != 0;
    }

    public final byte readByte() throws IOException {
        return (byte) readOrEOF();
    }

    public final int readUnsignedByte() throws IOException {
        return readOrEOF();
    }

    public final short readShort() throws IOException {
        return (short) readUnsignedShort();
    }

    public final int readUnsignedShort() throws IOException {
        byte[] b = new byte[2];
        readFully(b);
        return ((b[0] & 0xff) << 8) | (b[1] & 0xff);
    }

    public final char readChar() throws IOException {
        return (char) readUnsignedShort();
    }

    public final int readInt() throws IOException {
        byte[] b = new byte[4];
        readFully(b);
        return ((b[0] & 0xff) << 24) | ((b[1] & 0xff) << 16) | ((b[2] & 0xff) << 8) | (b[3] & 0xff);
    }

    public final long readLong() throws IOException {
        long high = readInt() & 0xffffffffL;
        return (high << 32) | (readInt() & 0xffffffffL);
    }

    public final float readFloat() throws IOException {
        return Float.intBitsToFloat(readInt());
    }

    public final double readDouble() throws IOException {
        return Double.longBitsToDouble(readLong());
    }

    /** A line of bytes taken as Latin-1, ended by "\n", "\r" or "\r\n"; null at the end. */
    public final String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        int c = read();
        if (c == -1) {
            return null;
        }
        while (c != -1 && c != '\n') {
            if (c == '\r') {
                long mark = getFilePointer();
                if (read() != '\n') {
                    seek(mark);
                }
                break;
            }
            sb.append((char) c);
            c = read();
        }
        return sb.toString();
    }

    public final String readUTF() throws IOException {
        int n = readUnsignedShort();
        byte[] b = new byte[n + 2];
        b[0] = (byte) (n >> 8);
        b[1] = (byte) n;
        readFully(b, 2, n);
        return new DataInputStream(new ByteArrayInputStream(b)).readUTF();
    }

    // ---- DataOutput

    public final void writeBoolean(boolean v) throws IOException {
        write(v ? 1 : 0);
    }

    public final void writeByte(int v) throws IOException {
        write(v);
    }

    public final void writeShort(int v) throws IOException {
        write(new byte[] {(byte) (v >> 8), (byte) v}, 0, 2);
    }

    public final void writeChar(int v) throws IOException {
        writeShort(v);
    }

    public final void writeInt(int v) throws IOException {
        write(new byte[] {(byte) (v >> 24), (byte) (v >> 16), (byte) (v >> 8), (byte) v}, 0, 4);
    }

    public final void writeLong(long v) throws IOException {
        writeInt((int) (v >> 32));
        writeInt((int) v);
    }

    public final void writeFloat(float v) throws IOException {
        writeInt(Float.floatToIntBits(v));
    }

    public final void writeDouble(double v) throws IOException {
        writeLong(Double.doubleToLongBits(v));
    }

    public final void writeBytes(String s) throws IOException {
        byte[] b = new byte[s.length()];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) s.charAt(i);
        }
        write(b, 0, b.length);
    }

    public final void writeChars(String s) throws IOException {
        byte[] b = new byte[s.length() * 2];
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            b[2 * i] = (byte) (c >> 8);
            b[2 * i + 1] = (byte) c;
        }
        write(b, 0, b.length);
    }

    public final void writeUTF(String s) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream(s.length() + 2);
        new DataOutputStream(bytes).writeUTF(s);
        byte[] b = bytes.toByteArray();
        write(b, 0, b.length);
    }
}
