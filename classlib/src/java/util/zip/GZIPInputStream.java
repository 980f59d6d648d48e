package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;

/**
 * Reads the gzip format. Members that follow one another are read as one
 * stream, as gunzip does; the CRC-32 and size of every member are checked.
 */
public class GZIPInputStream extends InflaterInputStream {

    public static final int GZIP_MAGIC = 0x8b1f;

    private static final int FHCRC = 2;
    private static final int FEXTRA = 4;
    private static final int FNAME = 8;
    private static final int FCOMMENT = 16;

    protected CRC32 crc = new CRC32();
    protected boolean eos;

    private boolean closed;

    public GZIPInputStream(InputStream in, int size) throws IOException {
        super(in, new Inflater(true), size);
        readHeader(in, true);
    }

    public GZIPInputStream(InputStream in) throws IOException {
        this(in, 512);
    }

    public int read(byte[] buf, int off, int len) throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
        if (eos) {
            return -1;
        }
        int n = super.read(buf, off, len);
        if (n == -1) {
            if (readTrailer()) {
                eos = true;
            } else {
                return read(buf, off, len);
            }
        } else {
            crc.update(buf, off, n);
        }
        return n;
    }

    public void close() throws IOException {
        if (!closed) {
            inf.end();
            super.close();
            eos = true;
            closed = true;
        }
    }

    // The member header; false at a clean end of input when `first` is false.
    private boolean readHeader(InputStream source, boolean first) throws IOException {
        CheckedInputStream header = new CheckedInputStream(source, crc);
        crc.reset();
        int b0 = header.read();
        if (b0 == -1 && !first) {
            return false;
        }
        int b1 = header.read();
        if (b0 != 0x1f || b1 != 0x8b) {
            if (first) {
                throw new ZipException("Not in GZIP format");
            }
            return false;   // trailing bytes after a member are ignored
        }
        if (readUByte(header) != 8) {
            throw new ZipException("Unsupported compression method");
        }
        int flags = readUByte(header);
        skipBytes(header, 6);
        if ((flags & FEXTRA) != 0) {
            skipBytes(header, readUShort(header));
        }
        if ((flags & FNAME) != 0) {
            while (readUByte(header) != 0) {
            }
        }
        if ((flags & FCOMMENT) != 0) {
            while (readUByte(header) != 0) {
            }
        }
        if ((flags & FHCRC) != 0) {
            int v = (int) crc.getValue() & 0xffff;
            if (readUShort(header) != v) {
                throw new ZipException("Corrupt GZIP header");
            }
        }
        crc.reset();
        return true;
    }

    // Checks the member trailer; true at the end of the input, false when
    // another member follows (and its header was read).
    private boolean readTrailer() throws IOException {
        InputStream rest = this.in;
        int n = inf.getRemaining();
        if (n > 0) {
            rest = new java.io.SequenceInputStream(
                new java.io.ByteArrayInputStream(buf, len - n, n), this.in);
        }
        if (readUInt(rest) != crc.getValue() || readUInt(rest) != (inf.getBytesWritten() & 0xffffffffL)) {
            throw new ZipException("Corrupt GZIP trailer");
        }
        if (!readHeader(rest, false)) {
            return true;
        }
        this.in = rest;
        inf.reset();
        return false;
    }

    private static long readUInt(InputStream in) throws IOException {
        long s = readUShort(in);
        return ((long) readUShort(in) << 16) | s;
    }

    private static int readUShort(InputStream in) throws IOException {
        int b = readUByte(in);
        return (readUByte(in) << 8) | b;
    }

    private static int readUByte(InputStream in) throws IOException {
        int b = in.read();
        if (b == -1) {
            throw new EOFException();
        }
        return b;
    }

    private static void skipBytes(InputStream in, int n) throws IOException {
        while (n-- > 0) {
            readUByte(in);
        }
    }
}
