package java.io;

import java.nio.charset.Charset;

import kiv.sys.ConsoleInput;
import kiv.sys.ConsoleOutput;

/**
 * The terminal the program was started at: System.console() gives it when
 * standard input and standard output are both a terminal, else null. Lines
 * are read from standard input and text written to standard output, in the
 * default charset; readPassword turns the terminal's echo off while it reads.
 */
public final class Console implements Flushable {

    private static final int OP_IS_TERMINAL = 0;
    private static final int OP_ECHO_OFF = 1;
    private static final int OP_ECHO_ON = 2;

    private static Console instance;
    private static boolean asked;

    private final Object readLock = new Object();
    private final Object writeLock = new Object();
    private final Reader reader;
    private final PrintWriter writer;

    private Console() {
        Charset cs = Charset.defaultCharset();
        reader = new InputStreamReader(new ConsoleInput(), cs);
        writer = new PrintWriter(new OutputStreamWriter(new ConsoleOutput(false), cs), true);
    }

    /**
     * The console, or null when the program does not run at a terminal.
     * Public only so that System.console() in another package reaches it.
     */
    public static synchronized Console get() {
        if (!asked) {
            asked = true;
            if (terminalOp(OP_IS_TERMINAL)) instance = new Console();
        }
        return instance;
    }

    /** 0: are standard input and output a terminal; 1 and 2: echo off and on (true when done). */
    private static native boolean terminalOp(int op);

    public PrintWriter writer() {
        return writer;
    }

    public Reader reader() {
        return reader;
    }

    public Charset charset() {
        return Charset.defaultCharset();
    }

    public Console format(String fmt, Object... args) {
        synchronized (writeLock) {
            System.out.flush();
            writer.format(fmt, args);
            writer.flush();
        }
        return this;
    }

    public Console printf(String format, Object... args) {
        return format(format, args);
    }

    public String readLine(String fmt, Object... args) {
        synchronized (writeLock) {
            synchronized (readLock) {
                if (fmt != null && fmt.length() > 0) format(fmt, args);
                return line();
            }
        }
    }

    public String readLine() {
        return readLine("");
    }

    public char[] readPassword(String fmt, Object... args) {
        synchronized (writeLock) {
            synchronized (readLock) {
                // Echo goes off before the prompt shows, so nothing typed after it is echoed.
                boolean silenced = terminalOp(OP_ECHO_OFF);
                String text;
                try {
                    if (fmt != null && fmt.length() > 0) format(fmt, args);
                    text = line();
                } finally {
                    if (silenced) {
                        terminalOp(OP_ECHO_ON);
                        // The user's Enter was not echoed either.
                        writer.println();
                    }
                }
                return text == null ? null : text.toCharArray();
            }
        }
    }

    public char[] readPassword() {
        return readPassword("");
    }

    public void flush() {
        System.out.flush();
        writer.flush();
    }

    // One line without its end; null at the end of input.
    private String line() {
        StringBuilder sb = new StringBuilder();
        try {
            int c;
            while ((c = reader.read()) >= 0) {
                if (c == '\n') break;
                sb.append((char) c);
            }
            if (c < 0 && sb.length() == 0) return null;
        } catch (IOException e) {
            throw new IOError(e);
        }
        int n = sb.length();
        if (n > 0 && sb.charAt(n - 1) == '\r') sb.setLength(n - 1);
        return sb.toString();
    }
}
