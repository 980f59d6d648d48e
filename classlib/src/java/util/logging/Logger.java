package java.util.logging;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * A named logger. Loggers form a tree by their dotted names under the root
 * logger "", which has a ConsoleHandler and level INFO; a record goes to the
 * logger's handlers and then, unless turned off, to its parents' handlers.
 */
public class Logger {

    public static final String GLOBAL_LOGGER_NAME = "global";

    private static final HashMap<String, Logger> loggers = new HashMap<String, Logger>();
    private static Logger root;

    private final String name;
    private Logger parent;
    private Level level;
    private final ArrayList<Handler> handlers = new ArrayList<Handler>();
    private boolean useParentHandlers = true;
    private Filter filter;

    protected Logger(String name, String resourceBundleName) {
        this.name = name;
    }

    private static synchronized Logger rootLogger() {
        if (root == null) {
            root = new Logger("", null);
            root.level = Level.INFO;
            root.handlers.add(new ConsoleHandler());
            loggers.put("", root);
        }
        return root;
    }

    public static Logger getGlobal() {
        return getLogger(GLOBAL_LOGGER_NAME);
    }

    public static synchronized Logger getLogger(String name) {
        if (name == null) {
            throw new NullPointerException();
        }
        Logger rootLogger = rootLogger();
        Logger l = loggers.get(name);
        if (l == null) {
            l = new Logger(name, null);
            loggers.put(name, l);
            l.parent = nearestParent(name, rootLogger);
            // Loggers made earlier below this one now hang under it.
            for (Logger other : loggers.values()) {
                if (other != l && other.name.startsWith(name + ".") && other.parent != null
                        && other.parent.name.length() < name.length()) {
                    other.parent = l;
                }
            }
        }
        return l;
    }

    public static Logger getLogger(String name, String resourceBundleName) {
        return getLogger(name);
    }

    public static Logger getAnonymousLogger() {
        Logger l = new Logger(null, null);
        l.parent = rootLogger();
        return l;
    }

    private static Logger nearestParent(String name, Logger rootLogger) {
        for (int dot = name.lastIndexOf('.'); dot > 0; dot = name.lastIndexOf('.', dot - 1)) {
            Logger p = loggers.get(name.substring(0, dot));
            if (p != null) {
                return p;
            }
        }
        return name.length() == 0 ? null : rootLogger;
    }

    public String getName() {
        return name;
    }

    public Logger getParent() {
        return parent;
    }

    public void setParent(Logger parent) {
        if (parent == null) {
            throw new NullPointerException();
        }
        this.parent = parent;
    }

    public void setLevel(Level newLevel) {
        level = newLevel;
    }

    public Level getLevel() {
        return level;
    }

    /** The level that applies: this logger's, else the nearest ancestor's. */
    private int effectiveLevel() {
        for (Logger l = this; l != null; l = l.parent) {
            if (l.level != null) {
                return l.level.intValue();
            }
        }
        return Level.INFO.intValue();
    }

    public boolean isLoggable(Level level) {
        int limit = effectiveLevel();
        return level.intValue() >= limit && limit != Level.OFF.intValue();
    }

    public synchronized void addHandler(Handler handler) {
        if (handler == null) {
            throw new NullPointerException();
        }
        handlers.add(handler);
    }

    public synchronized void removeHandler(Handler handler) {
        handlers.remove(handler);
    }

    public synchronized Handler[] getHandlers() {
        return handlers.toArray(new Handler[handlers.size()]);
    }

    public void setUseParentHandlers(boolean useParentHandlers) {
        this.useParentHandlers = useParentHandlers;
    }

    public boolean getUseParentHandlers() {
        return useParentHandlers;
    }

    public void setFilter(Filter newFilter) {
        filter = newFilter;
    }

    public Filter getFilter() {
        return filter;
    }

    public void log(LogRecord record) {
        if (!isLoggable(record.getLevel())) {
            return;
        }
        if (filter != null && !filter.isLoggable(record)) {
            return;
        }
        for (Logger l = this; l != null; l = l.useParentHandlers ? l.parent : null) {
            Handler[] hs = l.getHandlers();
            for (int i = 0; i < hs.length; i++) {
                hs[i].publish(record);
            }
        }
    }

    private void doLog(Level level, String msg, Object[] params, Throwable thrown) {
        if (!isLoggable(level)) {
            return;
        }
        LogRecord r = new LogRecord(level, msg);
        r.setLoggerName(name);
        r.setParameters(params);
        r.setThrown(thrown);
        r.captureCaller();
        log(r);
    }

    public void log(Level level, String msg) {
        doLog(level, msg, null, null);
    }

    public void log(Level level, String msg, Object param1) {
        doLog(level, msg, new Object[] {param1}, null);
    }

    public void log(Level level, String msg, Object[] params) {
        doLog(level, msg, params, null);
    }

    public void log(Level level, String msg, Throwable thrown) {
        doLog(level, msg, null, thrown);
    }

    public void logp(Level level, String sourceClass, String sourceMethod, String msg) {
        if (!isLoggable(level)) {
            return;
        }
        LogRecord r = new LogRecord(level, msg);
        r.setLoggerName(name);
        r.setSourceClassName(sourceClass);
        r.setSourceMethodName(sourceMethod);
        log(r);
    }

    public void severe(String msg) {
        doLog(Level.SEVERE, msg, null, null);
    }

    public void warning(String msg) {
        doLog(Level.WARNING, msg, null, null);
    }

    public void info(String msg) {
        doLog(Level.INFO, msg, null, null);
    }

    public void config(String msg) {
        doLog(Level.CONFIG, msg, null, null);
    }

    public void fine(String msg) {
        doLog(Level.FINE, msg, null, null);
    }

    public void finer(String msg) {
        doLog(Level.FINER, msg, null, null);
    }

    public void finest(String msg) {
        doLog(Level.FINEST, msg, null, null);
    }

    public void entering(String sourceClass, String sourceMethod) {
        logp(Level.FINER, sourceClass, sourceMethod, "ENTRY");
    }

    public void exiting(String sourceClass, String sourceMethod) {
        logp(Level.FINER, sourceClass, sourceMethod, "RETURN");
    }
}
