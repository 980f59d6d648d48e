package java.util.zip;

import java.io.EOFException;
import java.io.IOException;
import java.io.InputStream;
import java.io.PushbackInputStream;

/**
 * Reads the entries of a zip stream one after the other from their local
 * headers. Each entry's data is checked against the CRC-32 and sizes its
 * header or data descriptor gives.
 */
public class ZipInputStream extends InflaterInputStream {

    private static final int LOC_SIG = 0x04034b50;
    private static final int EXT_SIG = 0x08074b50;

    private ZipEntry entry;
    private final CRC32 crc = new CRC32();
    private long storedLeft;
    private boolean entryEOF;
    private boolean closed;

    public ZipInputStream(InputStream in) {
        super(new PushbackInputStream(in, 512), new Inflater(true), 512);
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public ZipEntry getNextEntry() throws IOException {
        ensureOpen();
        if (entry != null) {
            closeEntry();
        }
        crc.reset();
        inf.reset();
        entry = readLOC();
        if (entry == null) {
            return null;
        }
        if (entry.method == ZipEntry.STORED) {
            storedLeft = entry.size;
        }
        entryEOF = false;
        return entry;
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        byte[] skip = new byte[512];
        while (read(skip, 0, skip.length) != -1) {
        }
        entryEOF = true;
    }

    public int available() throws IOException {
        ensureOpen();
        return entryEOF || entry == null ? 0 : 1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        if (entry == null || entryEOF) {
            return -1;
        }
        if (entry.method == ZipEntry.DEFLATED) {
            int n;
            try {
                n = super.read(b, off, len);
            } catch (EOFException eof) {
                throw new ZipException("invalid entry data (" + entry.name + " ends early)");
            }
            if (n == -1) {
                readEnd(entry);
                entryEOF = true;
                return -1;
            }
            crc.update(b, off, n);
            // With the size in the local header, inflating stops as soon as
            // the data holds more than it declares.
            if ((entry.flag & 8) == 0 && inf.getBytesWritten() > entry.size) {
                entryEOF = true;
                throw new ZipException("invalid entry size (" + entry.name + " holds more than the "
                    + entry.size + " bytes it declares)");
            }
            return n;
        }
        if (storedLeft <= 0) {
            entryEOF = true;
            if (crc.getValue() != entry.crc) {
                throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(entry.crc)
                    + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
            }
            return -1;
        }
        if (len > storedLeft) {
            len = (int) storedLeft;
        }
        int n = in.read(b, off, len);
        if (n == -1) {
            throw new ZipException("unexpected EOF");
        }
        crc.update(b, off, n);
        storedLeft -= n;
        return n;
    }

    public long skip(long n) throws IOException {
        if (n < 0) {
            throw new IllegalArgumentException("negative skip length");
        }
        ensureOpen();
        byte[] b = new byte[512];
        long total = 0;
        while (total < n) {
            long want = n - total;
            int r = read(b, 0, want < b.length ? (int) want : b.length);
            if (r == -1) {
                break;
            }
            total += r;
        }
        return total;
    }

    public void close() throws IOException {
        if (!closed) {
            super.close();
            inf.end();
            closed = true;
        }
    }

    protected ZipEntry createZipEntry(String name) {
        return new ZipEntry(name);
    }

    private ZipEntry readLOC() throws IOException {
        byte[] h = new byte[30];
        int got = readAll(h, 0, 30);
        if (got < 30 || ZipFile.get32(h, 0) != LOC_SIG) {
            return null;   // the central directory (or the end) follows the last entry
        }
        int flag = ZipFile.get16(h, 6);
        int nameLength = ZipFile.get16(h, 26);
        int extraLength = ZipFile.get16(h, 28);
        byte[] nameBytes = new byte[nameLength];
        readFully(nameBytes, 0, nameLength);
        ZipEntry e = createZipEntry(ZipFile.decode(nameBytes, 0, nameLength));
        if ((flag & 1) != 0) {
            throw new ZipException("encrypted ZIP entry not supported");
        }
        e.flag = flag;
        e.method = ZipFile.get16(h, 8);
        e.xdostime = ZipFile.get32(h, 10) & 0xffffffffL;
        if ((flag & 8) == 0) {
            e.crc = ZipFile.get32(h, 14) & 0xffffffffL;
            e.csize = ZipFile.get32(h, 18) & 0xffffffffL;
            e.size = ZipFile.get32(h, 22) & 0xffffffffL;
        } else if (e.method != ZipEntry.DEFLATED) {
            throw new ZipException("only DEFLATED entries can have EXT descriptor");
        }
        if (e.method != ZipEntry.STORED && e.method != ZipEntry.DEFLATED) {
            throw new ZipException("invalid compression method");
        }
        if (e.method == ZipEntry.STORED && e.size != e.csize) {
            throw new ZipException("invalid entry size (stored sizes differ)");
        }
        if (extraLength > 0) {
            byte[] extra = new byte[extraLength];
            readFully(extra, 0, extraLength);
            e.extra = extra;
        }
        return e;
    }

    // After the deflated data: give back what the inflater did not use, read
    // the data descriptor when there is one, and check sizes and CRC.
    private void readEnd(ZipEntry e) throws IOException {
        int n = inf.getRemaining();
        if (n > 0) {
            ((PushbackInputStream) in).unread(buf, len - n, n);
        }
        if ((e.flag & 8) != 0) {
            byte[] d = new byte[16];
            readFully(d, 0, 12);
            if (ZipFile.get32(d, 0) == EXT_SIG) {
                readFully(d, 12, 4);
                e.crc = ZipFile.get32(d, 4) & 0xffffffffL;
                e.csize = ZipFile.get32(d, 8) & 0xffffffffL;
                e.size = ZipFile.get32(d, 12) & 0xffffffffL;
            } else {
                e.crc = ZipFile.get32(d, 0) & 0xffffffffL;
                e.csize = ZipFile.get32(d, 4) & 0xffffffffL;
                e.size = ZipFile.get32(d, 8) & 0xffffffffL;
            }
        }
        if (e.size != (inf.getBytesWritten() & 0xffffffffL)) {
            throw new ZipException("invalid entry size (expected " + e.size + " but got "
                + inf.getBytesWritten() + " bytes)");
        }
        if (e.csize != (inf.getBytesRead() & 0xffffffffL)) {
            throw new ZipException("invalid entry compressed size (expected " + e.csize + " but got "
                + inf.getBytesRead() + " bytes)");
        }
        if (e.crc != crc.getValue()) {
            throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(e.crc)
                + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
        }
    }

    private int readAll(byte[] b, int off, int length) throws IOException {
        int total = 0;
        while (total < length) {
            int r = in.read(b, off + total, length - total);
            if (r == -1) {
                break;
            }
            total += r;
        }
        return total;
    }

    private void readFully(byte[] b, int off, int length) throws IOException {
        if (readAll(b, off, length) < length) {
            throw new EOFException("Unexpected end of ZIP input stream");
        }
    }
}
