package kiv.io;

import java.io.IOException;
import java.io.Reader;

/**
 * Reads lines from a Reader, finding line ends natively in its buffer. A
 * line ends at LF, CR or CR LF; the end is not part of the line.
 */
public class TextReader {

    private final Reader in;
    private char[] buffer = new char[8192];
    private int pos;
    private int limit;
    private boolean skipLf;

    public TextReader(Reader in) {
        this.in = in;
    }

    /** Index of the first CR or LF in the range, or -1. */
    public static native int nativeLocateEOL(char[] chars, int offset, int length);

    /** The next line, or null at the end of the input. */
    public String readLine() throws IOException {
        StringBuilder line = null;
        for (;;) {
            if (pos == limit && !fill()) {
                return line == null ? null : line.toString();
            }
            if (skipLf) {
                skipLf = false;
                if (buffer[pos] == '\n') {
                    pos++;
                    continue;
                }
            }
            int eol = nativeLocateEOL(buffer, pos, limit - pos);
            int end = eol < 0 ? limit : eol;
            if (line == null) {
                line = new StringBuilder(end - pos + 16);
            }
            line.append(buffer, pos, end - pos);
            pos = end;
            if (eol >= 0) {
                skipLf = buffer[eol] == '\r';
                pos = eol + 1;
                return line.toString();
            }
        }
    }

    public void close() throws IOException {
        in.close();
    }

    private boolean fill() throws IOException {
        int n = in.read(buffer, 0, buffer.length);
        if (n <= 0) {
            return false;
        }
        pos = 0;
        limit = n;
        return true;
    }
}
