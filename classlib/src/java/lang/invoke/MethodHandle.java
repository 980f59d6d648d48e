package java.lang.invoke;

/**
 * A typed reference to a method. The VM carries out the bootstraps that
 * invokedynamic names without handing method handles to Java code, so no
 * handle can be made or invoked here; the class exists for the signatures
 * that name it.
 */
public abstract class MethodHandle {
    private final MethodType type;

    MethodHandle(MethodType type) {
        this.type = type;
    }

    public MethodType type() {
        return type;
    }

    public String toString() {
        return "MethodHandle" + type;
    }
}
