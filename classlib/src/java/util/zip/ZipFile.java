package java.util.zip;

import java.io.Closeable;
import java.io.EOFException;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.RandomAccessFile;
import java.util.ArrayList;
import java.util.Enumeration;
import java.util.HashMap;
import java.util.Iterator;
import java.util.List;

/**
 * Reads a zip file through its central directory. Every size and offset the
 * file gives is checked against the file's length before it is used, so a
 * damaged or hostile file raises ZipException and never makes the reader
 * allocate more than the file holds.
 */
public class ZipFile implements Closeable {

    public static final int OPEN_READ = 1;
    public static final int OPEN_DELETE = 4;

    private static final int END_SIG = 0x06054b50;
    private static final int CEN_SIG = 0x02014b50;
    private static final int LOC_SIG = 0x04034b50;
    private static final int END_SIZE = 22;
    private static final int CEN_SIZE = 46;
    private static final int LOC_SIZE = 30;

    private final String name;
    private RandomAccessFile file;
    private final List<ZipEntry> entries = new ArrayList<ZipEntry>();
    private final HashMap<String, ZipEntry> byName = new HashMap<String, ZipEntry>();
    private String comment;
    private final List<InputStream> open = new ArrayList<InputStream>();

    public ZipFile(String name) throws IOException {
        this(new File(name), OPEN_READ);
    }

    public ZipFile(File file) throws IOException {
        this(file, OPEN_READ);
    }

    public ZipFile(File f, int mode) throws IOException {
        name = f.getPath();
        file = new RandomAccessFile(f, "r");
        try {
            readCentralDirectory();
        } catch (IOException e) {
            file.close();
            throw e;
        }
        if ((mode & OPEN_DELETE) != 0) {
            f.delete();
        }
    }

    public String getName() {
        return name;
    }

    public String getComment() {
        ensureOpen();
        return comment;
    }

    public int size() {
        ensureOpen();
        return entries.size();
    }

    public ZipEntry getEntry(String entryName) {
        if (entryName == null) {
            throw new NullPointerException("name");
        }
        ensureOpen();
        ZipEntry e = byName.get(entryName);
        if (e == null && !entryName.endsWith("/")) {
            e = byName.get(entryName + "/");
        }
        return e == null ? null : new ZipEntry(e);
    }

    public Enumeration<? extends ZipEntry> entries() {
        ensureOpen();
        final Iterator<ZipEntry> it = entries.iterator();
        return new Enumeration<ZipEntry>() {
            public boolean hasMoreElements() {
                return it.hasNext();
            }

            public ZipEntry nextElement() {
                return new ZipEntry(it.next());
            }
        };
    }

    public InputStream getInputStream(ZipEntry entry) throws IOException {
        if (entry == null) {
            throw new NullPointerException("entry");
        }
        ensureOpen();
        ZipEntry e = byName.get(entry.getName());
        if (e == null) {
            return null;
        }
        long dataStart;
        synchronized (this) {
            byte[] loc = new byte[LOC_SIZE];
            file.seek(e.offset);
            file.readFully(loc);
            if (get32(loc, 0) != LOC_SIG) {
                throw new ZipException("invalid LOC header (bad signature)");
            }
            dataStart = e.offset + LOC_SIZE + get16(loc, 26) + get16(loc, 28);
        }
        if (dataStart + e.csize > file.length()) {
            throw new ZipException("invalid LOC header (bad data size)");
        }
        InputStream raw = new EntryData(dataStart, e.csize);
        InputStream in;
        if (e.method == ZipEntry.STORED) {
            in = raw;
        } else if (e.method == ZipEntry.DEFLATED) {
            int size = (int) Math.max(64, Math.min(8192, e.csize + 1));
            in = new InflaterInputStream(raw, new Inflater(true), size) {
                public void close() throws IOException {
                    inf.end();
                    super.close();
                }
            };
        } else {
            throw new ZipException("invalid compression method " + e.method);
        }
        in = new CheckedEntry(in, e);
        synchronized (open) {
            open.add(in);
        }
        return in;
    }

    public void close() throws IOException {
        if (file == null) {
            return;
        }
        List<InputStream> streams;
        synchronized (open) {
            streams = new ArrayList<InputStream>(open);
            open.clear();
        }
        for (InputStream s : streams) {
            s.close();
        }
        synchronized (this) {
            file.close();
            file = null;
        }
    }

    private void ensureOpen() {
        if (file == null) {
            throw new IllegalStateException("zip file closed");
        }
    }

