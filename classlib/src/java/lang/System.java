package java.lang;

import java.io.BufferedOutputStream;
import java.io.InputStream;
import java.io.PrintStream;
import java.util.Properties;

import kiv.sys.ConsoleInput;
import kiv.sys.ConsoleOutput;

/**
 * Standard streams, properties, time and array copying. The standard streams
 * are the process console (kiv.sys.ConsoleOutput / ConsoleInput).
 */
public final class System {

    // Not final: setOut, setErr and setIn replace them (Java's are final
    // fields that the VM writes; javac reads them with getstatic either way).
    public static PrintStream out = new PrintStream(new BufferedOutputStream(new ConsoleOutput(false), 8192), true);
    public static PrintStream err = new PrintStream(new BufferedOutputStream(new ConsoleOutput(true), 1024), true);
    public static InputStream in = new ConsoleInput();

    public static void setOut(PrintStream stream) {
        out = stream;
    }

    public static void setErr(PrintStream stream) {
        err = stream;
    }

    public static void setIn(InputStream stream) {
        in = stream;
    }

    private static Properties props;

    private System() {
    }

    public static native void arraycopy(Object src, int srcPos, Object dest, int destPos, int length);

    public static native int identityHashCode(Object x);

    public static native void gc();

    public static native long currentTimeMillis();

    /** A value of the launch properties table, or null. */
    private static native String getSystemProperty(String key);

    /** All launch facts as "|key=value" pieces. */
    private static native String getAllProperties();

    /**
     * Platform and Java facts (java.*, os.*, user.*, java.class.path) and then
     * the command line's -D properties, as key, value, key, value, ...
     */
    private static native String[] getLaunchProperties();

    public static native String getenv(String name);

    /** Loads a native library: by file name when isFileName, else by mapLibraryName. */
    private static native void loadLibrary(String name, boolean isFileName);

    public static native String mapLibraryName(String libname);

    /** Nanoseconds of the monotonic clock; only differences mean anything. */
    public static native long nanoTime();

    public static void exit(int status) {
        Runtime.getRuntime().exit(status);
    }

    public static void runFinalization() {
    }

    public static SecurityManager getSecurityManager() {
        return null;
    }

    public static void loadLibrary(String libname) {
        loadLibrary(libname, false);
    }

    public static void load(String filename) {
        loadLibrary(filename, true);
    }

    public static String lineSeparator() {
        return "\n";
    }

    /** Flushes both standard output streams; called before the process ends. */
    static void flushStandardStreams() {
        out.flush();
        err.flush();
    }

    public static Properties getProperties() {
        if (props == null) {
            props = loadProperties();
        }
        return props;
    }

    public static void setProperties(Properties p) {
        props = p;
    }

    public static String getProperty(String key) {
        if (key == null) {
            throw new NullPointerException("key can't be null");
        }
        if (key.length() == 0) {
            throw new IllegalArgumentException("key can't be empty");
        }
        return getProperties().getProperty(key);
    }

    public static String getProperty(String key, String def) {
        String v = getProperty(key);
        return v == null ? def : v;
    }

    public static String setProperty(String key, String value) {
        return (String) getProperties().setProperty(key, value);
    }

    public static String clearProperty(String key) {
        return (String) getProperties().remove(key);
    }

    private static Properties loadProperties() {
        Properties p = new Properties();
        p.setProperty("file.encoding", "UTF-8");
        p.setProperty("file.separator", "/");
        p.setProperty("path.separator", ":");
        p.setProperty("line.separator", "\n");
        String all = null;
        try {
            all = getAllProperties();
        } catch (Throwable t) {
            all = null;
        }
        if (all != null) {
            int start = all.indexOf('|');
            while (start >= 0) {
                int next = all.indexOf('|', start + 1);
                String piece = all.substring(start + 1, next < 0 ? all.length() : next);
                int eq = piece.indexOf('=');
                if (eq > 0) {
                    p.setProperty(piece.substring(0, eq), piece.substring(eq + 1));
                }
                start = next;
            }
        }
        String[] launch = {"windows.version", "this.hybrid.java", "this.hybrid.me", "this.hybrid.jar",
            "this.hybrid.build", "this.hybrid.classes"};
        for (int i = 0; i < launch.length; i++) {
            String v = null;
            try {
                v = getSystemProperty(launch[i]);
            } catch (Throwable t) {
                v = null;
            }
            if (v != null) {
                p.setProperty(launch[i], v);
            }
        }
        String[] pairs = null;
        try {
            pairs = getLaunchProperties();
        } catch (Throwable t) {
            pairs = null;
        }
        String tmp = getenvQuietly("TMPDIR");
        p.setProperty("java.io.tmpdir", tmp != null ? tmp : "/tmp");
        // Last, so that the command line's -D properties win over every default.
        if (pairs != null) {
            for (int i = 0; i + 1 < pairs.length; i += 2) {
                if (pairs[i] != null && pairs[i + 1] != null) {
                    p.setProperty(pairs[i], pairs[i + 1]);
                }
            }
        }
        return p;
    }

    private static String getenvQuietly(String name) {
        try {
            return getenv(name);
        } catch (Throwable t) {
            return null;
        }
    }
}
