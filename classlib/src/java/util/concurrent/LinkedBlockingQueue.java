package java.util.concurrent;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.util.ArrayDeque;
import java.util.Collection;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.locks.Condition;
import java.util.concurrent.locks.ReentrantLock;

/** A blocking queue in arrival order, bounded only when a capacity is given. */
public class LinkedBlockingQueue<E> extends MonitorQueue<E> implements java.io.Serializable {

    private static final long serialVersionUID = -6903933977591709194L;

    /** The stream form: the capacity, the count, and a lock and condition for each end. */
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("capacity", Integer.TYPE),
        new ObjectStreamField("count", AtomicInteger.class),
        new ObjectStreamField("takeLock", ReentrantLock.class),
        new ObjectStreamField("notEmpty", Condition.class),
        new ObjectStreamField("putLock", ReentrantLock.class),
        new ObjectStreamField("notFull", Condition.class),
    };

    public LinkedBlockingQueue() {
        this(Integer.MAX_VALUE);
    }

    public LinkedBlockingQueue(int capacity) {
        super(new ArrayDeque<E>(), capacity);
    }

    public LinkedBlockingQueue(Collection<? extends E> c) {
        this(Integer.MAX_VALUE);
        addAll(c);
    }

    /**
     * The fields, with both locks held as the writer of this form holds
     * them, then the elements head first and a null.
     */
    private void writeObject(ObjectOutputStream s) throws IOException {
        Object[] elements = toArray();
        ReentrantLock putLock = new ReentrantLock();
        ReentrantLock takeLock = new ReentrantLock();
        putLock.lock();
        takeLock.lock();
        try {
            ObjectOutputStream.PutField fields = s.putFields();
            fields.put("capacity", capacity);
            fields.put("count", new AtomicInteger(elements.length));
            fields.put("takeLock", takeLock);
            fields.put("notEmpty", takeLock.newCondition());
            fields.put("putLock", putLock);
            fields.put("notFull", putLock.newCondition());
            s.writeFields();
        } finally {
            takeLock.unlock();
            putLock.unlock();
        }
        writeElements(s, elements);
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        int cap = s.readFields().get("capacity", 0);
        if (cap <= 0) {
            throw new InvalidObjectException("capacity " + cap);
        }
        init(new ArrayDeque<E>(), cap);
        readElements(s);
    }

    /** The room left below the capacity, Integer.MAX_VALUE counting as a capacity too. */
    public synchronized int remainingCapacity() {
        return capacity - items.size();
    }
}
