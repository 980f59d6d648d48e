package kiv.sys;

/**
 * Per-class caches of reusable objects. The interpreter calls these natives
 * inline, so every one takes one reference and returns one.
 */
public final class Cache {

    private Cache() {
    }

    /** Offers o to its class's cache: null when taken, o when refused. */
    public static native Object put(Object o);

    /** Takes the oldest cached instance of c, or null. */
    public static native Object tryGet(Class<?> c);

    /** A cached instance of c, or a new one made with its public no-argument constructor. */
    public static native Object get(Class<?> c);

    /** Empties the cache of c; returns c. */
    public static native Class<?> clear(Class<?> c);
}
