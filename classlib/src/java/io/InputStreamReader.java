package java.io;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;

/**
 * Decodes a byte stream in a charset (the default charset unless one is
 * given). Sequences split between two reads of the byte stream are
 * completed before they are decoded; a read blocks only while it has
 * decoded nothing yet.
 */
public class InputStreamReader extends Reader {

    private InputStream in;
    private final CharsetDecoder decoder;
    private final ByteBuffer bytes = ByteBuffer.allocate(8192);
    private boolean eof;
    private boolean finished;
    private boolean hasLeftover;
    private char leftover;

    public InputStreamReader(InputStream in) {
        this(in, kiv.io.Charsets.defaultCharset());
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        this(in, kiv.io.Charsets.forName(charsetName));
    }

    public InputStreamReader(InputStream in, Charset cs) {
        this(in, cs.newDecoder()
                .onMalformedInput(CodingErrorAction.REPLACE)
                .onUnmappableCharacter(CodingErrorAction.REPLACE));
    }

    public InputStreamReader(InputStream in, CharsetDecoder dec) {
        super(in);
        if (dec == null) {
            throw new NullPointerException("charset decoder");
        }
        this.in = in;
        this.decoder = dec;
        bytes.flip();
    }

    /** The historical name of the charset, or null once closed. */
    public String getEncoding() {
        return in == null ? null : kiv.io.Charsets.historicalName(decoder.charset());
    }

    private void ensureOpen() throws IOException {
        if (in == null) {
            throw new IOException("Stream closed");
        }
    }

    /** Reads more bytes behind those not yet decoded; -1 at the end of the stream. */
    private int fill() throws IOException {
        bytes.compact();
        int n;
        try {
            n = in.read(bytes.array(), bytes.arrayOffset() + bytes.position(), bytes.remaining());
            if (n > 0) {
                bytes.position(bytes.position() + n);
            }
        } finally {
            bytes.flip();
        }
        return n;
    }

    private boolean inputReady() {
        try {
            return in.available() > 0;
        } catch (IOException e) {
            return false;
        }
    }

    private int decode(char[] cbuf, int off, int len) throws IOException {
        if (finished) {
            return -1;
        }
        CharBuffer out = CharBuffer.wrap(cbuf, off, len);
        for (;;) {
            CoderResult cr = decoder.decode(bytes, out, eof);
            if (cr.isUnderflow()) {
                if (eof) {
                    decoder.flush(out);
                    finished = true;
                    break;
                }
                if (out.position() > off && !inputReady()) {
                    break;
                }
                if (fill() < 0) {
                    eof = true;
                }
                continue;
            }
            if (cr.isOverflow()) {
                break;
            }
            cr.throwException();
        }
        int n = out.position() - off;
        return n == 0 && finished ? -1 : n;
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) {
                return 0;
            }
            int n = 0;
            if (hasLeftover) {
                cbuf[off] = leftover;
                hasLeftover = false;
                n = 1;
                if (len == 1 || !inputReadyOrBuffered()) {
                    return 1;
                }
            }
            if (len - n == 1) {
                // A surrogate pair needs room for two chars; keep the second.
                char[] two = new char[2];
                int r = decode(two, 0, 2);
                if (r <= 0) {
                    return n == 0 ? r : n;
                }
                cbuf[off + n] = two[0];
                if (r == 2) {
                    leftover = two[1];
                    hasLeftover = true;
                }
                return n + 1;
            }
            int r = decode(cbuf, off + n, len - n);
            if (r < 0) {
                return n == 0 ? -1 : n;
            }
            return n + r;
        }
    }

    private boolean inputReadyOrBuffered() {
        return bytes.hasRemaining() || inputReady();
    }

    public boolean ready() throws IOException {
        synchronized (lock) {
            ensureOpen();
            return hasLeftover || bytes.hasRemaining() || inputReady();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (in != null) {
                InputStream s = in;
                in = null;
                s.close();
            }
        }
    }
}
