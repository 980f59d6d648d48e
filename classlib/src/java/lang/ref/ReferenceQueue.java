package java.lang.ref;

/**
 * Where the collector puts cleared references. The native ring buffer lives
 * in slot 0. The VM wakes every thread waiting on this object's monitor when
 * it enqueues a reference, so remove() waits on the queue itself. The native
 * buffer is released by the VM when the queue dies.
 */
public class ReferenceQueue<T> {

    private int nativeQueue;

    public ReferenceQueue() {
        Reference.referenceOp(this, Reference.NEW_QUEUE_OP);
    }

    public Reference<? extends T> poll() {
        return (Reference<? extends T>) Reference.referenceOp(this, Reference.QUEUE_POLL_OP);
    }

    public Reference<? extends T> remove() throws InterruptedException {
        return remove(0);
    }

    public Reference<? extends T> remove(long timeout) throws InterruptedException {
        if (timeout < 0) {
            throw new IllegalArgumentException("Negative timeout value");
        }
        synchronized (this) {
            Reference<? extends T> r = poll();
            if (r != null || timeout > 0) {
                if (r == null) {
                    wait(timeout);
                    r = poll();
                }
                return r;
            }
            while (r == null) {
                wait();
                r = poll();
            }
            return r;
        }
    }
}
