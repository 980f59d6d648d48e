package java.util.logging;

/** Writes records at INFO and above to standard error, in SimpleFormatter's format. */
public class ConsoleHandler extends StreamHandler {

    public ConsoleHandler() {
        super(System.err, new SimpleFormatter());
        setLevel(Level.INFO);
    }

    public void publish(LogRecord record) {
        super.publish(record);
        flush();
    }

    public void close() {
        finish();
    }
}
