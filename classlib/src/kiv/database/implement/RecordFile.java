package kiv.database.implement;

import java.io.IOException;

import kiv.database.DamagedRecordFileException;
import kiv.io.FileRandomStream;

/**
 * A file of records. Records start at multiples of 16 bytes; each has a
 * 4-byte header (a status byte, '0' for a record in use, and a 24-bit
 * big-endian size in 16-byte units) and its data; four zero bytes end the
 * chain. A record's position is its byte offset / 16.
 *
 * Appending writes the new record and a new end marker after the old end
 * marker first and replaces the old end marker by the new header last, so
 * a write cut short leaves the old chain whole.
 */
public class RecordFile extends DatabaseObject {

    public static final int STATUS_IN_USE = '0';
    public static final int STATUS_FREE = '1';
    private static final int CHUNK = 1024;

    /** Byte position of the end marker once known (appends keep it up to date), else -1. */
    private long endPosition = -1;

    /** Opens an existing record file; writable allows appending. */
    public RecordFile(String path, boolean writable) throws IOException {
        super(new FileRandomStream(path, writable ? "rw" : "r"));
    }

    /** Creates (or empties) a record file holding only the end marker. */
    public static RecordFile create(String path) throws IOException {
        java.io.FileOutputStream out = new java.io.FileOutputStream(path);
        try {
            out.write(new byte[16]);
        } finally {
            out.close();
        }
        return new RecordFile(path, true);
    }

    private native int nativeGetAllRecords(int start, int[] out, int first);

    /**
     * The positions of the records in use, in file order. A broken chain
     * raises DamagedRecordFileException, which names the byte where it
     * breaks and keeps the records found before it.
     */
    public int[] getAllRecords() throws IOException {
        int[] found = new int[CHUNK];
        int count = 0;
        long start = 0;
        while (true) {
            if (count == found.length) {
                int[] bigger = new int[found.length * 2];
                System.arraycopy(found, 0, bigger, 0, count);
                found = bigger;
            }
            for (int i = count; i < found.length; i++) {
                found[i] = -1;
            }
            int n = nativeGetAllRecords((int) start, found, count);
            if (n < 0) {
                // The native keeps what it stored before the failure.
                while (count < found.length && found[count] >= 0) {
                    count++;
                }
                throw damage(found, count, count > 0 ? found[count - 1] * 16L : start);
            }
            count += n;
            if (count < found.length) {
                return copy(found, count);
            }
            // The output filled up: go on after the last record found.
            start = found[count - 1] * 16L + recordSize(found[count - 1]);
        }
    }

    private static int[] copy(int[] a, int n) {
        int[] r = new int[n];
        System.arraycopy(a, 0, r, 0, n);
        return r;
    }

    /** The total size in bytes (header included) of the record at a position. */
    public int recordSize(int position) throws IOException {
        byte[] header = new byte[4];
        file.seek(position * 16L);
        if (!file.readFully(header, 0, 4)) {
            throw new IOException("no record header at byte " + position * 16L);
        }
        return ((header[1] & 0xff) << 20) | ((header[2] & 0xff) << 12) | ((header[3] & 0xff) << 4);
    }

    /** The data of the record at a position: its size less the header. */
    public byte[] readRecord(int position) throws IOException {
        int size = recordSize(position);
        if (size < 4) {
            throw new IOException("bad record header at byte " + position * 16L);
        }
        byte[] data = new byte[size - 4];
        if (!file.readFully(data, 0, data.length)) {
            throw new IOException("the record at byte " + position * 16L + " runs past the end of the file");
        }
        return data;
    }

    /**
     * Walks the chain from the last good header to say where and how it
     * breaks.
     */
    private DamagedRecordFileException damage(int[] found, int count, long from) throws IOException {
        long length = file.length();
        long pos = from;
        byte[] header = new byte[4];
        String what;
        while (true) {
            if (pos + 4 > length) {
                what = pos >= length ? "the chain runs past the end of the file (" + length + " bytes) at byte " + pos
                        : "the record file ends inside the record header at byte " + pos;
                break;
            }
            file.seek(pos);
            if (!file.readFully(header, 0, 4)) {
                what = "the record header at byte " + pos + " cannot be read";
                break;
            }
            long size = ((header[1] & 0xffL) << 20) | ((header[2] & 0xffL) << 12) | ((header[3] & 0xffL) << 4);
            if (size == 0) {
                what = header[0] == 0 ? "the record file could not be read at byte " + pos
                        : "bad record header at byte " + pos + " (a record of no length)";
                break;
            }
            pos += size;
        }
        return new DamagedRecordFileException("damaged record file " + file.getPath() + ": " + what,
                copy(found, count), pos);
    }

    /** Appends a record in use holding data; returns its position. */
    public int appendRecord(byte[] data) throws IOException {
        long end = endMarker();
        long size = (data.length + 4 + 15) / 16 * 16;
        if (size >= (1L << 28)) {
            throw new IOException("record too large: " + data.length + " bytes");
        }
        byte[] record = new byte[(int) size + 16];
        System.arraycopy(data, 0, record, 4, data.length);
        // Data and the new end marker first, after the old end marker's 4 bytes.
        file.seek(end + 4);
        file.write(record, 4, record.length - 4);
        file.flush();
        // Then the header, in one write, over the old end marker.
        byte[] header = {(byte) STATUS_IN_USE, (byte) (size >> 20), (byte) (size >> 12), (byte) (size >> 4)};
        file.seek(end);
        file.write(header, 0, 4);
        file.flush();
        endPosition = end + size;
        return (int) (end / 16);
    }

    /** Marks the record at a position as free. */
    public void freeRecord(int position) throws IOException {
        recordSize(position);
        file.seek(position * 16L);
        file.write(new byte[] {(byte) STATUS_FREE}, 0, 1);
        file.flush();
    }

    /** The byte position of the end marker; a broken chain raises. */
    private long endMarker() throws IOException {
        if (endPosition >= 0) {
            return endPosition;
        }
        int[] records = getAllRecords();
        long pos = 0;
        byte[] header = new byte[4];
        if (records.length > 0) {
            pos = records[records.length - 1] * 16L;
        }
        while (true) {
            file.seek(pos);
            if (!file.readFully(header, 0, 4)) {
                throw new IOException("no end marker in " + file.getPath());
            }
            long size = ((header[1] & 0xffL) << 20) | ((header[2] & 0xffL) << 12) | ((header[3] & 0xffL) << 4);
            if (size == 0) {
                endPosition = pos;
                return pos;
            }
            pos += size;
        }
    }
}
