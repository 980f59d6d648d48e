package java.util;

/**
 * A red-black tree of entries in key order (natural or by a comparator).
 * headMap, tailMap and subMap are live views of a key range; descendingMap
 * and descendingKeySet are live views in reverse order.
 */
public class TreeMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V>, Cloneable, java.io.Serializable {

    private static final boolean RED = false;
    private static final boolean BLACK = true;

    static final class Node<K, V> implements Map.Entry<K, V> {
        K key;
        V value;
        Node<K, V> left;
        Node<K, V> right;
        Node<K, V> parent;
        boolean color = BLACK;

        Node(K key, V value, Node<K, V> parent) {
            this.key = key;
            this.value = value;
            this.parent = parent;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            V old = this.value;
            this.value = value;
            return old;
        }

        public boolean equals(Object o) {
            return entryEquals(this, o);
        }

        public int hashCode() {
            return Objects.hashCode(key) ^ Objects.hashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private static final long serialVersionUID = 919286545866124006L;

    private final Comparator<? super K> comparator;
    private transient Node<K, V> root;
    private transient int size;
    private transient int modCount;

    public TreeMap() {
        comparator = null;
    }

    public TreeMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
    }

    public TreeMap(Map<? extends K, ? extends V> m) {
        comparator = m instanceof SortedMap ? ((SortedMap<K, ? extends V>) m).comparator() : null;
        putAll(m);
    }

    public TreeMap(SortedMap<K, ? extends V> m) {
        comparator = m.comparator();
        putAll(m);
    }

    final int compare(Object a, Object b) {
        return comparator == null ? ((Comparable<Object>) a).compareTo(b) : comparator.compare((K) a, (K) b);
    }

    public int size() {
        return size;
    }

    public Comparator<? super K> comparator() {
        return comparator;
    }

    final Node<K, V> getEntry(Object key) {
        if (key == null && comparator == null) {
            throw new NullPointerException();
        }
        Node<K, V> p = root;
        while (p != null) {
            int c = compare(key, p.key);
            if (c < 0) {
                p = p.left;
            } else if (c > 0) {
                p = p.right;
            } else {
                return p;
            }
        }
        return null;
    }

    public boolean containsKey(Object key) {
        return getEntry(key) != null;
    }

    public V get(Object key) {
        Node<K, V> p = getEntry(key);
        return p == null ? null : p.value;
    }

    public V put(K key, V value) {
        Node<K, V> t = root;
        if (t == null) {
            compare(key, key);
            root = new Node<K, V>(key, value, null);
            size = 1;
            modCount++;
            return null;
        }
        Node<K, V> parent;
        int c;
        do {
            parent = t;
            c = compare(key, t.key);
            if (c < 0) {
                t = t.left;
            } else if (c > 0) {
                t = t.right;
            } else {
                return t.setValue(value);
            }
        } while (t != null);
        Node<K, V> e = new Node<K, V>(key, value, parent);
        if (c < 0) {
            parent.left = e;
        } else {
            parent.right = e;
        }
        fixAfterInsertion(e);
        size++;
        modCount++;
        return null;
    }

    public V remove(Object key) {
        Node<K, V> p = getEntry(key);
        if (p == null) {
            return null;
        }
        V old = p.value;
        deleteEntry(p);
        return old;
    }

    public void clear() {
        modCount++;
        size = 0;
        root = null;
    }

    public Object clone() {
        return new TreeMap<K, V>((SortedMap<K, V>) this);
    }

    // ------------------------------------------------------------ navigation

    final Node<K, V> firstEntryNode() {
        Node<K, V> p = root;
        if (p != null) {
            while (p.left != null) {
                p = p.left;
            }
        }
        return p;
    }

    final Node<K, V> lastEntryNode() {
        Node<K, V> p = root;
        if (p != null) {
            while (p.right != null) {
                p = p.right;
            }
        }
        return p;
    }

    static <K, V> Node<K, V> successor(Node<K, V> t) {
        if (t == null) {
            return null;
        }
        if (t.right != null) {
            Node<K, V> p = t.right;
            while (p.left != null) {
                p = p.left;
            }
            return p;
        }
        Node<K, V> p = t.parent;
        Node<K, V> ch = t;
        while (p != null && ch == p.right) {
            ch = p;
            p = p.parent;
        }
        return p;
    }

    static <K, V> Node<K, V> predecessor(Node<K, V> t) {
        if (t == null) {
            return null;
        }
        if (t.left != null) {
            Node<K, V> p = t.left;
            while (p.right != null) {
                p = p.right;
            }
            return p;
        }
        Node<K, V> p = t.parent;
        Node<K, V> ch = t;
        while (p != null && ch == p.left) {
            ch = p;
            p = p.parent;
        }
        return p;
    }

