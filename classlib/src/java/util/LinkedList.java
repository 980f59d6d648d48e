package java.util;

/** A doubly linked list; also a Deque. */
public class LinkedList<E> extends AbstractList<E> implements List<E>, Deque<E>, Cloneable, java.io.Serializable {
    /** A live view in reverse order, itself a LinkedList. */
    public LinkedList<E> reversed() {
        return new Reversed<E>(this);
    }

    /**
     * The reverse-ordered view: a LinkedList with no nodes of its own whose
     * every operation goes to the base list seen back to front.
     */
    private static final class Reversed<E> extends LinkedList<E> {
        private final LinkedList<E> base;
        private final SequencedViews.ReversedList<E> list;
        private final SequencedViews.ReversedDeque<E> deque;

        Reversed(LinkedList<E> base) {
            this.base = base;
            list = new SequencedViews.ReversedList<E>(base);
            deque = new SequencedViews.ReversedDeque<E>(base);
        }

        public LinkedList<E> reversed() { return base; }
        public E getFirst() { return deque.getFirst(); }
        public E getLast() { return deque.getLast(); }
        public E removeFirst() { return deque.removeFirst(); }
        public E removeLast() { return deque.removeLast(); }
        public void addFirst(E e) { deque.addFirst(e); }
        public void addLast(E e) { deque.addLast(e); }
        public boolean contains(Object o) { return base.contains(o); }
        public int size() { return base.size(); }
        public boolean add(E e) { deque.addLast(e); return true; }
        public boolean remove(Object o) { return deque.removeFirstOccurrence(o); }
        public boolean addAll(Collection<? extends E> c) { return list.addAll(c); }
        public boolean addAll(int index, Collection<? extends E> c) { return list.addAll(index, c); }
        public void clear() { base.clear(); }
        public E get(int index) { return list.get(index); }
        public E set(int index, E element) { return list.set(index, element); }
        public void add(int index, E element) { list.add(index, element); }
        public E remove(int index) { return list.remove(index); }
        public int indexOf(Object o) { return list.indexOf(o); }
        public int lastIndexOf(Object o) { return list.lastIndexOf(o); }
        public E peek() { return deque.peek(); }
        public E element() { return deque.element(); }
        public E poll() { return deque.poll(); }
        public E remove() { return deque.remove(); }
        public boolean offer(E e) { return deque.offerLast(e); }
        public boolean offerFirst(E e) { return deque.offerFirst(e); }
        public boolean offerLast(E e) { return deque.offerLast(e); }
        public E peekFirst() { return deque.peekFirst(); }
        public E peekLast() { return deque.peekLast(); }
        public E pollFirst() { return deque.pollFirst(); }
        public E pollLast() { return deque.pollLast(); }
        public void push(E e) { deque.push(e); }
        public E pop() { return deque.pop(); }
        public boolean removeFirstOccurrence(Object o) { return deque.removeFirstOccurrence(o); }
        public boolean removeLastOccurrence(Object o) { return deque.removeLastOccurrence(o); }
        public ListIterator<E> listIterator() { return list.listIterator(); }
        public ListIterator<E> listIterator(int index) { return list.listIterator(index); }
        public Iterator<E> iterator() { return list.iterator(); }
        public Iterator<E> descendingIterator() { return base.iterator(); }
        public Object clone() { return new LinkedList<E>(this); }
        public Object[] toArray() { return list.toArray(); }
    }


    private static final long serialVersionUID = 876323262645176354L;

    private transient int size;
    private transient Node<E> first;
    private transient Node<E> last;
    protected transient int modCount;

    private static final class Node<E> {
        E item;
        Node<E> next;
        Node<E> prev;

        Node(Node<E> prev, E item, Node<E> next) {
            this.item = item;
            this.next = next;
            this.prev = prev;
        }
    }

    public LinkedList() {
    }

    public LinkedList(Collection<? extends E> c) {
        addAll(c);
    }

    private void linkLast(E e) {
        Node<E> l = last;
        Node<E> n = new Node<E>(l, e, null);
        last = n;
        if (l == null) {
            first = n;
        } else {
            l.next = n;
        }
        size++;
        modCount++;
    }

