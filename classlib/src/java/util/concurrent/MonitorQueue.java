package java.util.concurrent;

import java.util.AbstractQueue;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Queue;

/**
 * The blocking queues of this package: an ordinary queue and a capacity
 * under this object's monitor. Takers wait while it is empty, putters while
 * it is full; every change wakes the waiters. Iterators walk a snapshot.
 */
abstract class MonitorQueue<E> extends AbstractQueue<E> implements BlockingQueue<E> {

    // Set once, by the constructor or (for a queue read from a stream) by
    // the subclass's readObject through init.
    Queue<E> items;
    int capacity;

    /** For queues read from a stream: their readObject calls init. */
    MonitorQueue() {
    }

    MonitorQueue(Queue<E> items, int capacity) {
        init(items, capacity);
    }

    final void init(Queue<E> items, int capacity) {
        if (capacity <= 0) {
            throw new IllegalArgumentException();
        }
        this.items = items;
        this.capacity = capacity;
    }

    /** Reads elements up to a closing null into this queue, which grows as they arrive. */
    @SuppressWarnings("unchecked")
    final void readElements(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        for (;;) {
            Object e = s.readObject();
            if (e == null) {
                return;
            }
            add((E) e);
        }
    }

    /** Writes the elements, head first, and a closing null. */
    final void writeElements(java.io.ObjectOutputStream s, Object[] elements) throws java.io.IOException {
        for (Object e : elements) {
            s.writeObject(e);
        }
        s.writeObject(null);
    }

    public synchronized boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        if (items.size() >= capacity) {
            return false;
        }
        items.offer(e);
        notifyAll();
        return true;
    }

    public synchronized void put(E e) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        while (items.size() >= capacity) {
            wait();
        }
        items.offer(e);
        notifyAll();
    }

    public synchronized boolean offer(E e, long timeout, TimeUnit unit) throws InterruptedException {
        if (e == null) {
            throw new NullPointerException();
        }
        long deadline = System.currentTimeMillis() + unit.toMillis(timeout);
        while (items.size() >= capacity) {
            long left = deadline - System.currentTimeMillis();
            if (left <= 0) {
                return false;
            }
            wait(left);
        }
        items.offer(e);
        notifyAll();
        return true;
    }

    public synchronized E poll() {
        E e = items.poll();
        if (e != null) {
            notifyAll();
        }
        return e;
    }

    public synchronized E take() throws InterruptedException {
        while (items.isEmpty()) {
            wait();
        }
        E e = items.poll();
        notifyAll();
        return e;
    }

    public synchronized E poll(long timeout, TimeUnit unit) throws InterruptedException {
        long deadline = System.currentTimeMillis() + unit.toMillis(timeout);
        while (items.isEmpty()) {
            long left = deadline - System.currentTimeMillis();
            if (left <= 0) {
                return null;
            }
            wait(left);
        }
        E e = items.poll();
        notifyAll();
        return e;
    }

    public synchronized E peek() {
        return items.peek();
    }

    public synchronized int size() {
        return items.size();
    }

    public synchronized int remainingCapacity() {
        return capacity == Integer.MAX_VALUE ? Integer.MAX_VALUE : capacity - items.size();
    }

    public synchronized boolean remove(Object o) {
        boolean removed = o != null && items.remove(o);
        if (removed) {
            notifyAll();
        }
        return removed;
    }

    public synchronized boolean contains(Object o) {
        return o != null && items.contains(o);
    }

    public synchronized void clear() {
        items.clear();
        notifyAll();
    }

    public int drainTo(Collection<? super E> c) {
        return drainTo(c, Integer.MAX_VALUE);
    }

    public synchronized int drainTo(Collection<? super E> c, int maxElements) {
        if (c == this) {
            throw new IllegalArgumentException();
        }
        int n = 0;
        while (n < maxElements && !items.isEmpty()) {
            c.add(items.poll());
            n++;
        }
        if (n > 0) {
            notifyAll();
        }
        return n;
    }

    public synchronized Object[] toArray() {
        return items.toArray();
    }

    public synchronized <T> T[] toArray(T[] a) {
        return items.toArray(a);
    }

    public synchronized String toString() {
        return items.toString();
    }

    public Iterator<E> iterator() {
        final ArrayList<E> snapshot;
        synchronized (this) {
            snapshot = new ArrayList<E>(items);
        }
        return new Iterator<E>() {
            private int next;
            private E last;

            public boolean hasNext() {
                return next < snapshot.size();
            }

            public E next() {
                if (next >= snapshot.size()) {
                    throw new NoSuchElementException();
                }
                last = snapshot.get(next++);
                return last;
            }

            public void remove() {
                if (last == null) {
                    throw new IllegalStateException();
                }
                MonitorQueue.this.remove(last);
                last = null;
            }
        };
    }
}
