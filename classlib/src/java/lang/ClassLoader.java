package java.lang;

import java.io.InputStream;

/**
 * Defines classes from bytes. The VM calls loadClass(String, boolean) for
 * lookups on behalf of the classes a loader defined. Every new loader is
 * chained to the one created before it (nextLoader), which keeps the earlier
 * loaders and their classes alive.
 */
public abstract class ClassLoader {

    private ClassLoader nextLoader;
    private ClassLoader parent;

    private static ClassLoader systemLoader;

    protected ClassLoader() {
        this(getSystemClassLoader());
    }

    protected ClassLoader(ClassLoader parent) {
        this.parent = parent;
        nativeCreate();
    }

    /** The system loader is not chained: it defines nothing. */
    ClassLoader(ClassLoader parent, boolean system) {
        this.parent = parent;
    }

    private native void nativeCreate();

    /** Defines a class from data[offset .. offset+length-1]; null when the bytes do not parse. */
    protected final native Class<?> defineClass(String name, byte[] data, int offset, int length);

    /** Defines the class the bytes hold, whatever its name. */
    @Deprecated
    protected final Class<?> defineClass(byte[] data, int offset, int length) {
        return defineClass(null, data, offset, length);
    }

    /** The class of that name this loader defined, or null. */
    private native Class<?> findDefined(String name);

    protected final Class<?> findLoadedClass(String name) {
        return name == null ? null : findDefined(name);
    }

    public static ClassLoader getSystemClassLoader() {
        if (systemLoader == null) {
            systemLoader = new SystemClassLoader();
        }
        return systemLoader;
    }

    public final ClassLoader getParent() {
        return parent;
    }

    public Class<?> loadClass(String name) throws ClassNotFoundException {
        return loadClass(name, false);
    }

    /**
     * Java's delegation: a class this loader defined already, else the
     * parent's answer (the class path for the system loader), else findClass.
     */
    protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
        Class<?> c = findLoadedClass(name);
        if (c != null) {
            return c;
        }
        try {
            if (parent != null && parent != systemLoader) {
                return parent.loadClass(name, false);
            }
            // Found without initialising: loading a class never runs its initialiser.
            return Class.forName(name, 0, name.length());
        } catch (ClassNotFoundException e) {
            return findClass(name);
        }
    }

    protected Class<?> findClass(String name) throws ClassNotFoundException {
        throw new ClassNotFoundException(name);
    }

    protected final void resolveClass(Class<?> c) {
    }

    public InputStream getResourceAsStream(String name) {
        return kiv.sys.ResourceStream.open(null, name.startsWith("/") ? name.substring(1) : name);
    }

    /** The first class-path URL of the resource, or null. */
    public java.net.URL getResource(String name) {
        java.util.List<java.net.URL> all = kiv.net.ClassPathResources.find(strip(name), true);
        return all.isEmpty() ? null : all.get(0);
    }

    public java.util.Enumeration<java.net.URL> getResources(String name) throws java.io.IOException {
        return java.util.Collections.enumeration(kiv.net.ClassPathResources.find(strip(name), false));
    }

    public static java.net.URL getSystemResource(String name) {
        return getSystemClassLoader().getResource(name);
    }

    public static java.util.Enumeration<java.net.URL> getSystemResources(String name) throws java.io.IOException {
        return getSystemClassLoader().getResources(name);
    }

    private static String strip(String name) {
        return name.startsWith("/") ? name.substring(1) : name;
    }

    public static InputStream getSystemResourceAsStream(String name) {
        return getSystemClassLoader().getResourceAsStream(name);
    }
}
