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

    // Not final, so that setOut, setErr and setIn can replace them (the
    // library is compiled against itself, so nothing inlines them).
    private static final PrintStream consoleOut =
            new PrintStream(new BufferedOutputStream(new ConsoleOutput(false), 8192), true);
    private static final PrintStream consoleErr =
            new PrintStream(new BufferedOutputStream(new ConsoleOutput(true), 1024), true);
    public static PrintStream out = consoleOut;
    public static PrintStream err = consoleErr;
    public static InputStream in = new ConsoleInput();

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

    /** The terminal the program runs at, or null when its standard input or output is none. */
    public static java.io.Console console() {
        return java.io.Console.get();
    }

    /** Loads a native library: by file name when isFileName, else by mapLibraryName. */
    private static native void loadLibrary(String name, boolean isFileName);

    public static native String mapLibraryName(String libname);

    /** Nanoseconds of the monotonic clock; only differences mean anything. */
    public static native long nanoTime();

    public static void setOut(PrintStream stream) {
        out = stream;
    }

    public static void setErr(PrintStream stream) {
        err = stream;
    }

    public static void setIn(InputStream stream) {
        in = stream;
    }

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
        if (out != null) {
            out.flush();
        }
        if (err != null) {
            err.flush();
        }
        consoleOut.flush();
        consoleErr.flush();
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
        String codeset = localeCodeset();
        p.setProperty("native.encoding", codeset);
        p.setProperty("sun.jnu.encoding", codeset);
        p.setProperty("file.encoding", codeset);
        // The user's locale from the environment, which -Duser.language and
        // the like below replace one by one.
        String[] userLocale = environmentLocale();
        p.setProperty("user.language", userLocale[0]);
        if (userLocale[1].length() > 0) {
            p.setProperty("user.country", userLocale[1]);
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

    /**
     * Language and country of the locale named in LC_ALL, LC_CTYPE or LANG
     * (the first one set): "de_DE.UTF-8" gives de and DE; C, POSIX, no
     * locale or a malformed name give en and US, C.UTF-8 en alone.
     */
    private static String[] environmentLocale() {
        String[] vars = {"LC_ALL", "LC_CTYPE", "LANG"};
        String spec = null;
        for (int i = 0; i < vars.length && spec == null; i++) {
            String v = getenvQuietly(vars[i]);
            if (v != null && v.length() > 0) {
                spec = v;
            }
        }
        String[] us = {"en", "US"};
        if (spec == null || spec.equals("C") || spec.equals("POSIX")) {
            return us;
        }
        if (spec.startsWith("C.") || spec.startsWith("POSIX.")) {
            return new String[] {"en", ""};
        }
        int end = spec.length();
        int dot = spec.indexOf('.');
        if (dot >= 0) {
            end = dot;
        }
        int at = spec.indexOf('@');
        if (at >= 0 && at < end) {
            end = at;
        }
        String name = spec.substring(0, end);
        int bar = name.indexOf('_');
        String language = bar < 0 ? name : name.substring(0, bar);
        String country = bar < 0 ? "" : name.substring(bar + 1);
        if (!isLetters(language, 1) || !isLetters(country, 0)) {
            return us;
        }
        return new String[] {language.toLowerCase(), country.toUpperCase()};
    }

    private static boolean isLetters(String s, int minLength) {
        if (s.length() < minLength || s.length() > 8) {
            return false;
        }
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) {
                return false;
            }
        }
        return true;
    }

    /**
     * The codeset of the locale in LC_ALL, LC_CTYPE or LANG (the first one
     * set), spelled as the C library names it: "UTF-8" for any spelling of
     * UTF-8, ANSI_X3.4-1968 for the C and POSIX locales. With no locale in
     * the environment at all, UTF-8.
     */
    private static String localeCodeset() {
        String[] vars = {"LC_ALL", "LC_CTYPE", "LANG"};
        String spec = null;
        for (int i = 0; i < vars.length && spec == null; i++) {
            String v = getenvQuietly(vars[i]);
            if (v != null && v.length() > 0) {
                spec = v;
            }
        }
        if (spec == null) {
            return "UTF-8";
        }
        int at = spec.indexOf('@');
        if (at >= 0) {
            spec = spec.substring(0, at);
        }
        int dot = spec.indexOf('.');
        if (dot < 0) {
            return spec.equals("C") || spec.equals("POSIX") ? "ANSI_X3.4-1968" : "ISO-8859-1";
        }
        String cs = spec.substring(dot + 1);
        String key = cs.toLowerCase().replace("-", "").replace("_", "");
        if (key.equals("utf8")) {
            return "UTF-8";
        }
        if (key.startsWith("iso8859") && key.length() > 7) {
            return "ISO-8859-" + key.substring(7);
        }
        if (key.equals("koi8r")) {
            return "KOI8-R";
        }
        if (key.startsWith("cp") || key.startsWith("windows")) {
            return "CP" + key.substring(key.startsWith("cp") ? 2 : 7);
        }
        return cs.toUpperCase();
    }

    private static String getenvQuietly(String name) {
        try {
            return getenv(name);
        } catch (Throwable t) {
            return null;
        }
    }
}
