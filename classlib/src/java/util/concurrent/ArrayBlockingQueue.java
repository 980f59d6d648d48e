package java.util.concurrent;

import java.util.ArrayDeque;
import java.util.Collection;

/** A bounded blocking queue in arrival order. */
public class ArrayBlockingQueue<E> extends MonitorQueue<E> {

    public ArrayBlockingQueue(int capacity) {
        super(new ArrayDeque<E>(), capacity);
    }

    public ArrayBlockingQueue(int capacity, boolean fair) {
        this(capacity);
    }

    public ArrayBlockingQueue(int capacity, boolean fair, Collection<? extends E> c) {
        this(capacity);
        for (E e : c) {
            if (!offer(e)) {
                throw new IllegalArgumentException();
            }
        }
    }
}
