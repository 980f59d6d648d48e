package java.io;

import java.util.Enumeration;
import java.util.Vector;

/** Reads several input streams one after the other. */
public class SequenceInputStream extends InputStream {

    private final Enumeration<? extends InputStream> streams;
    private InputStream current;

    public SequenceInputStream(Enumeration<? extends InputStream> e) {
        streams = e;
        next();
    }

    public SequenceInputStream(InputStream s1, InputStream s2) {
        Vector<InputStream> v = new Vector<InputStream>(2);
        v.addElement(s1);
        v.addElement(s2);
        streams = v.elements();
        next();
    }

    private void next() {
        current = streams.hasMoreElements() ? streams.nextElement() : null;
        if (current == null && streams.hasMoreElements()) {
            throw new NullPointerException();
        }
    }

    private void advance() throws IOException {
        if (current != null) {
            current.close();
        }
        next();
    }

    public int available() throws IOException {
        return current == null ? 0 : current.available();
    }

    public int read() throws IOException {
        while (current != null) {
            int c = current.read();
            if (c != -1) {
                return c;
            }
            advance();
        }
        return -1;
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (current == null) {
            return -1;
        }
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        while (current != null) {
            int n = current.read(b, off, len);
            if (n > 0) {
                return n;
            }
            advance();
        }
        return -1;
    }

    public void close() throws IOException {
        while (current != null) {
            advance();
        }
    }
}
