package java.util.zip;

/**
 * Decompresses zlib or raw deflate data through a native zlib stream. The
 * natives refresh the fields after every call; the status says what the
 * stream needs next.
 */
public class Inflater {

    // Read and written by the natives, in this order.
    private int nativeObject;
    private int status;
    private int remaining;
    private long totalRead;
    private long totalWritten;
    private int adler;
    private boolean nowrap;

    // Library state: the stream end and a dictionary request stay seen
    // until reset, whatever later calls report.
    private boolean finished;
    private boolean needDict;
    private boolean ended;

    public Inflater() {
        this(false);
    }

    public Inflater(boolean nowrap) {
        this.nowrap = nowrap;
        reset(nowrap);
    }

    private native void reset(boolean nowrap);

    private native int nativeInflate(byte[] b, int off, int len);

    private native String errorText();

    public native void setInput(byte[] b, int off, int len);

    public native void setDictionary(byte[] b, int off, int len);

    public native void end();

    protected native void finalize();

    private void ensureOpen() {
        if (ended) {
            throw new NullPointerException("Inflater has been closed");
        }
    }

    public void setInput(byte[] b) {
        ensureOpen();
        setInput(b, 0, b.length);
    }

    public void setDictionary(byte[] b) {
        ensureOpen();
        setDictionary(b, 0, b.length);
        needDict = false;
    }

    public int inflate(byte[] b, int off, int len) throws DataFormatException {
        ensureOpen();
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || off > b.length - len) {
            throw new ArrayIndexOutOfBoundsException();
        }
        if (finished || needDict || len == 0) {
            return 0;
        }
        int n = nativeInflate(b, off, len);
        if (status == -1) {
            String text = errorText();
            throw new DataFormatException(text != null ? text : "Corrupted data.");
        }
        if (status == 0) {
            finished = true;
        } else if (status == 3) {
            needDict = true;
        }
        return n;
    }

    public int inflate(byte[] b) throws DataFormatException {
        return inflate(b, 0, b.length);
    }

    public boolean needsInput() {
        return remaining <= 0;
    }

    public boolean needsDictionary() {
        return needDict;
    }

    public boolean finished() {
        return finished;
    }

    public int getRemaining() {
        return remaining;
    }

    public int getAdler() {
        return adler;
    }

    public int getTotalIn() {
        return (int) totalRead;
    }

    public int getTotalOut() {
        return (int) totalWritten;
    }

    public long getBytesRead() {
        return totalRead;
    }

    public long getBytesWritten() {
        return totalWritten;
    }

    public void reset() {
        ensureOpen();
        reset(nowrap);
        finished = false;
        needDict = false;
    }

    public void close() {
        end();
        ended = true;
    }
}
