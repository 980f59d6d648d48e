package java.io;

import java.util.Formatter;
import java.util.Locale;

import kiv.io.Charsets;

/**
 * Prints values as text in UTF-8 (or the encoding given). It never throws
 * IOException: errors set a flag that checkError reports. With autoFlush
 * the stream flushes after println, after byte array writes and whenever a
 * printed text contains a line end.
 */
public class PrintStream extends FilterOutputStream implements Appendable, Closeable {

    private final boolean autoFlush;
    private final String encoding;
    private boolean trouble;
    private boolean closed;

    public PrintStream(OutputStream out) {
        this(out, false);
    }

    public PrintStream(OutputStream out, boolean autoFlush) {
        super(out);
        if (out == null) {
            throw new NullPointerException("Null output stream");
        }
        this.autoFlush = autoFlush;
        this.encoding = null;
    }

    public PrintStream(OutputStream out, boolean autoFlush, String encoding) throws UnsupportedEncodingException {
        super(out);
        if (!Charsets.isSupported(encoding)) {
            throw new UnsupportedEncodingException(encoding);
        }
        this.autoFlush = autoFlush;
        this.encoding = encoding;
    }

    public PrintStream(String fileName) throws FileNotFoundException {
        this(new FileOutputStream(fileName), false);
    }

    public void flush() {
        try {
            out.flush();
        } catch (IOException e) {
            trouble = true;
        }
    }

    public void close() {
        if (!closed) {
            closed = true;
            try {
                out.close();
            } catch (IOException e) {
                trouble = true;
            }
        }
    }

    public boolean checkError() {
        if (!closed) {
            flush();
        }
        return trouble;
    }

    protected void setError() {
        trouble = true;
    }

    protected void clearError() {
        trouble = false;
    }

    public void write(int b) {
        try {
            out.write(b);
            if (b == '\n' && autoFlush) {
                out.flush();
            }
        } catch (IOException e) {
            trouble = true;
        }
    }

    public void write(byte[] buf, int off, int len) {
        try {
            out.write(buf, off, len);
            if (autoFlush) {
                out.flush();
            }
        } catch (IOException e) {
            trouble = true;
        }
    }

    private void writeText(String s) {
        try {
            char[] c = s.toCharArray();
            byte[] bytes = encoding == null ? kiv.io.Utf8.encode(c, 0, c.length) : Charsets.encode(c, 0, c.length, encoding);
            out.write(bytes, 0, bytes.length);
            if (autoFlush && s.indexOf('\n') >= 0) {
                out.flush();
            }
        } catch (IOException e) {
            trouble = true;
        }
    }

    private void newLine() {
        writeText("\n");
    }

    public void print(boolean b) {
        writeText(b ? "true" : "false");
    }

    public void print(char c) {
        writeText(String.valueOf(c));
    }

    public void print(int i) {
        writeText(String.valueOf(i));
    }

    public void print(long l) {
        writeText(String.valueOf(l));
    }

    public void print(float f) {
        writeText(String.valueOf(f));
    }

    public void print(double d) {
        writeText(String.valueOf(d));
    }

    public void print(char[] s) {
        writeText(new String(s));
    }

    public void print(String s) {
        writeText(s == null ? "null" : s);
    }

    public void print(Object obj) {
        writeText(String.valueOf(obj));
    }

    public void println() {
        newLine();
    }

    public void println(boolean x) {
        writeText((x ? "true" : "false") + "\n");
    }

    public void println(char x) {
        writeText(x + "\n");
    }

    public void println(int x) {
        writeText(x + "\n");
    }

    public void println(long x) {
        writeText(x + "\n");
    }

    public void println(float x) {
        writeText(x + "\n");
    }

    public void println(double x) {
        writeText(x + "\n");
    }

    public void println(char[] x) {
        writeText(new String(x) + "\n");
    }

    public void println(String x) {
        writeText(x + "\n");
    }

    public void println(Object x) {
        writeText(String.valueOf(x) + "\n");
    }

    public PrintStream printf(String format, Object... args) {
        return format(format, args);
    }

    public PrintStream printf(Locale l, String format, Object... args) {
        return format(l, format, args);
    }

    public PrintStream format(String format, Object... args) {
        writeText(new Formatter().format(format, args).toString());
        return this;
    }

    /** Numbers take l's separators; a null locale formats them without localizing. */
    public PrintStream format(Locale l, String format, Object... args) {
        writeText(new Formatter(l).format(format, args).toString());
        return this;
    }

    public PrintStream append(CharSequence csq) {
        print(String.valueOf(csq));
        return this;
    }

    public PrintStream append(CharSequence csq, int start, int end) {
        CharSequence cs = csq == null ? "null" : csq;
        print(cs.subSequence(start, end).toString());
        return this;
    }

    public PrintStream append(char c) {
        print(c);
        return this;
    }
}
