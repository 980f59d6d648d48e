package java.util;

/**
 * A hash table that allows no null keys or values. Buckets are chosen by
 * (hash & 0x7fffffff) % capacity, new entries go to the front of their
 * bucket, the table grows to 2n+1 and iteration runs from the last bucket to
 * the first: the order Java programs see. Its methods are synchronized, as
 * Java documents.
 */
public class Hashtable<K, V> extends Dictionary<K, V> implements Map<K, V>, Cloneable, java.io.Serializable {
    private static final long serialVersionUID = 1421746759512286392L;

    private static final class Entry<K, V> implements Map.Entry<K, V> {
        final int hash;
        final K key;
        V value;
        Entry<K, V> next;

        Entry(int hash, K key, V value, Entry<K, V> next) {
            this.hash = hash;
            this.key = key;
            this.value = value;
            this.next = next;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            if (value == null) {
                throw new NullPointerException();
            }
            V old = this.value;
            this.value = value;
            return old;
        }

        public boolean equals(Object o) {
            return AbstractMap.entryEquals(this, o);
        }

        public int hashCode() {
            return hash ^ Objects.hashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private transient Entry<K, V>[] table;
    private transient int count;
    private int threshold;
    private float loadFactor;
    private transient int modCount;

    public Hashtable(int initialCapacity, float loadFactor) {
        if (initialCapacity < 0) {
            throw new IllegalArgumentException("Illegal Capacity: " + initialCapacity);
        }
        if (loadFactor <= 0 || loadFactor != loadFactor) {
            throw new IllegalArgumentException("Illegal Load: " + loadFactor);
        }
        if (initialCapacity == 0) {
            initialCapacity = 1;
        }
        this.loadFactor = loadFactor;
        table = (Entry<K, V>[]) new Entry[initialCapacity];
        threshold = (int) Math.min(initialCapacity * loadFactor, Integer.MAX_VALUE - 8 + 1);
    }

    public Hashtable(int initialCapacity) {
        this(initialCapacity, 0.75f);
    }

    public Hashtable() {
        this(11, 0.75f);
    }

    public Hashtable(Map<? extends K, ? extends V> t) {
        this(Math.max(2 * t.size(), 11), 0.75f);
        putAll(t);
    }

    public synchronized int size() {
        return count;
    }

    public synchronized boolean isEmpty() {
        return count == 0;
    }

    public synchronized Enumeration<K> keys() {
        return new Enumerator<K>(0);
    }

    public synchronized Enumeration<V> elements() {
        return new Enumerator<V>(1);
    }

    public synchronized boolean contains(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        for (int i = table.length; i-- > 0;) {
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                if (e.value.equals(value)) {
                    return true;
                }
            }
        }
        return false;
    }

    public synchronized boolean containsValue(Object value) {
        return contains(value);
    }

    private Entry<K, V> getEntry(Object key) {
        int hash = key.hashCode();
        int index = (hash & 0x7fffffff) % table.length;
        for (Entry<K, V> e = table[index]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                return e;
            }
        }
        return null;
    }

    public synchronized boolean containsKey(Object key) {
        return getEntry(key) != null;
    }

    public synchronized V get(Object key) {
        Entry<K, V> e = getEntry(key);
        return e == null ? null : e.value;
    }

    protected void rehash() {
        int oldCapacity = table.length;
        Entry<K, V>[] oldMap = table;
        int newCapacity = (oldCapacity << 1) + 1;
        Entry<K, V>[] newMap = (Entry<K, V>[]) new Entry[newCapacity];
        modCount++;
        threshold = (int) Math.min(newCapacity * loadFactor, Integer.MAX_VALUE - 8 + 1);
        table = newMap;
        for (int i = oldCapacity; i-- > 0;) {
            for (Entry<K, V> old = oldMap[i]; old != null;) {
                Entry<K, V> e = old;
                old = old.next;
                int index = (e.hash & 0x7fffffff) % newCapacity;
                e.next = newMap[index];
                newMap[index] = e;
            }
        }
    }

    public synchronized V put(K key, V value) {
        if (value == null) {
            throw new NullPointerException();
        }
        Entry<K, V> e = getEntry(key);
        if (e != null) {
            V old = e.value;
            e.value = value;
            return old;
        }
        int hash = key.hashCode();
        if (count >= threshold) {
            rehash();
        }
        int index = (hash & 0x7fffffff) % table.length;
        table[index] = new Entry<K, V>(hash, key, value, table[index]);
        count++;
        modCount++;
        return null;
    }