    /** The entry nearest key: at or above it (ceiling) or at or below it (floor), strictly when exclusive. */
    final Node<K, V> findNear(Object key, boolean above, boolean inclusive) {
        Node<K, V> best = null;
        Node<K, V> p = root;
        while (p != null) {
            int c = compare(key, p.key);
            if (c == 0 && inclusive) {
                return p;
            }
            if (above) {
                if (c < 0) {
                    best = p;
                    p = p.left;
                } else {
                    p = p.right;
                }
            } else {
                if (c > 0) {
                    best = p;
                    p = p.right;
                } else {
                    p = p.left;
                }
            }
        }
        return best;
    }

    private static <K, V> Map.Entry<K, V> exported(Node<K, V> e) {
        return e == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(e.key, e.value);
    }

    private static <K> K keyOf(Node<K, ?> e) {
        return e == null ? null : e.key;
    }

    private static <K> K keyOrThrow(Node<K, ?> e) {
        if (e == null) {
            throw new NoSuchElementException();
        }
        return e.key;
    }

    public K firstKey() {
        return keyOrThrow(firstEntryNode());
    }

    public K lastKey() {
        return keyOrThrow(lastEntryNode());
    }

    public Map.Entry<K, V> firstEntry() {
        return exported(firstEntryNode());
    }

    public Map.Entry<K, V> lastEntry() {
        return exported(lastEntryNode());
    }

    public Map.Entry<K, V> pollFirstEntry() {
        Node<K, V> p = firstEntryNode();
        Map.Entry<K, V> result = exported(p);
        if (p != null) {
            deleteEntry(p);
        }
        return result;
    }

    public Map.Entry<K, V> pollLastEntry() {
        Node<K, V> p = lastEntryNode();
        Map.Entry<K, V> result = exported(p);
        if (p != null) {
            deleteEntry(p);
        }
        return result;
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return exported(findNear(key, false, false));
    }

    public K lowerKey(K key) {
        return keyOf(findNear(key, false, false));
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return exported(findNear(key, false, true));
    }

    public K floorKey(K key) {
        return keyOf(findNear(key, false, true));
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return exported(findNear(key, true, true));
    }

    public K ceilingKey(K key) {
        return keyOf(findNear(key, true, true));
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return exported(findNear(key, true, false));
    }

    public K higherKey(K key) {
        return keyOf(findNear(key, true, false));
    }

    // ----------------------------------------------------------------- views

    /** Iterates entries from first while before stop (null: to the end). */
    final class EntryIterator<T> implements Iterator<T> {
        private Node<K, V> next;
        private Node<K, V> lastReturned;
        private final Object stopKey;
        private final boolean stopInclusive;
        private final boolean bounded;
        private final int kind;
        private int expectedModCount = modCount;

        EntryIterator(Node<K, V> first, boolean bounded, Object stopKey, boolean stopInclusive, int kind) {
            this.next = first;
            this.bounded = bounded;
            this.stopKey = stopKey;
            this.stopInclusive = stopInclusive;
            this.kind = kind;
            trim();
        }

        private void trim() {
            if (next != null && bounded) {
                int c = compare(next.key, stopKey);
                if (c > 0 || (c == 0 && !stopInclusive)) {
                    next = null;
                }
            }
        }

        public boolean hasNext() {
            return next != null;
        }

        public T next() {
            Node<K, V> e = next;
            if (e == null) {
                throw new NoSuchElementException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            next = successor(e);
            trim();
            lastReturned = e;
            return kind == 0 ? (T) e.key : (kind == 1 ? (T) e.value : (T) e);
        }

        public void remove() {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            // Deleting a node with two children moves its successor's contents into it.
            if (lastReturned.left != null && lastReturned.right != null) {
                next = lastReturned;
            }
            deleteEntry(lastReturned);
            expectedModCount = modCount;
            lastReturned = null;
        }
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new EntryIterator<Map.Entry<K, V>>(firstEntryNode(), false, null, false, 2);
            }

            public int size() {
                return size;
            }

            public boolean contains(Object o) {
                if (!(o instanceof Map.Entry)) {
                    return false;
                }
                Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
                Node<K, V> p = getEntry(e.getKey());
                return p != null && Objects.equals(p.value, e.getValue());
            }

            public boolean remove(Object o) {
                if (!contains(o)) {
                    return false;
                }
                deleteEntry(getEntry(((Map.Entry<?, ?>) o).getKey()));
                return true;
            }

