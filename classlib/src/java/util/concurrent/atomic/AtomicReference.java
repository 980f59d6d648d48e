package java.util.concurrent.atomic;

/** A reference updated atomically (no safe point lies between a read and its write here, so plain access is atomic). */
public class AtomicReference<V> implements java.io.Serializable {

    private static final long serialVersionUID = -1848883965231344442L;

    private volatile V value;

    public AtomicReference() {
    }

    public AtomicReference(V initialValue) {
        value = initialValue;
    }

    public final V get() {
        return value;
    }

    public final void set(V newValue) {
        value = newValue;
    }

    public final V getAndSet(V newValue) {
        V old = value;
        value = newValue;
        return old;
    }

    public final boolean compareAndSet(V expect, V update) {
        if (value != expect) {
            return false;
        }
        value = update;
        return true;
    }

    public String toString() {
        return String.valueOf(value);
    }
}
