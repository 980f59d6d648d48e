package java.util;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;

/**
 * A map whose keys are held weakly: once a key is no longer reachable
 * elsewhere, the collector clears it and its entry goes away. Keys compare
 * by equals, as in HashMap; null is a key like any other.
 */
public class WeakHashMap<K, V> extends AbstractMap<K, V> implements Map<K, V> {

    private static final Object NULL_KEY = new Object();

    /** A weakly held key that remembers its hash and matches live keys by equals. */
    private static final class WeakKey extends WeakReference<Object> {
        final int hash;

        WeakKey(Object key, ReferenceQueue<Object> queue) {
            super(key, queue);
            hash = key.hashCode();
        }

        public int hashCode() {
            return hash;
        }

        public boolean equals(Object o) {
            if (this == o) {
                return true;
            }
            if (!(o instanceof WeakKey)) {
                return false;
            }
            Object mine = get();
            return mine != null && hash == ((WeakKey) o).hash && mine.equals(((WeakKey) o).get());
        }
    }

    private final HashMap<WeakKey, V> map;
    private final ReferenceQueue<Object> queue = new ReferenceQueue<Object>();

    public WeakHashMap() {
        map = new HashMap<WeakKey, V>();
    }

    public WeakHashMap(int initialCapacity) {
        map = new HashMap<WeakKey, V>(initialCapacity);
    }

    public WeakHashMap(int initialCapacity, float loadFactor) {
        map = new HashMap<WeakKey, V>(initialCapacity, loadFactor);
    }

    public WeakHashMap(Map<? extends K, ? extends V> m) {
        this();
        putAll(m);
    }

    private static Object mask(Object key) {
        return key == null ? NULL_KEY : key;
    }

    private static <K> K unmask(Object key) {
        return key == NULL_KEY ? null : (K) key;
    }

    /** Drops the entries whose keys the collector cleared. */
    private void expunge() {
        for (Object r; (r = queue.poll()) != null; ) {
            map.remove(r);
        }
    }

    /** A key for lookups only (not queued). */
    private WeakKey probe(Object key) {
        return new WeakKey(mask(key), null);
    }

    public int size() {
        expunge();
        return map.size();
    }

    public boolean isEmpty() {
        return size() == 0;
    }

    public V get(Object key) {
        expunge();
        return map.get(probe(key));
    }

    public boolean containsKey(Object key) {
        expunge();
        return map.containsKey(probe(key));
    }

    public V put(K key, V value) {
        expunge();
        WeakKey k = probe(key);
        if (map.containsKey(k)) {
            return map.put(k, value);
        }
        map.put(new WeakKey(mask(key), queue), value);
        return null;
    }

    public V remove(Object key) {
        expunge();
        return map.remove(probe(key));
    }

    public void clear() {
        map.clear();
        expunge();
    }

    public Set<Map.Entry<K, V>> entrySet() {
        expunge();
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                final Iterator<Map.Entry<WeakKey, V>> it = map.entrySet().iterator();
                return new Iterator<Map.Entry<K, V>>() {
                    private Map.Entry<K, V> next;
                    // The current key, held strongly while the caller has the entry.
                    private Object current;

                    public boolean hasNext() {
                        while (next == null && it.hasNext()) {
                            final Map.Entry<WeakKey, V> e = it.next();
                            final Object k = e.getKey().get();
                            if (k == null) {
                                continue;
                            }
                            current = k;
                            next = new Map.Entry<K, V>() {
                                public K getKey() {
                                    return unmask(k);
                                }

                                public V getValue() {
                                    return e.getValue();
                                }

                                public V setValue(V v) {
                                    return e.setValue(v);
                                }

                                public boolean equals(Object o) {
                                    if (!(o instanceof Map.Entry)) {
                                        return false;
                                    }
                                    Map.Entry<?, ?> other = (Map.Entry<?, ?>) o;
                                    return Objects.equals(getKey(), other.getKey())
                                            && Objects.equals(getValue(), other.getValue());
                                }

                                public int hashCode() {
                                    return Objects.hashCode(getKey()) ^ Objects.hashCode(getValue());
                                }

                                public String toString() {
                                    return getKey() + "=" + getValue();
                                }
                            };
                        }
                        return next != null;
                    }

                    public Map.Entry<K, V> next() {
                        if (!hasNext()) {
                            throw new NoSuchElementException();
                        }
                        Map.Entry<K, V> e = next;
                        next = null;
                        return e;
                    }

                    public void remove() {
                        it.remove();
                    }
                };
            }

            public int size() {
                return WeakHashMap.this.size();
            }
        };
    }
}