    public synchronized V remove(Object key) {
        int hash = key.hashCode();
        int index = (hash & 0x7fffffff) % table.length;
        Entry<K, V> prev = null;
        for (Entry<K, V> e = table[index]; e != null; prev = e, e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                if (prev != null) {
                    prev.next = e.next;
                } else {
                    table[index] = e.next;
                }
                modCount++;
                count--;
                return e.value;
            }
        }
        return null;
    }

    public synchronized void putAll(Map<? extends K, ? extends V> t) {
        for (Iterator<? extends Map.Entry<? extends K, ? extends V>> it = t.entrySet().iterator(); it.hasNext();) {
            Map.Entry<? extends K, ? extends V> e = it.next();
            put(e.getKey(), e.getValue());
        }
    }

    public synchronized void clear() {
        for (int i = 0; i < table.length; i++) {
            table[i] = null;
        }
        modCount++;
        count = 0;
    }

    public synchronized Object clone() {
        Hashtable<K, V> t = new Hashtable<K, V>(table.length, loadFactor);
        // Re-inserting from the first bucket upwards keeps each chain's order.
        for (int i = 0; i < table.length; i++) {
            Entry<K, V> chain = null;
            for (Entry<K, V> e = table[i]; e != null; e = e.next) {
                chain = new Entry<K, V>(e.hash, e.key, e.value, chain);
            }
            Entry<K, V> reversed = null;
            while (chain != null) {
                Entry<K, V> next = chain.next;
                chain.next = reversed;
                reversed = chain;
                chain = next;
            }
            t.table[i] = reversed;
        }
        t.count = count;
        t.threshold = threshold;
        return t;
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        V v = get(key);
        return v == null ? defaultValue : v;
    }

    public synchronized V putIfAbsent(K key, V value) {
        V v = get(key);
        if (v == null) {
            put(key, value);
        }
        return v;
    }

    public synchronized boolean remove(Object key, Object value) {
        V v = get(key);
        if (v != null && v.equals(value)) {
            remove(key);
            return true;
        }
        return false;
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        Entry<K, V> e = getEntry(key);
        if (e != null && e.value.equals(oldValue)) {
            e.setValue(newValue);
            return true;
        }
        return false;
    }

    public synchronized V replace(K key, V value) {
        Entry<K, V> e = getEntry(key);
        return e == null ? null : e.setValue(value);
    }

    public synchronized String toString() {
        StringBuilder sb = new StringBuilder("{");
        Iterator<Map.Entry<K, V>> it = entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<K, V> e = it.next();
            sb.append(e.getKey() == this ? "(this Map)" : String.valueOf(e.getKey()));
            sb.append('=');
            sb.append(e.getValue() == this ? "(this Map)" : String.valueOf(e.getValue()));
            if (it.hasNext()) {
                sb.append(", ");
            }
        }
        return sb.append('}').toString();
    }

    public synchronized boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Map)) {
            return false;
        }
        Map<?, ?> m = (Map<?, ?>) o;
        if (m.size() != count) {
            return false;
        }
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            Map.Entry<K, V> e = it.next();
            if (!e.getValue().equals(m.get(e.getKey()))) {
                return false;
            }
        }
        return true;
    }

    public synchronized int hashCode() {
        int h = 0;
        for (Iterator<Map.Entry<K, V>> it = entrySet().iterator(); it.hasNext();) {
            h += it.next().hashCode();
        }
        return h;
    }

    /** Walks from the last bucket down; kind 0 keys, 1 values, 2 entries. */
    private class Enumerator<T> implements Enumeration<T>, Iterator<T> {
        private final int kind;
        private int index = table.length;
        private Entry<K, V> entry;
        private Entry<K, V> lastReturned;
        private int expectedModCount = modCount;
        private final Entry<K, V>[] tab = table;

        Enumerator(int kind) {
            this.kind = kind;
        }

        public boolean hasMoreElements() {
            while (entry == null && index > 0) {
                entry = tab[--index];
            }
            return entry != null;
        }

        public T nextElement() {
            if (!hasMoreElements()) {
                throw new NoSuchElementException("Hashtable Enumerator");
            }
            Entry<K, V> e = entry;
            lastReturned = e;
            entry = e.next;
            return kind == 0 ? (T) e.key : (kind == 1 ? (T) e.value : (T) e);
        }

        public boolean hasNext() {
            return hasMoreElements();
        }

        public T next() {
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            return nextElement();
        }

        public void remove() {
            if (lastReturned == null) {
                throw new IllegalStateException("Hashtable Enumerator");
            }
            if (modCount != expectedModCount) {
                throw new ConcurrentModificationException();
            }
            Hashtable.this.remove(lastReturned.key);
            expectedModCount = modCount;
            lastReturned = null;
        }
    }

    public synchronized Set<K> keySet() {
        return new AbstractSet<K>() {
            public Iterator<K> iterator() {
                return new Enumerator<K>(0);
            }

            public int size() {
                return count;
            }

            public boolean contains(Object o) {
                return containsKey(o);
            }

            public boolean remove(Object o) {
                return Hashtable.this.remove(o) != null;
            }

            public void clear() {
                Hashtable.this.clear();
            }
        };
    }

    public synchronized Collection<V> values() {
        return new AbstractCollection<V>() {
            public Iterator<V> iterator() {
                return new Enumerator<V>(1);
            }

            public int size() {
                return count;
            }

            public boolean contains(Object o) {
                return containsValue(o);
            }

            public void clear() {
                Hashtable.this.clear();
            }
        };
    }

    public synchronized Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new Enumerator<Map.Entry<K, V>>(2);
            }

            public int size() {
                return count;
            }

            public void clear() {
                Hashtable.this.clear();
            }
        };
    }

    /**
     * Streams carry the threshold and load factor, then the table length,
     * the count and the keys and values: from the last bucket to the first,
     * each bucket from its last entry to its first.
     */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        writeHashtable(out);
    }

    void writeHashtable(java.io.ObjectOutputStream out) throws java.io.IOException {
        Object[] pairs;
        synchronized (this) {
            out.defaultWriteObject();
            out.writeInt(table.length);
            out.writeInt(count);
            pairs = new Object[2 * count];
            int n = pairs.length;
            for (int index = 0; index < table.length; index++) {
                for (Entry<K, V> e = table[index]; e != null && n > 0; e = e.next) {
                    pairs[--n] = e.value;
                    pairs[--n] = e.key;
                }
            }
        }
        for (int i = 0; i < pairs.length; i++) {
            out.writeObject(pairs[i]);
        }
    }

    /** Writes the given table length and load factor in place of this table's (Properties). */
    void defaultWriteHashtable(java.io.ObjectOutputStream out, int length, float lf) throws java.io.IOException {
        threshold = (int) Math.min(length * lf, Integer.MAX_VALUE - 8 + 1);
        loadFactor = lf;
        out.defaultWriteObject();
    }

    /**
     * Rebuilds the table at a size fitted to the count, checking what a
     * damaged stream could break: the load factor, the count, null values
     * and keys that appear twice.
     */
    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        float lf = loadFactor;
        if (lf <= 0 || Float.isNaN(lf)) {
            throw new java.io.StreamCorruptedException("Illegal load factor: " + lf);
        }
        lf = Math.min(Math.max(0.25f, lf), 4.0f);
        int origLength = in.readInt();
        int elements = in.readInt();
        if (elements < 0) {
            throw new java.io.StreamCorruptedException("Illegal # of Elements: " + elements);
        }
        origLength = Math.max(origLength, (int) (elements / lf) + 1);
        int length = (int) ((elements + elements / 20) / lf) + 3;
        if (length > elements && (length & 1) == 0) {
            length--;
        }
        length = Math.min(length, origLength);
        if (length < 0) {
            length = origLength;
        }
        // A damaged count must not make a huge table before any entry arrives.
        length = Math.min(length, 1 << 16);
        table = (Entry<K, V>[]) new Entry[length];
        threshold = (int) Math.min(length * lf, Integer.MAX_VALUE - 8 + 1);
        count = 0;
        for (; elements > 0; elements--) {
            K key = (K) in.readObject();
            V value = (V) in.readObject();
            if (key == null || value == null) {
                throw new java.io.StreamCorruptedException();
            }
            reconstitutionPut(key, value);
        }
    }

    /** Adds an entry read from a stream: no growing, no overridden put, no key twice. */
    private void reconstitutionPut(K key, V value) throws java.io.StreamCorruptedException {
        int hash = key.hashCode();
        int index = (hash & 0x7fffffff) % table.length;
        for (Entry<K, V> e = table[index]; e != null; e = e.next) {
            if (e.hash == hash && e.key.equals(key)) {
                throw new java.io.StreamCorruptedException();
            }
        }
        table[index] = new Entry<K, V>(hash, key, value, table[index]);
        count++;
    }
}
