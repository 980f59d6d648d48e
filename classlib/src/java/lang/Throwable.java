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
 *
 * In an object stream a throwable has Java's fields: the message, the cause
 * (the throwable itself when none was given), the frames and the suppressed
 * exceptions (an empty list when there are none), so that exceptions pass
 * between VMs.
 */
public class Throwable implements java.io.Serializable {

    private static final long serialVersionUID = -3042686055658047285L;

    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("detailMessage", String.class),
        new java.io.ObjectStreamField("cause", Throwable.class),
        new java.io.ObjectStreamField("stackTrace", StackTraceElement[].class),
        new java.io.ObjectStreamField("suppressedExceptions", java.util.List.class)};

    private String message;
    private String stackTrace;
    private Throwable cause;
    private ArrayList<Throwable> suppressed;
    // Whether a constructor or initCause gave the cause (possibly null).
    private boolean causeSet;
    // The frames of the trace once parsed, set by setStackTrace or a stream;
    // when set they, not the text, are the trace.
    private StackTraceElement[] frames;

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
        frames = null;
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
        if (frames != null) {
            String[] lines = new String[frames.length];
            for (int i = 0; i < frames.length; i++) {
                lines[i] = "\tat " + frames[i];
            }
            return lines;
        }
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
        return ourStackTrace().clone();
    }

    /** The frames, parsed from the trace text the first time they are asked for. */
    private StackTraceElement[] ourStackTrace() {
        if (frames == null) {
            String[] lines = traceLines();
            StackTraceElement[] elements = new StackTraceElement[lines.length];
            for (int i = 0; i < lines.length; i++) {
                elements[i] = StackTraceElement.parse(lines[i]);
            }
            frames = elements;
        }
        return frames;
    }

    public void setStackTrace(StackTraceElement[] trace) {
        StackTraceElement[] copy = trace.clone();
        for (int i = 0; i < copy.length; i++) {
            if (copy[i] == null) {
                throw new NullPointerException("stackTrace[" + i + "]");
            }
        }
        frames = copy;
        stackTrace = textOf(copy);
    }

    /** Forgets the frames: the trace text, just written anew by the VM, is the trace again. */
    void traceTextChanged() {
        frames = null;
    }

    /** The trace text of frames, as the VM writes it (its debug reports read it). */
    private static String textOf(StackTraceElement[] trace) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < trace.length; i++) {
            sb.append(" \tat ").append(trace[i]).append('\n');
        }
        return sb.toString();
    }

    private synchronized void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("detailMessage", message);
        fields.put("cause", causeSet ? cause : this);
        fields.put("stackTrace", ourStackTrace());
        java.util.List<Throwable> list = suppressed;
        if (list == null || list.isEmpty()) {
            list = java.util.Collections.emptyList();
        }
        fields.put("suppressedExceptions", list);
        out.writeFields();
    }

    /**
     * Reads the fields back, checking what a damaged or hostile stream could
     * break: frames and suppressed exceptions are never null, a throwable
     * never suppresses itself.
     */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        message = (String) fields.get("detailMessage", null);
        Object c = fields.get("cause", this);
        causeSet = c != this;
        cause = causeSet ? (Throwable) c : null;
        Object[] trace = (Object[]) fields.get("stackTrace", null);
        StackTraceElement[] elements = new StackTraceElement[0];
        if (trace != null && !(trace.length == 1 && isUnwritableMarker(trace[0]))) {
            elements = new StackTraceElement[trace.length];
            for (int i = 0; i < trace.length; i++) {
                if (trace[i] == null) {
                    throw new NullPointerException("null StackTraceElement in serial stream.");
                }
                elements[i] = (StackTraceElement) trace[i];
            }
        }
        frames = elements;
        stackTrace = textOf(elements);
        suppressed = null;
        java.util.List<?> list = (java.util.List<?>) fields.get("suppressedExceptions", null);
        if (list != null && !list.isEmpty()) {
            ArrayList<Throwable> copy = new ArrayList<Throwable>(list.size());
            for (Object t : list) {
                if (t == null) {
                    throw new NullPointerException("Cannot suppress a null exception.");
                }
                if (t == this) {
                    throw new IllegalArgumentException("Self-suppression not permitted");
                }
                copy.add((Throwable) t);
            }
            suppressed = copy;
        }
    }

    /** The frame a VM writes in place of a trace it was told not to keep. */
    private static boolean isUnwritableMarker(Object frame) {
        return frame instanceof StackTraceElement
                && new StackTraceElement("", "", null, Integer.MIN_VALUE).equals(frame);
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
        appendTrace(sb, "", "", new ArrayList<Throwable>(), new String[0]);
        return sb.toString();
    }

    /**
     * Appends this throwable and its frames; the frames it shares at the
     * bottom with the enclosing trace are left out as "... n more".
     */
    private void appendTrace(StringBuilder sb, String caption, String prefix, ArrayList<Throwable> seen,
            String[] enclosing) {
        for (int i = 0; i < seen.size(); i++) {
            if (seen.get(i) == this) {
                sb.append(prefix).append(caption).append("[CIRCULAR REFERENCE: ").append(this).append("]\n");
                return;
            }
        }
        seen.add(this);
        sb.append(prefix).append(caption).append(this).append('\n');
        String[] lines = traceLines();
        int m = lines.length - 1;
        int n = enclosing.length - 1;
        while (m >= 0 && n >= 0 && lines[m].equals(enclosing[n])) {
            m--;
            n--;
        }
        int common = lines.length - 1 - m;
        for (int i = 0; i <= m; i++) {
            sb.append(prefix).append(lines[i]).append('\n');
        }
        if (common != 0) {
            sb.append(prefix).append("\t... ").append(common).append(" more\n");
        }
        if (suppressed != null) {
            for (int i = 0; i < suppressed.size(); i++) {
                suppressed.get(i).appendTrace(sb, "Suppressed: ", prefix + "\t", seen, lines);
            }
        }
        if (cause != null && cause != this) {
            cause.appendTrace(sb, "Caused by: ", prefix, seen, lines);
        }
    }
}
