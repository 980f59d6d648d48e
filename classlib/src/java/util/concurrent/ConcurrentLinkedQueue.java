package java.util.concurrent;

import java.util.Collection;
import java.util.LinkedList;

/** An unbounded thread-safe queue in arrival order; its iterators walk a snapshot. */
public class ConcurrentLinkedQueue<E> extends MonitorQueue<E> {

    public ConcurrentLinkedQueue() {
        super(new LinkedList<E>(), Integer.MAX_VALUE);
    }

    public ConcurrentLinkedQueue(Collection<? extends E> c) {
        this();
        addAll(c);
    }
}
