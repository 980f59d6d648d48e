package java.lang.ref;

/**
 * A reference the collector knows about. The exact class name gives the
 * reference kind to every subclass. Slots: queue, referent, kind, enqueued
 * flag, had-queue flag. The VM does not trace the queue slot, so a second,
 * ordinary field keeps the queue reachable for as long as the reference is.
 */
public abstract class Reference<T> {

    ReferenceQueue<? super T> queue;
    private T obj;
    private int type;
    boolean inQueue;
    private boolean hadQueue;
    private ReferenceQueue<? super T> keptQueue;

    public static final int SOFT = 0;
    public static final int WEAK = 1;
    public static final int PHANTOM = 2;

    static final int NEW_REF_OP = 0;
    static final int ENQUEUE_REF_OP = 1;
    static final int NEW_QUEUE_OP = 2;
    static final int FINALIZE_QUEUE_OP = 3;
    static final int FINALIZE_REF_OP = 4;
    static final int QUEUE_POLL_OP = 5;
    static final int CLEAR_OP = 6;

    /** Registers, enqueues, clears or polls; returns the object argument except for polling. */
    static native Reference<?> referenceOp(Object object, int op);

    Reference(T referent, ReferenceQueue<? super T> queue, int type) {
        this.queue = queue;
        this.obj = referent;
        this.type = type;
        this.hadQueue = queue != null;
        this.keptQueue = queue;
        referenceOp(this, NEW_REF_OP);
    }

    public T get() {
        return obj;
    }

    public void clear() {
        referenceOp(this, CLEAR_OP);
    }

    public boolean isEnqueued() {
        return inQueue;
    }

    public boolean enqueue() {
        if (queue == null) {
            return false;
        }
        referenceOp(this, ENQUEUE_REF_OP);
        return true;
    }
}
