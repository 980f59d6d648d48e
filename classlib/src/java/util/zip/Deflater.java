package java.util.zip;

/**
 * Compresses data to the zlib format (or raw deflate data with nowrap)
 * through a native zlib stream. The natives refresh the fields after every
 * call.
 */
public class Deflater {

    public static final int NO_COMPRESSION = 0;
    public static final int BEST_SPEED = 1;
    public static final int BEST_COMPRESSION = 9;
    public static final int DEFAULT_COMPRESSION = -1;
    public static final int DEFAULT_STRATEGY = 0;
    public static final int FILTERED = 1;
    public static final int HUFFMAN_ONLY = 2;
    public static final int DEFLATED = 8;
    public static final int NO_FLUSH = 0;
    public static final int SYNC_FLUSH = 2;
    public static final int FULL_FLUSH = 3;

    // Read and written by the natives, in this order.
    private int nativeObject;
    private int status;
    private int remaining;
    private long totalRead;
    private long totalWritten;
    private int adler;
    private int level;
    private int strategy;
    private boolean nowrap;

    private boolean finished;
    private boolean ended;

    public Deflater() {
        this(DEFAULT_COMPRESSION, false);
    }

    public Deflater(int level) {
        this(level, false);
    }

    public Deflater(int level, boolean nowrap) {
        if ((level < 0 || level > 9) && level != DEFAULT_COMPRESSION) {
            throw new IllegalArgumentException("invalid compression level");
        }
        this.level = level;
        this.nowrap = nowrap;
        reset(nowrap, level, DEFAULT_STRATEGY);
    }

    private native void reset(boolean nowrap, int level, int strategy);

    private native void setLevelAndStrategy(int level, int strategy);

    private native String errorText();

    public native void setInput(byte[] b, int off, int len);

    public native void setDictionary(byte[] b, int off, int len);

    public native int deflate(byte[] b, int off, int len);

    public native void finish();

    public native void end();

    protected native void finalize();

    private void ensureOpen() {
        if (ended) {
            throw new NullPointerException("Deflater has been closed");
        }
    }

    public void setInput(byte[] b) {
        ensureOpen();
        setInput(b, 0, b.length);
    }

    public void setDictionary(byte[] b) {
        ensureOpen();
        setDictionary(b, 0, b.length);
    }

    public void setLevel(int level) {
        if ((level < 0 || level > 9) && level != DEFAULT_COMPRESSION) {
            throw new IllegalArgumentException("invalid compression level");
        }
        this.level = level;
        setLevelAndStrategy(level, strategy);
    }

    public void setStrategy(int strategy) {
        if (strategy != DEFAULT_STRATEGY && strategy != FILTERED && strategy != HUFFMAN_ONLY) {
            throw new IllegalArgumentException();
        }
        this.strategy = strategy;
        setLevelAndStrategy(level, strategy);
    }

    public int deflate(byte[] b) {
        return deflate(b, 0, b.length, NO_FLUSH);
    }

    /** Only NO_FLUSH is supported; other modes compress as NO_FLUSH does. */
    public int deflate(byte[] b, int off, int len, int flush) {
        ensureOpen();
        if (flush != NO_FLUSH && flush != SYNC_FLUSH && flush != FULL_FLUSH) {
            throw new IllegalArgumentException();
        }
        if (finished()) {
            return 0;
        }
        int n = deflate(b, off, len);
        if (status == -1) {
            String text = errorText();
            throw new IllegalStateException(text != null ? text : "deflate failed");
        }
        if (status == 0) {
            finished = true;
        }
        return n;
    }

    public int deflate(byte[] b, int off, int len, boolean unused) {
        return deflate(b, off, len, NO_FLUSH);
    }

    public boolean needsInput() {
        return remaining <= 0;
    }

    /** True once the stream trailer was produced (status 0 comes only after finish). */
    public boolean finished() {
        if (status == 0) {
            finished = true;
        }
        return finished;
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
        reset(nowrap, level, strategy);
        finished = false;
    }

    public void close() {
        end();
        ended = true;
    }
}
