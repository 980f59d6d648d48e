package java.lang;

import java.io.PrintStream;
import java.io.PrintWriter;
import java.util.ArrayList;

/**
 * Base of all exceptions. Slot 0 is the message and slot 1 the stack trace
 * text, which the VM captures when the object is allocated (before any
 * constructor runs), so constructors do not fill it in. The VM also makes
 * throwables without running a constructor: every other field may be null.
 * Each trace line reads " \tat class.method(File.java:line)".
 */
public class Throwable implements java.io.Serializable {

    private String message;
    private String stackTrace;
    private Throwable cause;
    private ArrayList<Throwable> suppressed;
    // Whether a constructor or initCause gave the cause (possibly null).
    private boolean causeSet;

    private static final Throwable[] NO_THROWABLES = new Throwable[0];

    public Throwable() {
    }

    public Throwable(String message) {
        this.message = message;
    }

    public Throwable(String message, Throwable cause) {
        this.message = message;
        this.cause = cause;
        this.causeSet = true;
    }

    public Throwable(Throwable cause) {
        this.message = cause == null ? null : cause.toString();
        this.cause = cause;
        this.causeSet = true;
    }

    protected Throwable(String message, Throwable cause, boolean enableSuppression, boolean writableStackTrace) {
        this(message, cause);
    }

    /** Captures the current stack, skipping skip frames from the top. */
    private native void fillInStackTrace(int skip);

    /**
     * Replaces the trace with the stack of the caller. The two frames skipped
     * are the native and this method; NativeAccess may ask to skip more.
     */
    public Throwable fillInStackTrace() {
        int skip = 2 + kiv.nativeaccess.NativeAccess.ignoreNextFillStackTrace;
        kiv.nativeaccess.NativeAccess.ignoreNextFillStackTrace = 0;
        fillInStackTrace(skip);
        return this;
    }

    public String getMessage() {
        return message;
    }

    public String getLocalizedMessage() {
        return getMessage();
    }

    public Throwable getCause() {
        return cause;
    }

    public Throwable initCause(Throwable cause) {
        if (causeSet) {
            throw new IllegalStateException("Can't overwrite cause with " + cause, this);
        }
        if (cause == this) {
            throw new IllegalArgumentException("Self-causation not permitted", this);
        }
        this.cause = cause;
        this.causeSet = true;
        return this;
    }

    public final void addSuppressed(Throwable exception) {
        if (exception == this) {
            throw new IllegalArgumentException("Self-suppression not permitted", exception);
        }
        if (exception == null) {
            throw new NullPointerException("Cannot suppress a null exception.");
        }
        if (suppressed == null) {
            suppressed = new ArrayList<Throwable>();
        }
        suppressed.add(exception);
    }

    public final Throwable[] getSuppressed() {
        if (suppressed == null) {
            return NO_THROWABLES;
        }
        return suppressed.toArray(new Throwable[suppressed.size()]);
    }

    public String toString() {
        String name = getClass().getName();
        String msg = getLocalizedMessage();
        return msg != null ? name + ": " + msg : name;
    }

    /** The trace lines, each without its leading blank and line end. */
    String[] traceLines() {
        ArrayList<String> lines = new ArrayList<String>();
        String text = stackTrace;
        if (text != null) {
            int start = 0;
            int n = text.length();
            while (start < n) {
                int end = text.indexOf('\n', start);
                if (end < 0) {
                    end = n;
                }
                int stop = end;
                if (stop > start && text.charAt(stop - 1) == '\r') {
                    stop--;
                }
                int from = start;
                while (from < stop && text.charAt(from) == ' ') {
                    from++;
                }
                if (from < stop) {
                    lines.add(text.substring(from, stop));
                }
                start = end + 1;
            }
        }
        return lines.toArray(new String[lines.size()]);
    }

    public StackTraceElement[] getStackTrace() {
        String[] lines = traceLines();
        StackTraceElement[] elements = new StackTraceElement[lines.length];
        for (int i = 0; i < lines.length; i++) {
            elements[i] = StackTraceElement.parse(lines[i]);
        }
        return elements;
    }

    public void setStackTrace(StackTraceElement[] trace) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < trace.length; i++) {
            sb.append(" \tat ").append(trace[i]).append('\n');
        }
        stackTrace = sb.toString();
    }

    public void printStackTrace() {
        printStackTrace(System.err);
    }

    public void printStackTrace(PrintStream s) {
        s.print(traceText());
        s.flush();
    }

    public void printStackTrace(PrintWriter s) {
        s.print(traceText());
        s.flush();
    }

    /** This throwable, its trace, its suppressed exceptions and causes, as Java prints them. */
    String traceText() {
        StringBuilder sb = new StringBuilder();
        appendTrace(sb, "", "", new ArrayList<Throwable>());
        return sb.toString();
    }

    private void appendTrace(StringBuilder sb, String caption, String prefix, ArrayList<Throwable> seen) {
        for (int i = 0; i < seen.size(); i++) {
            if (seen.get(i) == this) {
                sb.append(prefix).append(caption).append("[CIRCULAR REFERENCE: ").append(this).append("]\n");
                return;
            }
        }
        seen.add(this);
        sb.append(prefix).append(caption).append(this).append('\n');
        String[] lines = traceLines();
        for (int i = 0; i < lines.length; i++) {
            sb.append(prefix).append(lines[i]).append('\n');
        }
        if (suppressed != null) {
            for (int i = 0; i < suppressed.size(); i++) {
                suppressed.get(i).appendTrace(sb, "Suppressed: ", prefix + "\t", seen);
            }
        }
        if (cause != null && cause != this) {
            cause.appendTrace(sb, "Caused by: ", prefix, seen);
        }
    }
}
