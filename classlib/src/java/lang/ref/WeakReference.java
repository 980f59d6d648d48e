package java.lang.ref;

/** A reference cleared when its referent is only weakly reachable. */
public class WeakReference<T> extends Reference<T> {

    public WeakReference(T referent) {
        super(referent, null, WEAK);
    }

    public WeakReference(T referent, ReferenceQueue<? super T> queue) {
        super(referent, queue, WEAK);
    }
}
