package java.util.logging;

import java.io.OutputStream;
import java.io.PrintStream;

/** Writes formatted records to an output stream. */
public class StreamHandler extends Handler {

    private PrintStream out;
    private boolean headWritten;

    public StreamHandler() {
        setLevel(Level.INFO);
        setFormatter(new SimpleFormatter());
    }

    public StreamHandler(OutputStream out, Formatter formatter) {
        setLevel(Level.INFO);
        setFormatter(formatter);
        setOutputStream(out);
    }

    protected synchronized void setOutputStream(OutputStream stream) {
        if (stream == null) {
            throw new NullPointerException();
        }
        flushAndClose(false);
        out = stream instanceof PrintStream ? (PrintStream) stream : new PrintStream(stream);
        headWritten = false;
    }

    public synchronized void publish(LogRecord record) {
        if (out == null || !isLoggable(record)) {
            return;
        }
        String text = getFormatter().format(record);
        if (!headWritten) {
            out.print(getFormatter().getHead(this));
            headWritten = true;
        }
        out.print(text);
    }

    public synchronized void flush() {
        if (out != null) {
            out.flush();
        }
    }

    private void flushAndClose(boolean close) {
        if (out == null) {
            return;
        }
        if (headWritten) {
            out.print(getFormatter().getTail(this));
        }
        out.flush();
        if (close) {
            out.close();
        }
        out = null;
    }

    public synchronized void close() {
        flushAndClose(true);
    }

    /** Ends the output without closing the stream (System.err stays open). */
    synchronized void finish() {
        flushAndClose(false);
    }
}
