package java.util.concurrent;

import java.util.Collection;
import java.util.Comparator;
import java.util.PriorityQueue;

/** An unbounded blocking queue that hands out its least element first. */
public class PriorityBlockingQueue<E> extends MonitorQueue<E> {

    private final Comparator<? super E> comparator;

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
}
