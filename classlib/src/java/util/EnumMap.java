package java.util;

/** A map whose keys are the constants of one enum type, kept in ordinal order. */
public class EnumMap<K extends Enum<K>, V> extends AbstractMap<K, V> implements java.io.Serializable, Cloneable {
    private static final long serialVersionUID = 458661240069192865L;

    private final Class<K> keyType;
    private transient K[] keys;
    private transient Object[] values;
    private transient boolean[] present;
    private transient int size;

    public EnumMap(Class<K> keyType) {
        this.keyType = keyType;
        this.keys = keyType.getEnumConstants();
        this.values = new Object[keys.length];
        this.present = new boolean[keys.length];
    }

    public EnumMap(EnumMap<K, ? extends V> m) {
        this(m.keyType);
        putAll(m);
    }

    private int index(Object key) {
        if (key == null || key.getClass() != keyType && key.getClass().getSuperclass() != keyType) {
            return -1;
        }
        return ((Enum<?>) key).ordinal();
    }

    public int size() {
        return size;
    }

    public boolean containsKey(Object key) {
        int i = index(key);
        return i >= 0 && present[i];
    }

    public boolean containsValue(Object value) {
        for (int i = 0; i < keys.length; i++) {
            if (present[i] && Objects.equals(values[i], value)) {
                return true;
            }
        }
        return false;
    }

    public V get(Object key) {
        int i = index(key);
        return i >= 0 ? (V) values[i] : null;
    }

    public V put(K key, V value) {
        int i = index(key);
        if (i < 0) {
            throw new ClassCastException(key == null ? "null key" : key.getClass().getName());
        }
        V old = (V) values[i];
        values[i] = value;
        if (!present[i]) {
            present[i] = true;
            size++;
        }
        return old;
    }

    public V remove(Object key) {
        int i = index(key);
        if (i < 0 || !present[i]) {
            return null;
        }
        V old = (V) values[i];
        values[i] = null;
        present[i] = false;
        size--;
        return old;
    }

    public void clear() {
        for (int i = 0; i < keys.length; i++) {
            values[i] = null;
            present[i] = false;
        }
        size = 0;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new Iterator<Map.Entry<K, V>>() {
                    private int next = advance(0);
                    private int last = -1;

                    private int advance(int from) {
                        while (from < keys.length && !present[from]) {
                            from++;
                        }
                        return from;
                    }

                    public boolean hasNext() {
                        return next < keys.length;
                    }

                    public Map.Entry<K, V> next() {
                        if (next >= keys.length) {
                            throw new NoSuchElementException();
                        }
                        final int i = next;
                        last = i;
                        next = advance(i + 1);
                        return new Map.Entry<K, V>() {
                            public K getKey() {
                                return keys[i];
                            }

                            public V getValue() {
                                return (V) values[i];
                            }

                            public V setValue(V value) {
                                V old = (V) values[i];
                                values[i] = value;
                                return old;
                            }

                            public boolean equals(Object o) {
                                return entryEquals(this, o);
                            }

                            public int hashCode() {
                                return keys[i].hashCode() ^ Objects.hashCode(values[i]);
                            }

                            public String toString() {
                                return keys[i] + "=" + values[i];
                            }
                        };
                    }

                    public void remove() {
                        if (last < 0) {
                            throw new IllegalStateException();
                        }
                        EnumMap.this.remove(keys[last]);
                        last = -1;
                    }
                };
            }

            public int size() {
                return size;
            }
        };
    }

    public EnumMap<K, V> clone() {
        return new EnumMap<K, V>(this);
    }

    /** Streams carry the key type, the size, then each key and its value in ordinal order. */
    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        out.defaultWriteObject();
        out.writeInt(size);
        for (int i = 0; i < keys.length; i++) {
            if (present[i]) {
                out.writeObject(keys[i]);
                out.writeObject(values[i]);
            }
        }
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        if (keyType == null || !keyType.isEnum()) {
            throw new java.io.InvalidObjectException("not an enum key type: " + keyType);
        }
        keys = keyType.getEnumConstants();
        values = new Object[keys.length];
        present = new boolean[keys.length];
        size = 0;
        int n = in.readInt();
        for (int i = 0; i < n; i++) {
            K key = (K) in.readObject();
            V value = (V) in.readObject();
            if (index(key) < 0) {
                throw new java.io.InvalidObjectException("key of another type: " + key);
            }
            put(key, value);
        }
    }
}
