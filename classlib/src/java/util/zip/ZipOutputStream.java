package java.util.zip;

import java.io.IOException;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;

/**
 * Writes a zip file entry by entry: a local header, the data (deflated, with
 * a data descriptor after it, or stored with sizes and CRC given up front),
 * and at the end the central directory. Sizes beyond 4 GB (zip64) are not
 * written.
 */
public class ZipOutputStream extends DeflaterOutputStream {

    public static final int STORED = ZipEntry.STORED;
    public static final int DEFLATED = ZipEntry.DEFLATED;

    private final List<ZipEntry> entries = new ArrayList<ZipEntry>();
    private final HashSet<String> names = new HashSet<String>();
    private final CRC32 crc = new CRC32();
    private ZipEntry current;
    private long written;
    private long entryStart;
    private int method = DEFLATED;
    private byte[] comment;
    private boolean finished;
    private boolean closed;

    public ZipOutputStream(OutputStream out) {
        super(out, new Deflater(Deflater.DEFAULT_COMPRESSION, true));
    }

    private void ensureOpen() throws IOException {
        if (closed) {
            throw new IOException("Stream closed");
        }
    }

    public void setComment(String comment) {
        if (comment != null) {
            this.comment = utf8(comment);
            if (this.comment.length > 0xffff) {
                throw new IllegalArgumentException("ZIP file comment too long.");
            }
        }
    }

    public void setMethod(int method) {
        if (method != DEFLATED && method != STORED) {
            throw new IllegalArgumentException("invalid compression method");
        }
        this.method = method;
    }

    public void setLevel(int level) {
        def.setLevel(level);
    }

    public void putNextEntry(ZipEntry e) throws IOException {
        ensureOpen();
        if (current != null) {
            closeEntry();
        }
        if (e.xdostime == -1) {
            e.setTime(System.currentTimeMillis());
        }
        if (e.method == -1) {
            e.method = method;
        }
        e.flag = 0;
        if (e.method == STORED) {
            if (e.size == -1) {
                e.size = e.csize;
            } else if (e.csize == -1) {
                e.csize = e.size;
            } else if (e.size != e.csize) {
                throw new ZipException("STORED entry where compressed != uncompressed size");
            }
            if (e.size == -1 || e.crc == -1) {
                throw new ZipException("STORED entry missing size, compressed size, or crc-32");
            }
        } else {
            e.flag = 8;   // sizes and CRC follow the data
        }
        if (!names.add(e.name)) {
            throw new ZipException("duplicate entry: " + e.name);
        }
        byte[] name = utf8(e.name);
        if (!isAscii(e.name)) {
            e.flag |= 0x800;
        }
        e.offset = written;
        entries.add(e);
        current = e;
        writeLOC(e, name);
        entryStart = written;
        crc.reset();
    }

    public void closeEntry() throws IOException {
        ensureOpen();
        ZipEntry e = current;
        if (e == null) {
            return;
        }
        if (e.method == DEFLATED) {
            def.finish();
            while (!def.finished()) {
                deflate();
            }
            e.size = def.getBytesRead();
            e.csize = def.getBytesWritten();
            e.crc = crc.getValue();
            def.reset();
            writeEXT(e);
        } else {
            long n = written - entryStart;
            if (e.size != n) {
                throw new ZipException("invalid entry size (expected " + e.size + " but got " + n + " bytes)");
            }
            if (e.crc != crc.getValue()) {
                throw new ZipException("invalid entry crc-32 (expected 0x" + Long.toHexString(e.crc)
                    + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
            }
        }
        if (e.size > 0xffffffffL || e.csize > 0xffffffffL || written > 0xffffffffL) {
            throw new ZipException("entry too large for a zip file without zip64: " + e.name);
        }
        current = null;
    }

    public synchronized void write(byte[] b, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return;
        }
        if (current == null) {
            throw new ZipException("no current ZIP entry");
        }
        if (current.method == DEFLATED) {
            super.write(b, off, len);
        } else {
            if (written - entryStart + len > current.size) {
                throw new ZipException("attempt to write past end of STORED entry");
            }
            out.write(b, off, len);
            written += len;
        }
        crc.update(b, off, len);
    }

