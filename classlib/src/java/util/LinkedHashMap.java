package java.util;

/** A HashMap that iterates in insertion order (or access order). */
public class LinkedHashMap<K, V> extends HashMap<K, V> implements SequencedMap<K, V> {

    /** A node that is also linked into the iteration list. */
    static class Entry<K, V> extends HashMap.Node<K, V> {
        Entry<K, V> before;
        Entry<K, V> after;

        Entry(int hash, K key, V value, Node<K, V> next) {
            super(hash, key, value, next);
        }
    }

    private static final long serialVersionUID = 3801124242820219131L;

    private transient Entry<K, V> head;
    private transient Entry<K, V> tail;
    private final boolean accessOrder;

    public LinkedHashMap(int initialCapacity, float loadFactor) {
        super(initialCapacity, loadFactor);
        accessOrder = false;
    }

    public LinkedHashMap(int initialCapacity) {
        super(initialCapacity);
        accessOrder = false;
    }

    public LinkedHashMap() {
        accessOrder = false;
    }

    public LinkedHashMap(Map<? extends K, ? extends V> m) {
        accessOrder = false;
        putMapEntries(m);
    }

    public LinkedHashMap(int initialCapacity, float loadFactor, boolean accessOrder) {
        super(initialCapacity, loadFactor);
        this.accessOrder = accessOrder;
    }

    private void linkLast(Entry<K, V> p) {
        Entry<K, V> last = tail;
        tail = p;
        if (last == null) {
            head = p;
        } else {
            p.before = last;
            last.after = p;
        }
    }

    Node<K, V> newNode(int hash, K key, V value, Node<K, V> next) {
        Entry<K, V> p = new Entry<K, V>(hash, key, value, next);
        linkLast(p);
        return p;
    }

    void afterNodeRemoval(Node<K, V> e) {
        Entry<K, V> p = (Entry<K, V>) e;
        Entry<K, V> b = p.before;
        Entry<K, V> a = p.after;
        p.before = null;
        p.after = null;
        if (b == null) {
            head = a;
        } else {
            b.after = a;
        }
        if (a == null) {
            tail = b;
        } else {
            a.before = b;
        }
    }

    void afterNodeInsertion() {
        Entry<K, V> first = head;
        if (first != null && removeEldestEntry(first)) {
            removeNode(hash(first.key), first.key);
        }
    }

    void afterNodeAccess(Node<K, V> e) {
        if (accessOrder && tail != e) {
            Entry<K, V> p = (Entry<K, V>) e;
            afterNodeRemoval(p);
            linkLast(p);
            modCount++;
        }
    }

    void afterClear() {
        head = null;
        tail = null;
    }

    void reinitialize() {
        head = null;
        tail = null;
    }

    void writeEntries(java.io.ObjectOutputStream s) throws java.io.IOException {
        for (Entry<K, V> e = head; e != null; e = e.after) {
            s.writeObject(e.key);
            s.writeObject(e.value);
        }
    }

    Node<K, V> firstNode() {
        return head;
    }

    Node<K, V> nextNode(Node<K, V> e) {
        return ((Entry<K, V>) e).after;
    }

    public V get(Object key) {
        Node<K, V> e = getNode(key);
        if (e == null) {
            return null;
        }
        afterNodeAccess(e);
        return e.value;
    }

    public V getOrDefault(Object key, V defaultValue) {
        Node<K, V> e = getNode(key);
        if (e == null) {
            return defaultValue;
        }
        afterNodeAccess(e);
        return e.value;
    }

    public boolean containsValue(Object value) {
        for (Entry<K, V> e = head; e != null; e = e.after) {
            if (Objects.equals(value, e.value)) {
                return true;
            }
        }
        return false;
    }

    /** Return true to drop the eldest entry after an insertion. */
    protected boolean removeEldestEntry(Map.Entry<K, V> eldest) {
        return false;
    }

