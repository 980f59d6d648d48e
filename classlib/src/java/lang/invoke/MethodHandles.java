package java.lang.invoke;

/** Factories of method handles: only the lookup object, which names its class. */
public class MethodHandles {
    private MethodHandles() {
    }

    /** A lookup for the class of the caller is not known here: it names java.lang.Object. */
    public static Lookup publicLookup() {
        return new Lookup(Object.class);
    }

    public static final class Lookup {
        private final Class<?> lookupClass;

        Lookup(Class<?> lookupClass) {
            this.lookupClass = lookupClass;
        }

        public Class<?> lookupClass() {
            return lookupClass;
        }

        public String toString() {
            return lookupClass.getName();
        }
    }
}
