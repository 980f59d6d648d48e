package java.util.logging;

/** Receives LogRecords from Loggers and puts them somewhere. */
public abstract class Handler {

    private Level level = Level.ALL;
    private Formatter formatter;
    private Filter filter;

    protected Handler() {
    }

    public abstract void publish(LogRecord record);

    public abstract void flush();

    public abstract void close() throws SecurityException;

    public void setLevel(Level newLevel) {
        if (newLevel == null) {
            throw new NullPointerException();
        }
        level = newLevel;
    }

    public Level getLevel() {
        return level;
    }

    public void setFormatter(Formatter newFormatter) {
        if (newFormatter == null) {
            throw new NullPointerException();
        }
        formatter = newFormatter;
    }

    public Formatter getFormatter() {
        return formatter;
    }

    public void setFilter(Filter newFilter) {
        filter = newFilter;
    }

    public Filter getFilter() {
        return filter;
    }

    public boolean isLoggable(LogRecord record) {
        if (record == null) {
            return false;
        }
        int v = level.intValue();
        if (record.getLevel().intValue() < v || v == Level.OFF.intValue()) {
            return false;
        }
        return filter == null || filter.isLoggable(record);
    }
}