    private void readCentralDirectory() throws IOException {
        long length = file.length();
        if (length < END_SIZE) {
            throw new ZipException("zip END header not found");
        }
        int tailSize = (int) Math.min(length, END_SIZE + 0xFFFF);
        byte[] tail = new byte[tailSize];
        file.seek(length - tailSize);
        file.readFully(tail);
        int end = -1;
        for (int i = tailSize - END_SIZE; i >= 0; i--) {
            if (get32(tail, i) == END_SIG && i + END_SIZE + get16(tail, i + 20) <= tailSize) {
                end = i;
                break;
            }
        }
        if (end < 0) {
            throw new ZipException("zip END header not found");
        }
        long endPos = length - tailSize + end;
        int total = get16(tail, end + 10);
        long cenSize = get32(tail, end + 12) & 0xffffffffL;
        long cenOffset = get32(tail, end + 16) & 0xffffffffL;
        int commentLength = get16(tail, end + 20);
        if (commentLength > 0) {
            comment = decode(tail, end + END_SIZE, commentLength);
        }
        if (cenOffset + cenSize > endPos) {
            throw new ZipException("invalid END header (bad central directory offset)");
        }
        if ((long) total * CEN_SIZE > cenSize) {
            throw new ZipException("invalid END header (bad entry count)");
        }
        byte[] cen = new byte[(int) cenSize];
        file.seek(cenOffset);
        file.readFully(cen);
        int p = 0;
        for (int i = 0; i < total; i++) {
            if (p + CEN_SIZE > cen.length || get32(cen, p) != CEN_SIG) {
                throw new ZipException("invalid CEN header (bad signature)");
            }
            int flag = get16(cen, p + 8);
            int nameLength = get16(cen, p + 28);
            int extraLength = get16(cen, p + 30);
            int commentLen = get16(cen, p + 32);
            if (p + CEN_SIZE + nameLength + extraLength + commentLen > cen.length) {
                throw new ZipException("invalid CEN header (bad header size)");
            }
            if ((flag & 1) != 0) {
                throw new ZipException("invalid CEN header (encrypted entry)");
            }
            ZipEntry e = new ZipEntry(decode(cen, p + CEN_SIZE, nameLength));
            e.flag = flag;
            e.method = get16(cen, p + 10);
            e.xdostime = get32(cen, p + 12) & 0xffffffffL;
            e.crc = get32(cen, p + 16) & 0xffffffffL;
            e.csize = get32(cen, p + 20) & 0xffffffffL;
            e.size = get32(cen, p + 24) & 0xffffffffL;
            e.offset = get32(cen, p + 42) & 0xffffffffL;
            if (extraLength > 0) {
                byte[] extra = new byte[extraLength];
                System.arraycopy(cen, p + CEN_SIZE + nameLength, extra, 0, extraLength);
                e.extra = extra;
            }
            if (commentLen > 0) {
                e.comment = decode(cen, p + CEN_SIZE + nameLength + extraLength, commentLen);
            }
            if (e.method != ZipEntry.STORED && e.method != ZipEntry.DEFLATED) {
                throw new ZipException("invalid CEN header (bad compression method: " + e.method + ")");
            }
            if (e.offset + LOC_SIZE > cenOffset || e.offset + e.csize > cenOffset) {
                throw new ZipException("invalid CEN header (bad entry offset or size)");
            }
            entries.add(e);
            if (!byName.containsKey(e.name)) {
                byName.put(e.name, e);
            }
            p += CEN_SIZE + nameLength + extraLength + commentLen;
        }
    }

    static String decode(byte[] b, int off, int len) {
        return new String(kiv.io.Utf8.decode(b, off, len));
    }

    static int get16(byte[] b, int at) {
        return (b[at] & 0xff) | ((b[at + 1] & 0xff) << 8);
    }

    static int get32(byte[] b, int at) {
        return get16(b, at) | (get16(b, at + 2) << 16);
    }

    /**
     * An entry's uncompressed bytes, checked against the central directory as
     * they are read: more bytes than the entry's size end the read at once
     * (so a small file cannot make the reader inflate far more than it
     * declares), and at the end the byte count and the CRC-32 must match.
     * Data that stops early is a ZipException too.
     */
    private static final class CheckedEntry extends InputStream {
        private final InputStream in;
        private final ZipEntry entry;
        private final CRC32 crc = new CRC32();
        private long count;
        private boolean ended;

        CheckedEntry(InputStream in, ZipEntry entry) {
            this.in = in;
            this.entry = entry;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            int n;
            do {
                n = read(one, 0, 1);
            } while (n == 0);
            return n == -1 ? -1 : one[0] & 0xff;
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
            int n;
            try {
                n = in.read(b, off, len);
            } catch (EOFException eof) {
                throw new ZipException("invalid entry data (" + entry.name + " ends after "
                    + count + " of " + entry.size + " bytes)");
            }
            if (n == -1) {
                ended = true;
                if (count != entry.size) {
                    throw new ZipException("invalid entry size (expected " + entry.size + " but got "
                        + count + " bytes)");
                }
                if (crc.getValue() != entry.crc) {
                    throw new ZipException("invalid entry CRC (expected 0x" + Long.toHexString(entry.crc)
                        + " but got 0x" + Long.toHexString(crc.getValue()) + ")");
                }
                return -1;
            }
            crc.update(b, off, n);
            count += n;
            if (count > entry.size) {
                ended = true;
                throw new ZipException("invalid entry size (" + entry.name + " holds more than the "
                    + entry.size + " bytes it declares)");
            }
            return n;
        }

        public int available() throws IOException {
            return ended ? 0 : in.available();
        }

        public void close() throws IOException {
            in.close();
        }
    }

    /** The stored bytes of one entry, read at their place in the file. */
    private final class EntryData extends InputStream {
        private long pos;
        private long left;

        EntryData(long start, long length) {
            pos = start;
            left = length;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            return read(one, 0, 1) == -1 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (left <= 0) {
                return -1;
            }
            if (len > left) {
                len = (int) left;
            }
            synchronized (ZipFile.this) {
                if (file == null) {
                    throw new IOException("Stream closed");
                }
                file.seek(pos);
                int n = file.read(b, off, len);
                if (n <= 0) {
                    throw new EOFException("Unexpected end of zip entry data");
                }
                pos += n;
                left -= n;
                return n;
            }
        }

        public int available() {
            return (int) Math.min(left, Integer.MAX_VALUE);
        }
    }
}
