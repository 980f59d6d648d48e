package java.io;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;

/**
 * Encodes chars in a charset (the default charset unless one is given) and
 * writes the bytes to a stream, buffered until flush. A high surrogate at
 * the end of one write waits for its low half in the next.
 */
public class OutputStreamWriter extends Writer {

    private OutputStream out;
    private final CharsetEncoder encoder;
    private final ByteBuffer bytes = ByteBuffer.allocate(8192);
    private boolean hasPending;
    private char pending;

    public OutputStreamWriter(OutputStream out) {
        this(out, kiv.io.Charsets.defaultCharset());
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        this(out, kiv.io.Charsets.forName(charsetName));
    }

    public OutputStreamWriter(OutputStream out, Charset cs) {
        this(out, cs.newEncoder()
                .onMalformedInput(CodingErrorAction.REPLACE)
                .onUnmappableCharacter(CodingErrorAction.REPLACE));
    }

    public OutputStreamWriter(OutputStream out, CharsetEncoder enc) {
        super(out);
        if (enc == null) {
            throw new NullPointerException("charset encoder");
        }
        this.out = out;
        this.encoder = enc;
    }

    /** The historical name of the charset, or null once closed. */
    public String getEncoding() {
        return out == null ? null : kiv.io.Charsets.historicalName(encoder.charset());
    }

    private void ensureOpen() throws IOException {
        if (out == null) {
            throw new IOException("Stream closed");
        }
    }

    private void writeBytes() throws IOException {
        bytes.flip();
        if (bytes.remaining() > 0) {
            out.write(bytes.array(), bytes.arrayOffset() + bytes.position(), bytes.remaining());
        }
        bytes.clear();
    }

    private void encode(CharBuffer cb, boolean endOfInput) throws IOException {
        for (;;) {
            CoderResult cr = encoder.encode(cb, bytes, endOfInput);
            if (cr.isUnderflow()) {
                break;
            }
            if (cr.isOverflow()) {
                writeBytes();
                continue;
            }
            cr.throwException();
        }
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        synchronized (lock) {
            ensureOpen();
            if (off < 0 || len < 0 || off > cbuf.length - len) {
                throw new IndexOutOfBoundsException();
            }
            if (len == 0) {
                return;
            }
            CharBuffer cb;
            if (hasPending) {
                char[] joined = new char[len + 1];
                joined[0] = pending;
                System.arraycopy(cbuf, off, joined, 1, len);
                cb = CharBuffer.wrap(joined);
                hasPending = false;
            } else {
                cb = CharBuffer.wrap(cbuf, off, len);
            }
            encode(cb, false);
            if (cb.hasRemaining()) {
                pending = cb.get();
                hasPending = true;
            }
        }
    }

    public void write(String str, int off, int len) throws IOException {
        if (len < 0) {
            throw new IndexOutOfBoundsException();
        }
        char[] c = new char[len];
        str.getChars(off, off + len, c, 0);
        write(c, 0, len);
    }

    public void flush() throws IOException {
        synchronized (lock) {
            ensureOpen();
            writeBytes();
            out.flush();
        }
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (out == null) {
                return;
            }
            try {
                CharBuffer rest = hasPending ? CharBuffer.wrap(new char[] {pending}) : CharBuffer.allocate(0);
                hasPending = false;
                encode(rest, true);
                for (;;) {
                    CoderResult cr = encoder.flush(bytes);
                    if (!cr.isOverflow()) {
                        break;
                    }
                    writeBytes();
                }
                writeBytes();
                out.flush();
            } finally {
                OutputStream s = out;
                out = null;
                s.close();
            }
        }
    }
}
