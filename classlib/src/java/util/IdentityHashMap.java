package java.util;

/**
 * A map that compares keys (and values) by identity (==), hashing them by
 * System.identityHashCode. Entries are kept in a HashMap keyed by an
 * identity wrapper of the key; iteration hands out the entries themselves.
 */
public class IdentityHashMap<K, V> extends AbstractMap<K, V> implements Map<K, V>, java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 8188218128353913216L;

    // Streams carry the size, then each key and its value.
    private static final java.io.ObjectStreamField[] serialPersistentFields = {
        new java.io.ObjectStreamField("size", int.class)};

    /** A key compared by identity; null stands for itself. */
    private static final class Identity {
        final Object key;

        Identity(Object key) {
            this.key = key;
        }

        public int hashCode() {
            return System.identityHashCode(key);
        }

        public boolean equals(Object o) {
            return o instanceof Identity && ((Identity) o).key == key;
        }
    }

    private static final class Entry<K, V> implements Map.Entry<K, V> {
        final K key;
        V value;

        Entry(K key, V value) {
            this.key = key;
            this.value = value;
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V v) {
            V old = value;
            value = v;
            return old;
        }

        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return e.getKey() == key && e.getValue() == value;
        }

        public int hashCode() {
            return System.identityHashCode(key) ^ System.identityHashCode(value);
        }

        public String toString() {
            return key + "=" + value;
        }
    }

    private transient HashMap<Identity, Entry<K, V>> entries = new HashMap<Identity, Entry<K, V>>();

    public IdentityHashMap() {
    }

    public IdentityHashMap(int expectedMaxSize) {
        if (expectedMaxSize < 0) {
            throw new IllegalArgumentException("expectedMaxSize is negative: " + expectedMaxSize);
        }
    }

    public IdentityHashMap(Map<? extends K, ? extends V> m) {
        putAll(m);
    }

    public int size() {
        return entries.size();
    }

    public boolean containsKey(Object key) {
        return entries.containsKey(new Identity(key));
    }

    public boolean containsValue(Object value) {
        for (Entry<K, V> e : entries.values()) {
            if (e.value == value) {
                return true;
            }
        }
        return false;
    }

    public V get(Object key) {
        Entry<K, V> e = entries.get(new Identity(key));
        return e == null ? null : e.value;
    }

    public V put(K key, V value) {
        Identity id = new Identity(key);
        Entry<K, V> e = entries.get(id);
        if (e != null) {
            return e.setValue(value);
        }
        entries.put(id, new Entry<K, V>(key, value));
        return null;
    }

    public V remove(Object key) {
        Entry<K, V> e = entries.remove(new Identity(key));
        return e == null ? null : e.value;
    }

    public void clear() {
        entries.clear();
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                final Iterator<Entry<K, V>> it = entries.values().iterator();
                return new Iterator<Map.Entry<K, V>>() {
                    public boolean hasNext() {
                        return it.hasNext();
                    }

                    public Map.Entry<K, V> next() {
                        return it.next();
                    }

                    public void remove() {
                        it.remove();
                    }
                };
            }

            public int size() {
                return entries.size();
            }

            public void clear() {
                entries.clear();
            }
        };
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof IdentityHashMap)) {
            return super.equals(o);
        }
        IdentityHashMap<?, ?> m = (IdentityHashMap<?, ?>) o;
        if (m.size() != size()) {
            return false;
        }
        for (Entry<K, V> e : entries.values()) {
            if (!m.containsKey(e.key) || m.get(e.key) != e.value) {
                return false;
            }
        }
        return true;
    }

    public int hashCode() {
        int h = 0;
        for (Entry<K, V> e : entries.values()) {
            h += e.hashCode();
        }
        return h;
    }

    public Object clone() {
        IdentityHashMap<K, V> copy = new IdentityHashMap<K, V>();
        for (Entry<K, V> e : entries.values()) {
            copy.put(e.key, e.value);
        }
        return copy;
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        java.io.ObjectOutputStream.PutField fields = out.putFields();
        fields.put("size", entries.size());
        out.writeFields();
        out.writeInt(entries.size());
        for (Entry<K, V> e : entries.values()) {
            out.writeObject(e.key);
            out.writeObject(e.value);
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.readFields();
        int n = in.readInt();
        if (n < 0) {
            throw new java.io.StreamCorruptedException("Illegal mappings count: " + n);
        }
        entries = new HashMap<Identity, Entry<K, V>>();
        for (int i = 0; i < n; i++) {
            K key = (K) in.readObject();
            V value = (V) in.readObject();
            if (entries.put(new Identity(key), new Entry<K, V>(key, value)) != null) {
                throw new java.io.StreamCorruptedException();
            }
        }
    }
}
