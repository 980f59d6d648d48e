package java.util.logging;

/** One message on its way from a Logger to its Handlers. */
public class LogRecord implements java.io.Serializable {

    private static long nextSequence;

    private Level level;
    private String message;
    private long millis;
    private long sequenceNumber;
    private String loggerName;
    private String sourceClassName;
    private String sourceMethodName;
    private Object[] parameters;
    private Throwable thrown;
    private int threadID;
    private boolean sourceKnown;

    public LogRecord(Level level, String msg) {
        if (level == null) {
            throw new NullPointerException();
        }
        this.level = level;
        this.message = msg;
        this.millis = System.currentTimeMillis();
        synchronized (LogRecord.class) {
            this.sequenceNumber = nextSequence++;
        }
        this.threadID = (int) Thread.currentThread().getId();
    }

    public Level getLevel() {
        return level;
    }

    public void setLevel(Level level) {
        this.level = level;
    }

    public String getMessage() {
        return message;
    }

    public void setMessage(String message) {
        this.message = message;
    }

    public long getMillis() {
        return millis;
    }

    public void setMillis(long millis) {
        this.millis = millis;
    }

    public long getSequenceNumber() {
        return sequenceNumber;
    }

    public String getLoggerName() {
        return loggerName;
    }

    public void setLoggerName(String name) {
        loggerName = name;
    }

    /** The class that logged, found from the stack when not given. */
    public String getSourceClassName() {
        inferSource();
        return sourceClassName;
    }

    public void setSourceClassName(String name) {
        sourceKnown = true;
        sourceClassName = name;
    }

    public String getSourceMethodName() {
        inferSource();
        return sourceMethodName;
    }

    public void setSourceMethodName(String name) {
        sourceKnown = true;
        sourceMethodName = name;
    }

    public Object[] getParameters() {
        return parameters;
    }

    public void setParameters(Object[] parameters) {
        this.parameters = parameters;
    }

    public Throwable getThrown() {
        return thrown;
    }

    public void setThrown(Throwable thrown) {
        this.thrown = thrown;
    }

    public int getThreadID() {
        return threadID;
    }

    private StackTraceElement[] capturedFrames;

    /** Remembers the caller's frames while the record is made (on the logging thread). */
    void captureCaller() {
        capturedFrames = new Throwable().getStackTrace();
    }

    private void inferSource() {
        if (sourceKnown) {
            return;
        }
        sourceKnown = true;
        StackTraceElement[] frames = capturedFrames;
        if (frames == null) {
            return;
        }
        boolean inLogger = false;
        for (int i = 0; i < frames.length; i++) {
            String c = frames[i].getClassName();
            boolean logging = c.startsWith("java.util.logging.");
            if (logging) {
                inLogger = true;
            } else if (inLogger) {
                sourceClassName = c;
                sourceMethodName = frames[i].getMethodName();
                return;
            }
        }
    }
}
