package java.util.concurrent;

import java.util.Collection;
import java.util.Comparator;
import java.util.PriorityQueue;

/** An unbounded blocking queue that hands out its least element first. */
public class PriorityBlockingQueue<E> extends MonitorQueue<E> implements java.io.Serializable {

    private static final long serialVersionUID = 5595510919245408276L;

    /** The stream form: a lock and its condition, and the elements as a priority queue. */
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("lock", java.util.concurrent.locks.ReentrantLock.class),
        new java.io.ObjectStreamField("notEmpty", java.util.concurrent.locks.Condition.class),
        new java.io.ObjectStreamField("q", PriorityQueue.class),
    };

    private transient Comparator<? super E> comparator;

    public PriorityBlockingQueue() {
        this(11, null);
    }

    public PriorityBlockingQueue(int initialCapacity) {
        this(initialCapacity, null);
    }

    public PriorityBlockingQueue(int initialCapacity, Comparator<? super E> comparator) {
        super(new PriorityQueue<E>(Math.max(1, initialCapacity), comparator), Integer.MAX_VALUE);
        if (initialCapacity < 1) {
            throw new IllegalArgumentException();
        }
        this.comparator = comparator;
    }

    public PriorityBlockingQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }

    public Comparator<? super E> comparator() {
        return comparator;
    }

    /**
     * The elements go into a priority queue of their own, added in this
     * queue's order; the lock is written held, as the writer of this form
     * holds it.
     */
    @SuppressWarnings("unchecked")
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        Object[] elements = toArray();
        PriorityQueue<Object> q = new PriorityQueue<Object>(Math.max(elements.length, 1), (Comparator<Object>) comparator);
        for (Object e : elements) {
            q.add(e);
        }
        java.util.concurrent.locks.ReentrantLock lock = new java.util.concurrent.locks.ReentrantLock();
        lock.lock();
        try {
            java.io.ObjectOutputStream.PutField fields = s.putFields();
            fields.put("lock", lock);
            fields.put("notEmpty", lock.newCondition());
            fields.put("q", q);
            s.writeFields();
        } finally {
            lock.unlock();
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        Object q = s.readFields().get("q", null);
        if (!(q instanceof PriorityQueue)) {
            throw new java.io.InvalidObjectException("no queue");
        }
        PriorityQueue<E> read = (PriorityQueue<E>) q;
        comparator = read.comparator();
        init(new PriorityQueue<E>(Math.max(1, read.size()), comparator), Integer.MAX_VALUE);
        addAll(read);
    }
}
