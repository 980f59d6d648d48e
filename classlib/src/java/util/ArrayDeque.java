package java.util;

/** A deque in a circular array; null elements are not allowed. */
public class ArrayDeque<E> extends AbstractCollection<E> implements Deque<E>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 2340985798034038923L;

    private transient Object[] elements;
    private transient int head;
    private transient int size;

    public ArrayDeque() {
        elements = new Object[16];
    }

    public ArrayDeque(int numElements) {
        elements = new Object[Math.max(numElements, 1)];
    }

    public ArrayDeque(Collection<? extends E> c) {
        this(c.size() + 1);
        addAll(c);
    }

    private void grow() {
        Object[] bigger = new Object[elements.length * 2];
        for (int i = 0; i < size; i++) {
            bigger[i] = elements[(head + i) % elements.length];
        }
        elements = bigger;
        head = 0;
    }

    private int index(int i) {
        return (head + i) % elements.length;
    }

    public void addFirst(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        if (size == elements.length) {
            grow();
        }
        head = (head - 1 + elements.length) % elements.length;
        elements[head] = e;
        size++;
    }

    public void addLast(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        if (size == elements.length) {
            grow();
        }
        elements[index(size)] = e;
        size++;
    }

    public boolean offerFirst(E e) {
        addFirst(e);
        return true;
    }

    public boolean offerLast(E e) {
        addLast(e);
        return true;
    }

    public E removeFirst() {
        E e = pollFirst();
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E removeLast() {
        E e = pollLast();
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e;
    }

    public E pollFirst() {
        if (size == 0) {
            return null;
        }
        E e = (E) elements[head];
        elements[head] = null;
        head = (head + 1) % elements.length;
        size--;
        return e;
    }

    public E pollLast() {
        if (size == 0) {
            return null;
        }
        int i = index(size - 1);
        E e = (E) elements[i];
        elements[i] = null;
        size--;
        return e;
    }

    public E getFirst() {
        if (size == 0) {
            throw new NoSuchElementException();
        }
        return (E) elements[head];
    }

    public E getLast() {
        if (size == 0) {
            throw new NoSuchElementException();
        }
        return (E) elements[index(size - 1)];
    }

    public E peekFirst() {
        return size == 0 ? null : (E) elements[head];
    }

    public E peekLast() {
        return size == 0 ? null : (E) elements[index(size - 1)];
    }

    /** Removes the element at logical position i, closing the gap. */
    private void removeAt(int i) {
        for (int k = i; k < size - 1; k++) {
            elements[index(k)] = elements[index(k + 1)];
        }
        elements[index(size - 1)] = null;
        size--;
    }

    public boolean removeFirstOccurrence(Object o) {
        for (int i = 0; i < size; i++) {
            if (elements[index(i)].equals(o)) {
                removeAt(i);
                return true;
            }
        }
        return false;
    }

    public boolean removeLastOccurrence(Object o) {
        for (int i = size - 1; i >= 0; i--) {
            if (elements[index(i)].equals(o)) {
                removeAt(i);
                return true;
            }
        }
        return false;
    }

    public boolean add(E e) {
        addLast(e);
        return true;
    }

    public boolean offer(E e) {
        return offerLast(e);
    }

    public E remove() {
        return removeFirst();
    }

    public E poll() {
        return pollFirst();
    }

    public E element() {
        return getFirst();
    }

    public E peek() {
        return peekFirst();
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public int size() {
        return size;
    }

    public boolean isEmpty() {
        return size == 0;
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        for (int i = 0; i < size; i++) {
            if (o.equals(elements[index(i)])) {
                return true;
            }
        }
        return false;
    }

    public boolean remove(Object o) {
        return removeFirstOccurrence(o);
    }

    public void clear() {
        for (int i = 0; i < size; i++) {
            elements[index(i)] = null;
        }
        head = 0;
        size = 0;
    }

    public Iterator<E> iterator() {
        return new DequeIterator(false);
    }

    public Iterator<E> descendingIterator() {
        return new DequeIterator(true);
    }

    private class DequeIterator implements Iterator<E> {
        private final boolean descending;
        private int next;
        private int lastRet = -1;
        private int remaining;

        DequeIterator(boolean descending) {
            this.descending = descending;
            this.next = descending ? size - 1 : 0;
            this.remaining = size;
        }

        public boolean hasNext() {
            return remaining > 0;
        }

        public E next() {
            if (remaining <= 0) {
                throw new NoSuchElementException();
            }
            lastRet = next;
            E e = (E) elements[index(next)];
            next += descending ? -1 : 1;
            remaining--;
            return e;
        }

        public void remove() {
            if (lastRet < 0) {
                throw new IllegalStateException();
            }
            removeAt(lastRet);
            if (!descending) {
                next--;
            }
            lastRet = -1;
        }
    }

    public ArrayDeque<E> clone() {
        return new ArrayDeque<E>(this);
    }

    public Object[] toArray() {
        Object[] a = new Object[size];
        for (int i = 0; i < size; i++) {
            a[i] = elements[index(i)];
        }
        return a;
    }

    /** Streams carry the size, then the elements from first to last. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(size);
        for (int i = 0; i < size; i++) {
            out.writeObject(elements[index(i)]);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        int n = in.readInt();
        if (n < 0) {
            throw new java.io.StreamCorruptedException("negative size " + n);
        }
        // Grown as elements arrive, so a damaged size cannot ask for a huge array up front.
        elements = new Object[Math.min(n, 1024) + 1];
        head = 0;
        size = 0;
        for (int i = 0; i < n; i++) {
            addLast((E) in.readObject());
        }
    }
}
