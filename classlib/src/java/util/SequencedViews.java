package java.util;

/**
 * The views behind the sequenced-collection defaults: reverse-ordered views
 * of lists and deques, and the key, value and entry views of a sequenced map.
 * Each is live: it reads and changes the collection it was made from.
 */
final class SequencedViews {
    private SequencedViews() {
    }

    static <K, V> Map.Entry<K, V> snapshot(Map.Entry<K, V> e) {
        return new AbstractMap.SimpleImmutableEntry<K, V>(e.getKey(), e.getValue());
    }

    static <K, V> Map.Entry<K, V> poll(Iterator<Map.Entry<K, V>> it) {
        if (!it.hasNext()) {
            return null;
        }
        Map.Entry<K, V> e = snapshot(it.next());
        it.remove();
        return e;
    }

    /** A list seen back to front: index i is the base's size() - 1 - i. */
    static class ReversedList<E> extends AbstractList<E> {
        final List<E> base;

        ReversedList(List<E> base) {
            this.base = base;
        }

        private int flip(int index) {
            return base.size() - 1 - index;
        }

        public E get(int index) {
            Objects.checkIndex(index, base.size());
            return base.get(flip(index));
        }

        public E set(int index, E element) {
            Objects.checkIndex(index, base.size());
            return base.set(flip(index), element);
        }

        public void add(int index, E element) {
            Objects.checkIndex(index, base.size() + 1);
            base.add(base.size() - index, element);
        }

        public E remove(int index) {
            Objects.checkIndex(index, base.size());
            return base.remove(flip(index));
        }

        public int size() {
            return base.size();
        }

        public void clear() {
            base.clear();
        }

        public List<E> reversed() {
            return base;
        }
    }

    /** A deque seen back to front. */
    static class ReversedDeque<E> extends AbstractCollection<E> implements Deque<E> {
        final Deque<E> base;

        ReversedDeque(Deque<E> base) {
            this.base = base;
        }

        public Iterator<E> iterator() { return base.descendingIterator(); }
        public Iterator<E> descendingIterator() { return base.iterator(); }
        public int size() { return base.size(); }
        public void clear() { base.clear(); }
        public boolean contains(Object o) { return base.contains(o); }
        public boolean remove(Object o) { return base.removeLastOccurrence(o); }
        public boolean add(E e) { base.addFirst(e); return true; }
        public void addFirst(E e) { base.addLast(e); }
        public void addLast(E e) { base.addFirst(e); }
        public boolean offerFirst(E e) { return base.offerLast(e); }
        public boolean offerLast(E e) { return base.offerFirst(e); }
        public E removeFirst() { return base.removeLast(); }
        public E removeLast() { return base.removeFirst(); }
        public E pollFirst() { return base.pollLast(); }
        public E pollLast() { return base.pollFirst(); }
        public E getFirst() { return base.getLast(); }
        public E getLast() { return base.getFirst(); }
        public E peekFirst() { return base.peekLast(); }
        public E peekLast() { return base.peekFirst(); }
        public boolean removeFirstOccurrence(Object o) { return base.removeLastOccurrence(o); }
        public boolean removeLastOccurrence(Object o) { return base.removeFirstOccurrence(o); }
        public boolean offer(E e) { return base.offerFirst(e); }
        public E remove() { return base.removeLast(); }
        public E poll() { return base.pollLast(); }
        public E element() { return base.getLast(); }
        public E peek() { return base.peekLast(); }
        public void push(E e) { base.addLast(e); }
        public E pop() { return base.removeLast(); }
        public Deque<E> reversed() { return base; }
    }

    /** The keys of a sequenced map in its order. */
    static final class KeySet<K, V> extends AbstractSet<K> implements SequencedSet<K> {
        private final SequencedMap<K, V> map;

        KeySet(SequencedMap<K, V> map) {
            this.map = map;
        }

        public Iterator<K> iterator() { return map.keySet().iterator(); }
        public int size() { return map.size(); }
        public boolean contains(Object o) { return map.containsKey(o); }
        public boolean remove(Object o) { return map.keySet().remove(o); }
        public void clear() { map.clear(); }
        public SequencedSet<K> reversed() { return map.reversed().sequencedKeySet(); }
    }

    /** The values of a sequenced map in its order. */
    static final class Values<K, V> extends AbstractCollection<V> implements SequencedCollection<V> {
        private final SequencedMap<K, V> map;

        Values(SequencedMap<K, V> map) {
            this.map = map;
        }

        public Iterator<V> iterator() { return map.values().iterator(); }
        public int size() { return map.size(); }
        public boolean contains(Object o) { return map.containsValue(o); }
        public void clear() { map.clear(); }
        public SequencedCollection<V> reversed() { return map.reversed().sequencedValues(); }
    }

    /** The entries of a sequenced map in its order. */
    static final class EntrySet<K, V> extends AbstractSet<Map.Entry<K, V>> implements SequencedSet<Map.Entry<K, V>> {
        private final SequencedMap<K, V> map;

        EntrySet(SequencedMap<K, V> map) {
            this.map = map;
        }

        public Iterator<Map.Entry<K, V>> iterator() { return map.entrySet().iterator(); }
        public int size() { return map.size(); }
        public boolean contains(Object o) { return map.entrySet().contains(o); }
        public boolean remove(Object o) { return map.entrySet().remove(o); }
        public void clear() { map.clear(); }
        public SequencedSet<Map.Entry<K, V>> reversed() { return map.reversed().sequencedEntrySet(); }
    }
}
