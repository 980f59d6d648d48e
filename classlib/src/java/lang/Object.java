package java.lang;

/**
 * The root of every class. It declares no instance fields: the VM numbers
 * the slots of String, Thread, Class and the rest from 0, so a field here
 * would shift them all. Its constructor is never run by the VM.
 */
public class Object {

    public Object() {
    }

    /** The Class of this object's class, or of the array's descriptor. */
    public final native Class<?> getClass();

    /** Shallow copy of the header and every slot; null when memory ran out. */
    private native Object makeClone();

    /** Waits on this object's monitor: ms, ns (ignored) and "forever". */
    private native void wait(long millis, int nanos, boolean forever) throws InterruptedException;

    /** Wakes one waiter, or every waiter when all is true. */
    private native void notify(boolean all);

    public int hashCode() {
        return System.identityHashCode(this);
    }

    public boolean equals(Object other) {
        return this == other;
    }

    protected Object clone() throws CloneNotSupportedException {
        if (!(this instanceof Cloneable)) {
            throw new CloneNotSupportedException(getClass().getName());
        }
        Object copy = makeClone();
        if (copy == null) {
            throw new OutOfMemoryError();
        }
        return copy;
    }

    public String toString() {
        return getClass().getName() + "@" + Integer.toHexString(hashCode());
    }

    public final void notify() {
        notify(false);
    }

    public final void notifyAll() {
        notify(true);
    }

    public final void wait() throws InterruptedException {
        wait(0L, 0, true);
    }

    public final void wait(long millis) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (millis == 0) {
            wait(0L, 0, true);
        } else {
            wait(millis, 0, false);
        }
    }

    public final void wait(long millis, int nanos) throws InterruptedException {
        if (millis < 0) {
            throw new IllegalArgumentException("timeout value is negative");
        }
        if (nanos < 0 || nanos > 999999) {
            throw new IllegalArgumentException("nanosecond timeout value out of range");
        }
        if (millis == 0 && nanos == 0) {
            wait(0L, 0, true);
        } else {
            wait(millis, nanos, false);
        }
    }

    /** Called by the finalizer thread (through reflection) before reclaiming. */
    protected void finalize() throws Throwable {
    }
}