            public void clear() {
                TreeMap.this.clear();
            }
        };
    }

    public Set<K> keySet() {
        return navigableKeySet();
    }

    public NavigableSet<K> navigableKeySet() {
        return new TreeSet<K>(this, true);
    }

    public NavigableSet<K> descendingKeySet() {
        return descendingMap().navigableKeySet();
    }

    public Collection<V> values() {
        return new AbstractCollection<V>() {
            public Iterator<V> iterator() {
                return new EntryIterator<V>(firstEntryNode(), false, null, false, 1);
            }

            public int size() {
                return size;
            }

            public void clear() {
                TreeMap.this.clear();
            }
        };
    }

    Iterator<K> keyIterator() {
        return new EntryIterator<K>(firstEntryNode(), false, null, false, 0);
    }

    public NavigableMap<K, V> descendingMap() {
        return new DescendingMap<K, V>(this);
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        if (compare(fromKey, toKey) > 0) {
            throw new IllegalArgumentException("fromKey > toKey");
        }
        return new SubMap<K, V>(this, false, fromKey, fromInclusive, false, toKey, toInclusive);
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        compare(toKey, toKey);
        return new SubMap<K, V>(this, true, null, true, false, toKey, inclusive);
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        compare(fromKey, fromKey);
        return new SubMap<K, V>(this, false, fromKey, inclusive, true, null, true);
    }

    public SortedMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public SortedMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public SortedMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    /** A live view of the keys between two bounds. */
    static final class SubMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V> {
        private final TreeMap<K, V> m;
        private final boolean fromStart;
        private final K lo;
        private final boolean loInclusive;
        private final boolean toEnd;
        private final K hi;
        private final boolean hiInclusive;

        SubMap(TreeMap<K, V> m, boolean fromStart, K lo, boolean loInclusive, boolean toEnd, K hi, boolean hiInclusive) {
            this.m = m;
            this.fromStart = fromStart;
            this.lo = lo;
            this.loInclusive = loInclusive;
            this.toEnd = toEnd;
            this.hi = hi;
            this.hiInclusive = hiInclusive;
        }

        private boolean tooLow(Object key) {
            if (fromStart) {
                return false;
            }
            int c = m.compare(key, lo);
            return c < 0 || (c == 0 && !loInclusive);
        }

        private boolean tooHigh(Object key) {
            if (toEnd) {
                return false;
            }
            int c = m.compare(key, hi);
            return c > 0 || (c == 0 && !hiInclusive);
        }

        private boolean inRange(Object key) {
            return !tooLow(key) && !tooHigh(key);
        }

        private Node<K, V> lowest() {
            Node<K, V> e = fromStart ? m.firstEntryNode() : m.findNear(lo, true, loInclusive);
            return e == null || tooHigh(e.key) ? null : e;
        }

        private Node<K, V> highest() {
            Node<K, V> e = toEnd ? m.lastEntryNode() : m.findNear(hi, false, hiInclusive);
            return e == null || tooLow(e.key) ? null : e;
        }

        private Node<K, V> inside(Node<K, V> e) {
            return e == null || !inRange(e.key) ? null : e;
        }

        public Set<Map.Entry<K, V>> entrySet() {
            return new AbstractSet<Map.Entry<K, V>>() {
                public Iterator<Map.Entry<K, V>> iterator() {
                    return m.new EntryIterator<Map.Entry<K, V>>(lowest(), !toEnd, hi, hiInclusive, 2);
                }

                public int size() {
                    int n = 0;
                    for (Iterator<Map.Entry<K, V>> it = iterator(); it.hasNext(); it.next()) {
                        n++;
                    }
                    return n;
                }
            };
        }

        public boolean containsKey(Object key) {
            return inRange(key) && m.containsKey(key);
        }

        public V get(Object key) {
            return inRange(key) ? m.get(key) : null;
        }

        public V put(K key, V value) {
            if (!inRange(key)) {
                throw new IllegalArgumentException("key out of range");
            }
            return m.put(key, value);
        }

        public V remove(Object key) {
            return inRange(key) ? m.remove(key) : null;
        }

        public Comparator<? super K> comparator() {
            return m.comparator();
        }

        public K firstKey() {
            return keyOrThrow(lowest());
        }

        public K lastKey() {
            return keyOrThrow(highest());
        }

        public Map.Entry<K, V> firstEntry() {
            return exported(lowest());
        }

        public Map.Entry<K, V> lastEntry() {
            return exported(highest());
        }

