package java.util;

/** A HashMap that iterates in insertion order (or access order). */
public class LinkedHashMap<K, V> extends HashMap<K, V> implements Map<K, V> {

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
}
