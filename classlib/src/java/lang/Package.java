package java.lang;

import java.util.HashMap;

/** A package of classes, known by name; the library keeps no manifest data for it. */
public class Package {

    private static final HashMap<String, Package> packages = new HashMap<String, Package>();

    private final String name;

    private Package(String name) {
        this.name = name;
    }

    static synchronized Package named(String name) {
        Package p = packages.get(name);
        if (p == null) {
            p = new Package(name);
            packages.put(name, p);
        }
        return p;
    }

    public static Package getPackage(String name) {
        return named(name);
    }

    public String getName() {
        return name;
    }

    public String getSpecificationTitle() {
        return null;
    }

    public String getSpecificationVersion() {
        return null;
    }

    public String getSpecificationVendor() {
        return null;
    }

    public String getImplementationTitle() {
        return null;
    }

    public String getImplementationVersion() {
        return null;
    }

    public String getImplementationVendor() {
        return null;
    }

    public int hashCode() {
        return name.hashCode();
    }

    public String toString() {
        return "package " + name;
    }
}
