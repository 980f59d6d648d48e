package java.util.concurrent;

import java.util.AbstractMap;
import java.util.AbstractSet;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.Iterator;
import java.util.Map;
import java.util.NavigableSet;
import java.util.Set;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.TreeSet;

/**
 * A thread-safe sorted map: a TreeMap under this object's monitor. Iterators
 * of its entry, key and value views walk a snapshot taken when they are
 * made, so they never fail while other threads change the map (removing
 * through them removes from the map). The navigation views (headMap,
 * tailMap, subMap, descendingMap and the key sets) are snapshot copies.
 */
public class ConcurrentSkipListMap<K, V> extends AbstractMap<K, V>
        implements ConcurrentNavigableMap<K, V>, Cloneable, java.io.Serializable {

    private static final long serialVersionUID = -8627078645895051609L;

    private final Comparator<? super K> comparator;
    private transient TreeMap<K, V> map;

    public ConcurrentSkipListMap() {
        comparator = null;
        map = new TreeMap<K, V>();
    }

    public ConcurrentSkipListMap(Comparator<? super K> comparator) {
        this.comparator = comparator;
        map = new TreeMap<K, V>(comparator);
    }

    public ConcurrentSkipListMap(Map<? extends K, ? extends V> m) {
        comparator = null;
        map = new TreeMap<K, V>();
        map.putAll(m);
    }

    /** The stream form: the comparator, each key and value in order, then a null. */
    private void writeObject(java.io.ObjectOutputStream s) throws java.io.IOException {
        s.defaultWriteObject();
        Object[] pairs;
        synchronized (this) {
            pairs = new Object[map.size() * 2];
            int i = 0;
            for (Map.Entry<K, V> e : map.entrySet()) {
                pairs[i++] = e.getKey();
                pairs[i++] = e.getValue();
            }
        }
        for (Object o : pairs) {
            s.writeObject(o);
        }
        s.writeObject(null);
    }

    @SuppressWarnings("unchecked")
    private int compareKeys(Object a, Object b) {
        return comparator != null ? comparator.compare((K) a, (K) b) : ((Comparable<Object>) a).compareTo(b);
    }

    /** Reads pairs up to the closing null; null values and keys out of order are refused as Java refuses them. */
    @SuppressWarnings("unchecked")
    private void readObject(java.io.ObjectInputStream s) throws java.io.IOException, ClassNotFoundException {
        s.defaultReadObject();
        map = new TreeMap<K, V>(comparator);
        for (;;) {
            Object k = s.readObject();
            if (k == null) {
                break;
            }
            Object v = s.readObject();
            if (v == null) {
                throw new NullPointerException();
            }
            if (!map.isEmpty() && compareKeys(map.lastKey(), k) > 0) {
                throw new IllegalStateException("out of order");
            }
            map.put((K) k, (V) v);
        }
    }

    public synchronized V get(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.get(key);
    }

    public synchronized V put(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return map.put(key, value);
    }

    public synchronized V remove(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.remove(key);
    }

    public synchronized boolean containsKey(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.containsKey(key);
    }

    public synchronized boolean containsValue(Object value) {
        return map.containsValue(value);
    }

    public synchronized int size() {
        return map.size();
    }

    public synchronized boolean isEmpty() {
        return map.isEmpty();
    }

    public synchronized void clear() {
        map.clear();
    }

    public synchronized V putIfAbsent(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        V old = map.get(key);
        if (old == null) {
            map.put(key, value);
        }
        return old;
    }

    public synchronized boolean remove(Object key, Object value) {
        V old = map.get(key);
        if (old != null && old.equals(value)) {
            map.remove(key);
            return true;
        }
        return false;
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        V old = map.get(key);
        if (old != null && old.equals(oldValue)) {
            map.put(key, newValue);
            return true;
        }
        return false;
    }

    public synchronized V replace(K key, V value) {
        return map.containsKey(key) ? map.put(key, value) : null;
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        V v = map.get(key);
        return v != null ? v : defaultValue;
    }

    public Comparator<? super K> comparator() {
        return map.comparator();
    }

    public synchronized K firstKey() {
        return map.firstKey();
    }

    public synchronized K lastKey() {
        return map.lastKey();
    }

    private static <K, V> Map.Entry<K, V> copy(Map.Entry<K, V> e) {
        return e == null ? null : new AbstractMap.SimpleImmutableEntry<K, V>(e.getKey(), e.getValue());
    }

    public synchronized Map.Entry<K, V> lowerEntry(K key) {
        return copy(map.lowerEntry(key));
    }

    public synchronized K lowerKey(K key) {
        return map.lowerKey(key);
    }

    public synchronized Map.Entry<K, V> floorEntry(K key) {
        return copy(map.floorEntry(key));
    }

    public synchronized K floorKey(K key) {
        return map.floorKey(key);
    }

    public synchronized Map.Entry<K, V> ceilingEntry(K key) {
        return copy(map.ceilingEntry(key));
    }

    public synchronized K ceilingKey(K key) {
        return map.ceilingKey(key);
    }

    public synchronized Map.Entry<K, V> higherEntry(K key) {
        return copy(map.higherEntry(key));
    }

    public synchronized K higherKey(K key) {
        return map.higherKey(key);
    }

    public synchronized Map.Entry<K, V> firstEntry() {
        return copy(map.firstEntry());
    }

    public synchronized Map.Entry<K, V> lastEntry() {
        return copy(map.lastEntry());
    }

    public synchronized Map.Entry<K, V> pollFirstEntry() {
        return copy(map.pollFirstEntry());
    }

    public synchronized Map.Entry<K, V> pollLastEntry() {
        return copy(map.pollLastEntry());
    }

    private ConcurrentSkipListMap<K, V> snapshot(SortedMap<K, V> part) {
        ConcurrentSkipListMap<K, V> m = new ConcurrentSkipListMap<K, V>(map.comparator());
        m.map.putAll(part);
        return m;
    }

    public synchronized ConcurrentNavigableMap<K, V> descendingMap() {
        ConcurrentSkipListMap<K, V> m = new ConcurrentSkipListMap<K, V>(java.util.Collections.reverseOrder(map.comparator()));
        m.map.putAll(map);
        return m;
    }

    public synchronized NavigableSet<K> keySet() {
        return new TreeSet<K>(map.navigableKeySet());
    }

    public synchronized NavigableSet<K> navigableKeySet() {
        return new TreeSet<K>(map.navigableKeySet());
    }

    public synchronized NavigableSet<K> descendingKeySet() {
        return new TreeSet<K>(map.descendingKeySet());
    }

    public synchronized ConcurrentNavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return snapshot(map.headMap(toKey, inclusive));
    }

    public synchronized ConcurrentNavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return snapshot(map.tailMap(fromKey, inclusive));
    }

    public synchronized ConcurrentNavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return snapshot(map.subMap(fromKey, fromInclusive, toKey, toInclusive));
    }

    public ConcurrentNavigableMap<K, V> subMap(K fromKey, K toKey) {
        return subMap(fromKey, true, toKey, false);
    }

    public ConcurrentNavigableMap<K, V> headMap(K toKey) {
        return headMap(toKey, false);
    }

    public ConcurrentNavigableMap<K, V> tailMap(K fromKey) {
        return tailMap(fromKey, true);
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                final ArrayList<Map.Entry<K, V>> entries = new ArrayList<Map.Entry<K, V>>();
                synchronized (ConcurrentSkipListMap.this) {
                    for (Map.Entry<K, V> e : map.entrySet()) {
                        entries.add(copy(e));
                    }
                }
                final Iterator<Map.Entry<K, V>> it = entries.iterator();
                return new Iterator<Map.Entry<K, V>>() {
                    private Map.Entry<K, V> last;

                    public boolean hasNext() {
                        return it.hasNext();
                    }

                    public Map.Entry<K, V> next() {
                        last = it.next();
                        return last;
                    }

                    public void remove() {
                        if (last == null) {
                            throw new IllegalStateException();
                        }
                        ConcurrentSkipListMap.this.remove(last.getKey());
                        last = null;
                    }
                };
            }

            public int size() {
                return ConcurrentSkipListMap.this.size();
            }
        };
    }

    public synchronized Object clone() {
        return snapshot(map);
    }
}
