package java.io;

/** Encodes chars to bytes: UTF-8 (default), ISO-8859-1 or US-ASCII. */
public class OutputStreamWriter extends Writer {

    private final OutputStream out;
    private final String charset;
    private char pendingHigh;

    public OutputStreamWriter(OutputStream out) {
        this.out = out;
        this.charset = "UTF-8";
    }

    public OutputStreamWriter(OutputStream out, String charsetName) throws UnsupportedEncodingException {
        if (!kiv.io.Charsets.isSupported(charsetName)) {
            throw new UnsupportedEncodingException(charsetName);
        }
        this.out = out;
        this.charset = charsetName;
    }

    public String getEncoding() {
        return charset;
    }

    public void write(char[] cbuf, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > cbuf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return;
        }
        char[] chars = cbuf;
        int from = off;
        int count = len;
        if (pendingHigh != 0) {
            chars = new char[len + 1];
            chars[0] = pendingHigh;
            System.arraycopy(cbuf, off, chars, 1, len);
            from = 0;
            count = len + 1;
            pendingHigh = 0;
        }
        // Keep a trailing high surrogate until its low half arrives.
        if (Character.isHighSurrogate(chars[from + count - 1])) {
            pendingHigh = chars[from + count - 1];
            count--;
        }
        byte[] b = kiv.io.Charsets.encode(chars, from, count, charset);
        out.write(b, 0, b.length);
    }

    public void flush() throws IOException {
        out.flush();
    }

    public void close() throws IOException {
        flush();
        out.close();
    }
}
