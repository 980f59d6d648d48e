package java.io;

/** Reads ahead in blocks; reads lines. */
public class BufferedReader extends Reader {

    private Reader in;
    private char[] cb;
    private int nChars;
    private int nextChar;
    private boolean skipLF;
    private int markedChar = -1;
    private int readAheadLimit;
    private boolean markedSkipLF;

    public BufferedReader(Reader in, int size) {
        super(in);
        if (size <= 0) {
            throw new IllegalArgumentException("Buffer size <= 0");
        }
        this.in = in;
        cb = new char[size];
    }

    public BufferedReader(Reader in) {
        this(in, 8192);
    }

    private void ensureOpen() throws IOException {
        if (in == null) {
            throw new IOException("Stream closed");
        }
    }

    private void fill() throws IOException {
        int dst;
        if (markedChar < 0) {
            dst = 0;
        } else {
            int delta = nextChar - markedChar;
            if (delta >= readAheadLimit) {
                markedChar = -1;
                readAheadLimit = 0;
                dst = 0;
            } else {
                if (readAheadLimit <= cb.length) {
                    System.arraycopy(cb, markedChar, cb, 0, delta);
                } else {
                    char[] ncb = new char[readAheadLimit];
                    System.arraycopy(cb, markedChar, ncb, 0, delta);
                    cb = ncb;
                }
                markedChar = 0;
                dst = delta;
                nextChar = delta;
                nChars = delta;
            }
        }
        int n;
        do {
            n = in.read(cb, dst, cb.length - dst);
        } while (n == 0);
        if (n > 0) {
            nChars = dst + n;
            nextChar = dst;
        }
    }

    public int read() throws IOException {
        ensureOpen();
        while (true) {
            if (nextChar >= nChars) {
                fill();
                if (nextChar >= nChars) {
                    return -1;
                }
            }
            if (skipLF) {
                skipLF = false;
                if (cb[nextChar] == '\n') {
                    nextChar++;
                    continue;
                }
            }
            return cb[nextChar++];
        }
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        ensureOpen();
        if (off < 0 || len < 0 || off > cbuf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        int n = 0;
        while (n < len) {
            if (nextChar >= nChars) {
                if (n > 0 && !in.ready()) {
                    break;
                }
                fill();
                if (nextChar >= nChars) {
                    break;
                }
            }
            if (skipLF) {
                skipLF = false;
                if (cb[nextChar] == '\n') {
                    nextChar++;
                    continue;
                }
            }
            int k = Math.min(len - n, nChars - nextChar);
            System.arraycopy(cb, nextChar, cbuf, off + n, k);
            nextChar += k;
            n += k;
        }
        return n == 0 ? -1 : n;
    }

    /** The next line without its terminator (\n, \r or \r\n), or null at the end. */
    public String readLine() throws IOException {
        ensureOpen();
        StringBuilder s = null;
        boolean omitLF = skipLF;
        while (true) {
            if (nextChar >= nChars) {
                fill();
            }
            if (nextChar >= nChars) {
                return s != null && s.length() > 0 ? s.toString() : null;
            }
            boolean eol = false;
            char c = 0;
            if (omitLF && cb[nextChar] == '\n') {
                nextChar++;
            }
            skipLF = false;
            omitLF = false;
            int i;
            for (i = nextChar; i < nChars; i++) {
                c = cb[i];
                if (c == '\n' || c == '\r') {
                    eol = true;
                    break;
                }
            }
            int startChar = nextChar;
            nextChar = i;
            if (eol) {
                String str;
                if (s == null) {
                    str = new String(cb, startChar, i - startChar);
                } else {
                    s.append(cb, startChar, i - startChar);
                    str = s.toString();
                }
                nextChar++;
                if (c == '\r') {
                    skipLF = true;
                }
                return str;
            }
            if (s == null) {
                s = new StringBuilder(80);
            }
            s.append(cb, startChar, i - startChar);
        }
    }

    public long skip(long n) throws IOException {
        if (n < 0L) {
            throw new IllegalArgumentException("skip value is negative");
        }
        ensureOpen();
        long r = n;
        while (r > 0) {
            if (read() < 0) {
                break;
            }
            r--;
        }
        return n - r;
    }

    public boolean ready() throws IOException {
        ensureOpen();
        return nextChar < nChars || in.ready();
    }

    public boolean markSupported() {
        return true;
    }

    public void mark(int readAheadLimit) throws IOException {
        if (readAheadLimit < 0) {
            throw new IllegalArgumentException("Read-ahead limit < 0");
        }
        ensureOpen();
        this.readAheadLimit = readAheadLimit;
        markedChar = nextChar;
        markedSkipLF = skipLF;
    }

    public void reset() throws IOException {
        ensureOpen();
        if (markedChar < 0) {
            throw new IOException("Stream not marked");
        }
        nextChar = markedChar;
        skipLF = markedSkipLF;
    }

    public void close() throws IOException {
        if (in != null) {
            in.close();
            in = null;
            cb = null;
        }
    }

    /** The remaining lines as a stream read lazily; an IOException surfaces as UncheckedIOException. */
    public java.util.stream.Stream<String> lines() {
        java.util.Iterator<String> it = new java.util.Iterator<String>() {
            private String next;

            public boolean hasNext() {
                if (next != null) {
                    return true;
                }
                try {
                    next = readLine();
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
                return next != null;
            }

            public String next() {
                if (!hasNext()) {
                    throw new java.util.NoSuchElementException();
                }
                String line = next;
                next = null;
                return line;
            }
        };
        return java.util.stream.StreamSupport.stream(java.util.Spliterators.spliteratorUnknownSize(it,
                java.util.Spliterator.ORDERED | java.util.Spliterator.NONNULL), false);
    }
}