    private void linkFirst(Entry<K, V> p) {
        Entry<K, V> first = head;
        head = p;
        if (first == null) {
            tail = p;
        } else {
            p.after = first;
            first.before = p;
        }
    }

    /** Puts the mapping and moves it to the front. */
    public V putFirst(K k, V v) {
        V old = put(k, v);
        Entry<K, V> e = (Entry<K, V>) getNode(k);
        if (e != null && head != e) {
            afterNodeRemoval(e);
            linkFirst(e);
            modCount++;
        }
        return old;
    }

    /** Puts the mapping and moves it to the end. */
    public V putLast(K k, V v) {
        V old = put(k, v);
        Entry<K, V> e = (Entry<K, V>) getNode(k);
        if (e != null && tail != e) {
            afterNodeRemoval(e);
            linkLast(e);
            modCount++;
        }
        return old;
    }

    public Map.Entry<K, V> firstEntry() {
        return head == null ? null : SequencedViews.snapshot(head);
    }

    public Map.Entry<K, V> lastEntry() {
        return tail == null ? null : SequencedViews.snapshot(tail);
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return pollEntry(head);
    }

    public Map.Entry<K, V> pollLastEntry() {
        return pollEntry(tail);
    }

    private Map.Entry<K, V> pollEntry(Entry<K, V> e) {
        if (e == null) {
            return null;
        }
        Map.Entry<K, V> copy = SequencedViews.snapshot(e);
        removeNode(e.hash, e.key);
        return copy;
    }

    /** A live view of this map in reverse order. */
    public SequencedMap<K, V> reversed() {
        return new Reversed();
    }

    /** This map seen back to front: lookups and changes go to the map itself. */
    private final class Reversed extends AbstractMap<K, V> implements SequencedMap<K, V> {
        public int size() { return LinkedHashMap.this.size(); }
        public boolean containsKey(Object key) { return LinkedHashMap.this.containsKey(key); }
        public boolean containsValue(Object value) { return LinkedHashMap.this.containsValue(value); }
        public V get(Object key) { return LinkedHashMap.this.get(key); }
        public V put(K key, V value) { return LinkedHashMap.this.put(key, value); }
        public V remove(Object key) { return LinkedHashMap.this.remove(key); }
        public void clear() { LinkedHashMap.this.clear(); }
        public V putFirst(K k, V v) { return LinkedHashMap.this.putLast(k, v); }
        public V putLast(K k, V v) { return LinkedHashMap.this.putFirst(k, v); }
        public Map.Entry<K, V> firstEntry() { return LinkedHashMap.this.lastEntry(); }
        public Map.Entry<K, V> lastEntry() { return LinkedHashMap.this.firstEntry(); }
        public Map.Entry<K, V> pollFirstEntry() { return LinkedHashMap.this.pollLastEntry(); }
        public Map.Entry<K, V> pollLastEntry() { return LinkedHashMap.this.pollFirstEntry(); }
        public SequencedMap<K, V> reversed() { return LinkedHashMap.this; }

        public Set<Map.Entry<K, V>> entrySet() {
            return new AbstractSet<Map.Entry<K, V>>() {
                public int size() {
                    return LinkedHashMap.this.size();
                }

                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Iterator<Map.Entry<K, V>>() {
                        private LinkedHashMap.Entry<K, V> next = tail;
                        private LinkedHashMap.Entry<K, V> current;
                        private int expected = modCount;

                        public boolean hasNext() {
                            return next != null;
                        }

                        public Map.Entry<K, V> next() {
                            if (modCount != expected) {
                                throw new ConcurrentModificationException();
                            }
                            if (next == null) {
                                throw new NoSuchElementException();
                            }
                            current = next;
                            next = next.before;
                            return current;
                        }

                        public void remove() {
                            if (current == null) {
                                throw new IllegalStateException();
                            }
                            if (modCount != expected) {
                                throw new ConcurrentModificationException();
                            }
                            removeNode(current.hash, current.key);
                            current = null;
                            expected = modCount;
                        }
                    };
                }
            };
        }
    }
}
