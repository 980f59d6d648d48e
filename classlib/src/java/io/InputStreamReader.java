package java.io;

/**
 * Decodes bytes to chars: UTF-8 (default), ISO-8859-1 or US-ASCII. A UTF-8
 * sequence split between two reads of the byte stream is completed before
 * it is decoded.
 */
public class InputStreamReader extends Reader {

    private final InputStream in;
    private final String charset;
    private final boolean utf8;
    private final byte[] bytes = new byte[4096];
    private int start;
    private int end;
    private boolean eof;
    private char pendingLow;

    public InputStreamReader(InputStream in) {
        super(in);
        this.in = in;
        this.charset = "UTF-8";
        this.utf8 = true;
    }

    public InputStreamReader(InputStream in, String charsetName) throws UnsupportedEncodingException {
        super(in);
        this.in = in;
        if (!kiv.io.Charsets.isSupported(charsetName)) {
            throw new UnsupportedEncodingException(charsetName);
        }
        this.charset = charsetName;
        String n = charsetName.toUpperCase();
        this.utf8 = n.equals("UTF-8") || n.equals("UTF8");
    }

    public String getEncoding() {
        return charset;
    }

    /** Makes sure at least need bytes are buffered unless the stream ends. */
    private void fill(int need) throws IOException {
        if (end - start >= need || eof) {
            return;
        }
        if (start > 0) {
            System.arraycopy(bytes, start, bytes, 0, end - start);
            end -= start;
            start = 0;
        }
        while (end - start < need && !eof) {
            int n = in.read(bytes, end, bytes.length - end);
            if (n < 0) {
                eof = true;
            } else {
                end += n;
                if (n == 0) {
                    break;
                }
            }
        }
    }

    private static int sequenceLength(int b) {
        if (b < 0x80) {
            return 1;
        }
        if (b >= 0xc2 && b <= 0xdf) {
            return 2;
        }
        if (b >= 0xe0 && b <= 0xef) {
            return 3;
        }
        if (b >= 0xf0 && b <= 0xf4) {
            return 4;
        }
        return 1;
    }

    public int read(char[] cbuf, int off, int len) throws IOException {
        if (off < 0 || len < 0 || off > cbuf.length - len) {
            throw new IndexOutOfBoundsException();
        }
        if (len == 0) {
            return 0;
        }
        int n = 0;
        if (pendingLow != 0) {
            cbuf[off + n++] = pendingLow;
            pendingLow = 0;
        }
        while (n < len) {
            if (start >= end) {
                // Block for more input only when nothing has been decoded yet.
                if (n > 0 && in.available() <= 0) {
                    break;
                }
                fill(1);
                if (start >= end) {
                    break;
                }
            }
            int b = bytes[start] & 0xff;
            if (!utf8) {
                cbuf[off + n++] = b > 0x7f && charset.toUpperCase().indexOf("ASCII") >= 0 ? '\ufffd' : (char) b;
                start++;
                continue;
            }
            int seq = sequenceLength(b);
            if (end - start < seq) {
                fill(seq);
            }
            int avail = Math.min(seq, end - start);
            char[] decoded = kiv.io.Utf8.decode(bytes, start, avail);
            // A malformed sequence decodes as one replacement char per bad byte.
            start += decoded.length == 1 || avail == 1 ? (decoded.length == 1 && decoded[0] == '\ufffd' ? 1 : avail) : avail;
            for (int k = 0; k < decoded.length; k++) {
                if (n < len) {
                    cbuf[off + n++] = decoded[k];
                } else {
                    pendingLow = decoded[k];
                }
            }
        }
        return n == 0 ? -1 : n;
    }

    public boolean ready() throws IOException {
        return start < end || in.available() > 0;
    }

    public void close() throws IOException {
        in.close();
    }
}