    private void linkFirst(E e) {
        Node<E> f = first;
        Node<E> n = new Node<E>(null, e, f);
        first = n;
        if (f == null) {
            last = n;
        } else {
            f.prev = n;
        }
        size++;
        modCount++;
    }

    private void linkBefore(E e, Node<E> succ) {
        Node<E> pred = succ.prev;
        Node<E> n = new Node<E>(pred, e, succ);
        succ.prev = n;
        if (pred == null) {
            first = n;
        } else {
            pred.next = n;
        }
        size++;
        modCount++;
    }

    private E unlink(Node<E> x) {
        E element = x.item;
        Node<E> next = x.next;
        Node<E> prev = x.prev;
        if (prev == null) {
            first = next;
        } else {
            prev.next = next;
            x.prev = null;
        }
        if (next == null) {
            last = prev;
        } else {
            next.prev = prev;
            x.next = null;
        }
        x.item = null;
        size--;
        modCount++;
        return element;
    }

    private Node<E> node(int index) {
        if (index < (size >> 1)) {
            Node<E> x = first;
            for (int i = 0; i < index; i++) {
                x = x.next;
            }
            return x;
        }
        Node<E> x = last;
        for (int i = size - 1; i > index; i--) {
            x = x.prev;
        }
        return x;
    }

    public E getFirst() {
        if (first == null) {
            throw new NoSuchElementException();
        }
        return first.item;
    }

    public E getLast() {
        if (last == null) {
            throw new NoSuchElementException();
        }
        return last.item;
    }

    public E removeFirst() {
        if (first == null) {
            throw new NoSuchElementException();
        }
        return unlink(first);
    }

    public E removeLast() {
        if (last == null) {
            throw new NoSuchElementException();
        }
        return unlink(last);
    }

    public void addFirst(E e) {
        linkFirst(e);
    }

    public void addLast(E e) {
        linkLast(e);
    }

    public boolean contains(Object o) {
        return indexOf(o) >= 0;
    }

    public int size() {
        return size;
    }

    public boolean add(E e) {
        linkLast(e);
        return true;
    }

    public boolean remove(Object o) {
        for (Node<E> x = first; x != null; x = x.next) {
            if (Objects.equals(o, x.item)) {
                unlink(x);
                return true;
            }
        }
        return false;
    }

    public boolean addAll(Collection<? extends E> c) {
        Object[] a = c.toArray();
        for (int i = 0; i < a.length; i++) {
            linkLast((E) a[i]);
        }
        return a.length != 0;
    }

    public boolean addAll(int index, Collection<? extends E> c) {
        checkPositionIndex(index, size);
        Object[] a = c.toArray();
        if (index == size) {
            for (int i = 0; i < a.length; i++) {
                linkLast((E) a[i]);
            }
        } else {
            Node<E> succ = node(index);
            for (int i = 0; i < a.length; i++) {
                linkBefore((E) a[i], succ);
            }
        }
        return a.length != 0;
    }

    public void clear() {
        Node<E> x = first;
        while (x != null) {
            Node<E> next = x.next;
            x.item = null;
            x.next = null;
            x.prev = null;
            x = next;
        }
        first = null;
        last = null;
        size = 0;
        modCount++;
    }

    public E get(int index) {
        checkIndex(index, size);
        return node(index).item;
    }

    public E set(int index, E element) {
        checkIndex(index, size);
        Node<E> x = node(index);
        E old = x.item;
        x.item = element;
        return old;
    }

    public void add(int index, E element) {
        checkPositionIndex(index, size);
        if (index == size) {
            linkLast(element);
        } else {
            linkBefore(element, node(index));
        }
    }

    public E remove(int index) {
        checkIndex(index, size);
        return unlink(node(index));
    }

    public int indexOf(Object o) {
        int index = 0;
        for (Node<E> x = first; x != null; x = x.next) {
            if (Objects.equals(o, x.item)) {
                return index;
            }
            index++;
        }
        return -1;
    }

