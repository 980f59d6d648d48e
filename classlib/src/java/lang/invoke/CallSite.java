package java.lang.invoke;

/** The target holder of an invokedynamic instruction (linked by the VM itself). */
public abstract class CallSite {
    private final MethodHandle target;

    CallSite(MethodHandle target) {
        this.target = target;
    }

    public MethodHandle getTarget() {
        return target;
    }

    public MethodType type() {
        return target.type();
    }
}
