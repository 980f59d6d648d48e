package java.lang.invoke;

/**
 * A typed reference to a method, constructor or field. The VM carries out the
 * bootstraps that invokedynamic names without handing method handles to Java
 * code; handles a program sees come from method-handle constants of its class
 * file, and run through invokeWithArguments.
 */
public abstract class MethodHandle {
    private final MethodType type;

    MethodHandle(MethodType type) {
        this.type = type;
    }

    public MethodType type() {
        return type;
    }

    /** Runs the handle with the arguments (boxed primitives), answering the result (boxed). */
    public abstract Object invokeWithArguments(Object... arguments) throws Throwable;

    public Object invokeWithArguments(java.util.List<?> arguments) throws Throwable {
        return invokeWithArguments(arguments.toArray());
    }

    public String toString() {
        return "MethodHandle" + type;
    }
}
