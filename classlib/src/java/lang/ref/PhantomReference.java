package java.lang.ref;

/** A reference that never gives its referent back; enqueued after the referent dies. */
public class PhantomReference<T> extends Reference<T> {

    public PhantomReference(T referent, ReferenceQueue<? super T> queue) {
        super(referent, queue, PHANTOM);
    }

    public T get() {
        return null;
    }
}