    protected void deflate() throws IOException {
        int n = def.deflate(buf, 0, buf.length, Deflater.NO_FLUSH);
        if (n > 0) {
            out.write(buf, 0, n);
            written += n;
        }
    }

    public void finish() throws IOException {
        ensureOpen();
        if (finished) {
            return;
        }
        if (current != null) {
            closeEntry();
        }
        long cenStart = written;
        for (ZipEntry e : entries) {
            writeCEN(e);
        }
        long cenSize = written - cenStart;
        if (entries.size() > 0xffff) {
            throw new ZipException("too many entries for a zip file without zip64");
        }
        byte[] end = new byte[22];
        put32(end, 0, 0x06054b50);
        put16(end, 8, entries.size());
        put16(end, 10, entries.size());
        put32(end, 12, (int) cenSize);
        put32(end, 16, (int) cenStart);
        put16(end, 20, comment == null ? 0 : comment.length);
        writeRaw(end);
        if (comment != null) {
            writeRaw(comment);
        }
        finished = true;
    }

    public void close() throws IOException {
        if (!closed) {
            try {
                finish();
            } finally {
                closed = true;
                def.end();
                out.close();
            }
        }
    }

    private void writeLOC(ZipEntry e, byte[] name) throws IOException {
        byte[] extra = e.extra == null ? new byte[0] : e.extra;
        byte[] h = new byte[30];
        put32(h, 0, 0x04034b50);
        put16(h, 4, e.method == STORED ? 10 : 20);
        put16(h, 6, e.flag);
        put16(h, 8, e.method);
        put32(h, 10, (int) e.xdostime);
        if ((e.flag & 8) == 0) {
            put32(h, 14, (int) e.crc);
            put32(h, 18, (int) e.csize);
            put32(h, 22, (int) e.size);
        }
        put16(h, 26, name.length);
        put16(h, 28, extra.length);
        writeRaw(h);
        writeRaw(name);
        writeRaw(extra);
    }

    private void writeEXT(ZipEntry e) throws IOException {
        byte[] d = new byte[16];
        put32(d, 0, 0x08074b50);
        put32(d, 4, (int) e.crc);
        put32(d, 8, (int) e.csize);
        put32(d, 12, (int) e.size);
        writeRaw(d);
    }

    private void writeCEN(ZipEntry e) throws IOException {
        byte[] name = utf8(e.name);
        byte[] extra = e.extra == null ? new byte[0] : e.extra;
        byte[] text = e.comment == null ? new byte[0] : utf8(e.comment);
        byte[] h = new byte[46];
        put32(h, 0, 0x02014b50);
        put16(h, 4, e.method == STORED ? 10 : 20);
        put16(h, 6, e.method == STORED ? 10 : 20);
        put16(h, 8, e.flag);
        put16(h, 10, e.method);
        put32(h, 12, (int) e.xdostime);
        put32(h, 16, (int) e.crc);
        put32(h, 20, (int) e.csize);
        put32(h, 24, (int) e.size);
        put16(h, 28, name.length);
        put16(h, 30, extra.length);
        put16(h, 32, text.length);
        put32(h, 42, (int) e.offset);
        writeRaw(h);
        writeRaw(name);
        writeRaw(extra);
        writeRaw(text);
    }

    private void writeRaw(byte[] b) throws IOException {
        out.write(b, 0, b.length);
        written += b.length;
    }

    private static byte[] utf8(String s) {
        char[] c = s.toCharArray();
        return kiv.io.Utf8.encode(c, 0, c.length);
    }

    private static boolean isAscii(String s) {
        for (int i = 0; i < s.length(); i++) {
            if (s.charAt(i) >= 0x80) {
                return false;
            }
        }
        return true;
    }

    private static void put16(byte[] b, int at, int v) {
        b[at] = (byte) v;
        b[at + 1] = (byte) (v >> 8);
    }

    private static void put32(byte[] b, int at, int v) {
        put16(b, at, v);
        put16(b, at + 2, v >>> 16);
    }
}