        public Map.Entry<K, V> pollFirstEntry() {
            Node<K, V> e = lowest();
            Map.Entry<K, V> r = exported(e);
            if (e != null) {
                m.deleteEntry(e);
            }
            return r;
        }

        public Map.Entry<K, V> pollLastEntry() {
            Node<K, V> e = highest();
            Map.Entry<K, V> r = exported(e);
            if (e != null) {
                m.deleteEntry(e);
            }
            return r;
        }

        public Map.Entry<K, V> lowerEntry(K key) {
            return exported(inside(m.findNear(key, false, false)));
        }

        public K lowerKey(K key) {
            return keyOf(inside(m.findNear(key, false, false)));
        }

        public Map.Entry<K, V> floorEntry(K key) {
            return exported(inside(m.findNear(key, false, true)));
        }

        public K floorKey(K key) {
            return keyOf(inside(m.findNear(key, false, true)));
        }

        public Map.Entry<K, V> ceilingEntry(K key) {
            return exported(inside(m.findNear(key, true, true)));
        }

        public K ceilingKey(K key) {
            return keyOf(inside(m.findNear(key, true, true)));
        }

        public Map.Entry<K, V> higherEntry(K key) {
            return exported(inside(m.findNear(key, true, false)));
        }

        public K higherKey(K key) {
            return keyOf(inside(m.findNear(key, true, false)));
        }

        public NavigableMap<K, V> descendingMap() {
            return new DescendingMap<K, V>(this);
        }

        public NavigableSet<K> navigableKeySet() {
            return new TreeSet<K>(this, true);
        }

        public Set<K> keySet() {
            return navigableKeySet();
        }

        public NavigableSet<K> descendingKeySet() {
            return descendingMap().navigableKeySet();
        }

        public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
            if (!inRange(fromKey) || !inRange(toKey)) {
                throw new IllegalArgumentException("key out of range");
            }
            return new SubMap<K, V>(m, false, fromKey, fromInclusive, false, toKey, toInclusive);
        }