    public int lastIndexOf(Object o) {
        int index = size;
        for (Node<E> x = last; x != null; x = x.prev) {
            index--;
            if (Objects.equals(o, x.item)) {
                return index;
            }
        }
        return -1;
    }

    public E peek() {
        return first == null ? null : first.item;
    }

    public E element() {
        return getFirst();
    }

    public E poll() {
        return first == null ? null : unlink(first);
    }

    public E remove() {
        return removeFirst();
    }

    public boolean offer(E e) {
        return add(e);
    }

    public boolean offerFirst(E e) {
        addFirst(e);
        return true;
    }

    public boolean offerLast(E e) {
        addLast(e);
        return true;
    }

    public E peekFirst() {
        return first == null ? null : first.item;
    }

    public E peekLast() {
        return last == null ? null : last.item;
    }

    public E pollFirst() {
        return first == null ? null : unlink(first);
    }

    public E pollLast() {
        return last == null ? null : unlink(last);
    }

    public void push(E e) {
        addFirst(e);
    }

    public E pop() {
        return removeFirst();
    }

    public boolean removeFirstOccurrence(Object o) {
        return remove(o);
    }

    public boolean removeLastOccurrence(Object o) {
        for (Node<E> x = last; x != null; x = x.prev) {
            if (Objects.equals(o, x.item)) {
                unlink(x);
                return true;
            }
        }
        return false;
    }

    public ListIterator<E> listIterator() {
        return new ListItr(0);
    }

    public ListIterator<E> listIterator(int index) {
        checkPositionIndex(index, size);
        return new ListItr(index);
    }

    public Iterator<E> iterator() {
        return new ListItr(0);
    }

    /** Walks the nodes; fails fast when the list changes behind its back. */
    private class ListItr implements ListIterator<E> {
        private Node<E> lastReturned;
        private Node<E> next;
        private int nextIndex;
        private int expectedModCount = modCount;

        ListItr(int index) {
            next = index == size ? null : node(index);
            nextIndex = index;
        }

        public boolean hasNext() {
            return nextIndex < size;
        }

        public E next() {
            checkForComodification();
            if (!hasNext()) {
                throw new NoSuchElementException();
            }
            lastReturned = next;
            next = next.next;
            nextIndex++;
            return lastReturned.item;
        }

        public boolean hasPrevious() {
            return nextIndex > 0;
        }

        public E previous() {
            checkForComodification();
            if (!hasPrevious()) {
                throw new NoSuchElementException();
            }
            next = next == null ? last : next.prev;
            lastReturned = next;
            nextIndex--;
            return lastReturned.item;
        }

        public int nextIndex() {
            return nextIndex;
        }

        public int previousIndex() {
            return nextIndex - 1;
        }

        public void remove() {
            checkForComodification();
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            Node<E> lastNext = lastReturned.next;
            unlink(lastReturned);
            if (next == lastReturned) {
                next = lastNext;
            } else {
                nextIndex--;
            }
            lastReturned = null;
            expectedModCount++;
        }

        public void set(E e) {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            checkForComodification();
            lastReturned.item = e;
        }

        public void add(E e) {
            checkForComodification();
            lastReturned = null;
            if (next == null) {
                linkLast(e);
            } else {
                linkBefore(e, next);
            }
            nextIndex++;
            expectedModCount++;
        }

        final void checkForComodification() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
        }
    }

    public Iterator<E> descendingIterator() {
        return new Iterator<E>() {
            private final ListItr itr = new ListItr(size());

            public boolean hasNext() {
                return itr.hasPrevious();
            }

            public E next() {
                return itr.previous();
            }

            public void remove() {
                itr.remove();
            }
        };
    }

    public Object clone() {
        return new LinkedList<E>(this);
    }

    public Object[] toArray() {
        Object[] result = new Object[size];
        int i = 0;
        for (Node<E> x = first; x != null; x = x.next) {
            result[i++] = x.item;
        }
        return result;
    }

    /** Java's serial form: the size, then the elements in order. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        for (Node<E> x = first; x != null; x = x.next) {
            s.writeObject(x.item);
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int n = s.readInt();
        for (int i = 0; i < n; i++) {
            linkLast((E) s.readObject());
        }
    }
}
