package java.util.logging;

/** The importance of a log message; a logger passes messages at or above its level. */
public class Level implements java.io.Serializable {

    /** The bundle name the standard levels carry, in streams too. */
    private static final String STANDARD_BUNDLE = "sun.util.logging.resources.logging";

    public static final Level OFF = new Level("OFF", Integer.MAX_VALUE, STANDARD_BUNDLE);
    public static final Level SEVERE = new Level("SEVERE", 1000, STANDARD_BUNDLE);
    public static final Level WARNING = new Level("WARNING", 900, STANDARD_BUNDLE);
    public static final Level INFO = new Level("INFO", 800, STANDARD_BUNDLE);
    public static final Level CONFIG = new Level("CONFIG", 700, STANDARD_BUNDLE);
    public static final Level FINE = new Level("FINE", 500, STANDARD_BUNDLE);
    public static final Level FINER = new Level("FINER", 400, STANDARD_BUNDLE);
    public static final Level FINEST = new Level("FINEST", 300, STANDARD_BUNDLE);
    public static final Level ALL = new Level("ALL", Integer.MIN_VALUE, STANDARD_BUNDLE);

    private static final Level[] KNOWN = {OFF, SEVERE, WARNING, INFO, CONFIG, FINE, FINER, FINEST, ALL};

    private static final long serialVersionUID = -8176160795706313070L;

    private final String name;
    private final int value;
    private final String resourceBundleName;

    protected Level(String name, int value) {
        this(name, value, null);
    }

    protected Level(String name, int value, String resourceBundleName) {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        this.value = value;
        this.resourceBundleName = resourceBundleName;
    }

    public String getResourceBundleName() {
        return resourceBundleName;
    }

    /** A standard level read from a stream is the standard level itself. */
    private Object readResolve() {
        for (int i = 0; i < KNOWN.length; i++) {
            Level known = KNOWN[i];
            if (known.value == value && known.name.equals(name)
                    && java.util.Objects.equals(resourceBundleName, known.resourceBundleName)) {
                return known;
            }
        }
        return this;
    }

    public String getName() {
        return name;
    }

    public String getLocalizedName() {
        return name;
    }

    public final int intValue() {
        return value;
    }

    public static synchronized Level parse(String name) {
        for (int i = 0; i < KNOWN.length; i++) {
            if (KNOWN[i].name.equals(name)) {
                return KNOWN[i];
            }
        }
        try {
            int v = Integer.parseInt(name);
            for (int i = 0; i < KNOWN.length; i++) {
                if (KNOWN[i].value == v) {
                    return KNOWN[i];
                }
            }
            return new Level(name, v);
        } catch (NumberFormatException e) {
            throw new IllegalArgumentException("Bad level \"" + name + "\"");
        }
    }

    public final String toString() {
        return name;
    }

    public boolean equals(Object o) {
        return o instanceof Level && ((Level) o).value == value;
    }

    public int hashCode() {
        return value;
    }
}
