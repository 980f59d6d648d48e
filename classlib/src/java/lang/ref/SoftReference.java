package java.lang.ref;

/** A reference cleared only when memory runs short. */
public class SoftReference<T> extends Reference<T> {

    public SoftReference(T referent) {
        super(referent, null, SOFT);
    }

    public SoftReference(T referent, ReferenceQueue<? super T> queue) {
        super(referent, queue, SOFT);
    }
}
