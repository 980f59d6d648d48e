import java.io.ByteArrayInputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.ListResourceBundle;
import java.util.Locale;
import java.util.MissingResourceException;
import java.util.PropertyResourceBundle;
import java.util.ResourceBundle;
import java.util.logging.Formatter;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.logging.SimpleFormatter;

/**
 * java.util.logging: levels, handlers, parents, message parameters, the
 * source class and method of a record and SimpleFormatter's layout; resource
 * bundles from classes (with locale fallback) and from properties text.
 */
public class LoggingAndBundles {

    public static class Messages extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Hello"}, {"farewell", "Goodbye"}, {"only.base", "base"}};
        }
    }

    public static class Messages_fr extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Bonjour"}, {"farewell", "Au revoir"}};
        }
    }

    public static class Messages_fr_CA extends ListResourceBundle {
        protected Object[][] getContents() {
            return new Object[][] {{"greeting", "Allo"}};
        }
    }

    static class ToStdout extends Handler {
        ToStdout() {
            setFormatter(new Formatter() {
                public String format(LogRecord r) {
                    return "[" + r.getLevel() + "] " + r.getLoggerName() + ": " + formatMessage(r) + " (from "
                            + r.getSourceClassName() + "." + r.getSourceMethodName() + ")"
                            + (r.getThrown() != null ? " thrown " + r.getThrown().getMessage() : "");
                }
            });
        }

        public void publish(LogRecord r) {
            if (isLoggable(r)) {
                System.out.println(getFormatter().format(r));
            }
        }

        public void flush() {
        }

        public void close() {
        }
    }

    static void logging() {
        Logger app = Logger.getLogger("app");
        app.setUseParentHandlers(false);
        app.addHandler(new ToStdout());
        Logger db = Logger.getLogger("app.db");
        System.out.println("parent " + db.getParent().getName() + " same logger " + (db == Logger.getLogger("app.db"))
                + " root " + app.getParent().getName().isEmpty() + " default level " + app.getLevel());
        app.info("started");
        app.fine("not shown at INFO");
        db.warning("child goes to the parent's handler");
        db.log(Level.INFO, "user {0} has {1} items", new Object[] {"ann", 3});
        db.log(Level.SEVERE, "failed", new IllegalStateException("disk"));
        app.setLevel(Level.FINE);
        db.fine("now fine passes");
        db.finest("finest does not");
        db.setLevel(Level.OFF);
        db.severe("off stops everything");
        System.out.println("loggable " + app.isLoggable(Level.FINE) + " " + app.isLoggable(Level.FINER) + " "
                + db.isLoggable(Level.SEVERE));
        System.out.println("levels " + Level.parse("WARNING").intValue() + " " + Level.parse("800") + " "
                + Level.SEVERE.intValue() + " " + Level.ALL.getName());
        LogRecord r = new LogRecord(Level.WARNING, "fixed {0}");
        r.setParameters(new Object[] {"time"});
        r.setMillis(1700000000000L);
        r.setSourceClassName("some.Place");
        r.setSourceMethodName("work");
        System.out.print("simple: " + new SimpleFormatter().format(r));
    }

    static void bundles() throws Exception {
        Locale.setDefault(Locale.US);
        String base = "LoggingAndBundles$Messages";
        ResourceBundle en = ResourceBundle.getBundle(base);
        ResourceBundle fr = ResourceBundle.getBundle(base, Locale.FRANCE);
        ResourceBundle ca = ResourceBundle.getBundle(base, new Locale("fr", "CA"));
        System.out.println("en " + en.getString("greeting") + " fr " + fr.getString("greeting") + " "
                + fr.getString("only.base") + " ca " + ca.getString("greeting") + " " + ca.getString("farewell"));
        List<String> keys = new ArrayList<String>(ca.keySet());
        Collections.sort(keys);
        System.out.println("keys " + keys + " contains " + ca.containsKey("farewell") + " " + ca.containsKey("x"));
        try {
            fr.getString("missing");
        } catch (MissingResourceException e) {
            System.out.println("missing key: " + e.getMessage() + " / " + e.getKey());
        }
        try {
            ResourceBundle.getBundle("NoSuchBundle");
        } catch (MissingResourceException e) {
            System.out.println("missing bundle: " + e.getMessage());
        }
        PropertyResourceBundle p = new PropertyResourceBundle(
                new ByteArrayInputStream("title = Caf\u00e9 menu\nitems: 3\n# comment\n".getBytes("UTF-8")));
        System.out.println("properties bundle " + p.getString("title") + " / " + p.getString("items"));
    }

    public static void main(String[] args) throws Exception {
        logging();
        bundles();
    }
}