        public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
            if (!inRange(toKey)) {
                throw new IllegalArgumentException("toKey out of range");
            }
            return new SubMap<K, V>(m, fromStart, lo, loInclusive, false, toKey, inclusive);
        }

        public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
            if (!inRange(fromKey)) {
                throw new IllegalArgumentException("fromKey out of range");
            }
            return new SubMap<K, V>(m, false, fromKey, inclusive, toEnd, hi, hiInclusive);
        }

        public SortedMap<K, V> subMap(K fromKey, K toKey) {
            return subMap(fromKey, true, toKey, false);
        }

        public SortedMap<K, V> headMap(K toKey) {
            return headMap(toKey, false);
        }

        public SortedMap<K, V> tailMap(K fromKey) {
            return tailMap(fromKey, true);
        }
    }

    // ------------------------------------------------------------- balancing

    private static <K, V> boolean colorOf(Node<K, V> p) {
        return p == null ? BLACK : p.color;
    }

    private static <K, V> Node<K, V> parentOf(Node<K, V> p) {
        return p == null ? null : p.parent;
    }

    private static <K, V> void setColor(Node<K, V> p, boolean c) {
        if (p != null) {
            p.color = c;
        }
    }

    private static <K, V> Node<K, V> leftOf(Node<K, V> p) {
        return p == null ? null : p.left;
    }

    private static <K, V> Node<K, V> rightOf(Node<K, V> p) {
        return p == null ? null : p.right;
    }

    private void rotateLeft(Node<K, V> p) {
        if (p == null) {
            return;
        }
        Node<K, V> r = p.right;
        p.right = r.left;
        if (r.left != null) {
            r.left.parent = p;
        }
        r.parent = p.parent;
        if (p.parent == null) {
            root = r;
        } else if (p.parent.left == p) {
            p.parent.left = r;
        } else {
            p.parent.right = r;
        }
        r.left = p;
        p.parent = r;
    }

    private void rotateRight(Node<K, V> p) {
        if (p == null) {
            return;
        }
        Node<K, V> l = p.left;
        p.left = l.right;
        if (l.right != null) {
            l.right.parent = p;
        }
        l.parent = p.parent;
        if (p.parent == null) {
            root = l;
        } else if (p.parent.right == p) {
            p.parent.right = l;
        } else {
            p.parent.left = l;
        }
        l.right = p;
        p.parent = l;
    }

    private void fixAfterInsertion(Node<K, V> x) {
        x.color = RED;
        while (x != null && x != root && x.parent.color == RED) {
            if (parentOf(x) == leftOf(parentOf(parentOf(x)))) {
                Node<K, V> y = rightOf(parentOf(parentOf(x)));
                if (colorOf(y) == RED) {
                    setColor(parentOf(x), BLACK);
                    setColor(y, BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    x = parentOf(parentOf(x));
                } else {
                    if (x == rightOf(parentOf(x))) {
                        x = parentOf(x);
                        rotateLeft(x);
                    }
                    setColor(parentOf(x), BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    rotateRight(parentOf(parentOf(x)));
                }
            } else {
                Node<K, V> y = leftOf(parentOf(parentOf(x)));
                if (colorOf(y) == RED) {
                    setColor(parentOf(x), BLACK);
                    setColor(y, BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    x = parentOf(parentOf(x));
                } else {
                    if (x == leftOf(parentOf(x))) {
                        x = parentOf(x);
                        rotateRight(x);
                    }
                    setColor(parentOf(x), BLACK);
                    setColor(parentOf(parentOf(x)), RED);
                    rotateLeft(parentOf(parentOf(x)));
                }
            }
        }
        root.color = BLACK;
    }

    final void deleteEntry(Node<K, V> p) {
        modCount++;
        size--;
        // A node with two children takes its successor's contents; the successor is removed instead.
        if (p.left != null && p.right != null) {
            Node<K, V> s = successor(p);
            p.key = s.key;
            p.value = s.value;
            p = s;
        }
        Node<K, V> replacement = p.left != null ? p.left : p.right;
        if (replacement != null) {
            replacement.parent = p.parent;
            if (p.parent == null) {
                root = replacement;
            } else if (p == p.parent.left) {
                p.parent.left = replacement;
            } else {
                p.parent.right = replacement;
            }
            p.left = null;
            p.right = null;
            p.parent = null;
            if (p.color == BLACK) {
                fixAfterDeletion(replacement);
            }
        } else if (p.parent == null) {
            root = null;
        } else {
            if (p.color == BLACK) {
                fixAfterDeletion(p);
            }
            if (p.parent != null) {
                if (p == p.parent.left) {
                    p.parent.left = null;
                } else if (p == p.parent.right) {
                    p.parent.right = null;
                }
                p.parent = null;
            }
        }
    }

    private void fixAfterDeletion(Node<K, V> x) {
        while (x != root && colorOf(x) == BLACK) {
            if (x == leftOf(parentOf(x))) {
                Node<K, V> sib = rightOf(parentOf(x));
                if (colorOf(sib) == RED) {
                    setColor(sib, BLACK);
                    setColor(parentOf(x), RED);
                    rotateLeft(parentOf(x));
                    sib = rightOf(parentOf(x));
                }
                if (colorOf(leftOf(sib)) == BLACK && colorOf(rightOf(sib)) == BLACK) {
                    setColor(sib, RED);
                    x = parentOf(x);
                } else {
                    if (colorOf(rightOf(sib)) == BLACK) {
                        setColor(leftOf(sib), BLACK);
                        setColor(sib, RED);
                        rotateRight(sib);
                        sib = rightOf(parentOf(x));
                    }
                    setColor(sib, colorOf(parentOf(x)));
                    setColor(parentOf(x), BLACK);
                    setColor(rightOf(sib), BLACK);
                    rotateLeft(parentOf(x));
                    x = root;
                }
            } else {
                Node<K, V> sib = leftOf(parentOf(x));
                if (colorOf(sib) == RED) {
                    setColor(sib, BLACK);
                    setColor(parentOf(x), RED);
                    rotateRight(parentOf(x));
                    sib = leftOf(parentOf(x));
                }
                if (colorOf(rightOf(sib)) == BLACK && colorOf(leftOf(sib)) == BLACK) {
                    setColor(sib, RED);
                    x = parentOf(x);
                } else {
                    if (colorOf(leftOf(sib)) == BLACK) {
                        setColor(rightOf(sib), BLACK);
                        setColor(sib, RED);
                        rotateLeft(sib);
                        sib = leftOf(parentOf(x));
                    }
                    setColor(sib, colorOf(parentOf(x)));
                    setColor(parentOf(x), BLACK);
                    setColor(leftOf(sib), BLACK);
                    rotateRight(parentOf(x));
                    x = root;
                }
            }
        }
        setColor(x, BLACK);
    }

    /** Java's serial form: the comparator field, the size, then keys and values in order. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        s.writeInt(size);
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            s.writeObject(e.getKey());
            s.writeObject(e.getValue());
        }
    }

    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        int n = s.readInt();
        for (int i = 0; i < n; i++) {
            K key = (K) s.readObject();
            put(key, (V) s.readObject());
        }
    }
}
