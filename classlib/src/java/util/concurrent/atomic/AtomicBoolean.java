package java.util.concurrent.atomic;

/**
 * A boolean updated atomically (no safe point lies between a read and its
 * write here, so plain access is atomic). The value is kept as an int, 1 for
 * true, which is also its form in object streams.
 */
public class AtomicBoolean implements java.io.Serializable {
    private static final long serialVersionUID = 4654671469794556979L;

    private volatile int value;

    public AtomicBoolean() {
    }

    public AtomicBoolean(boolean initialValue) {
        value = initialValue ? 1 : 0;
    }

    public final boolean get() {
        return value != 0;
    }

    public final void set(boolean newValue) {
        value = newValue ? 1 : 0;
    }

    public final boolean getAndSet(boolean newValue) {
        boolean old = value != 0;
        value = newValue ? 1 : 0;
        return old;
    }

    public final boolean compareAndSet(boolean expect, boolean update) {
        if ((value != 0) != expect) {
            return false;
        }
        value = update ? 1 : 0;
        return true;
    }

    public String toString() {
        return String.valueOf(value != 0);
    }
}
