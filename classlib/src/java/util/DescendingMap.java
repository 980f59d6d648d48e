package java.util;

/**
 * A live reverse-order view of a NavigableMap: every query is answered by
 * the underlying map with the direction swapped, and changes made through
 * the view (put, remove, iterator remove) change the underlying map.
 * Iteration walks from the last key down with lowerEntry, so it works for a
 * TreeMap and for any of its range views alike.
 */
final class DescendingMap<K, V> extends AbstractMap<K, V> implements NavigableMap<K, V> {

    private final NavigableMap<K, V> m;

    DescendingMap(NavigableMap<K, V> m) {
        this.m = m;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return new AbstractSet<Map.Entry<K, V>>() {
            public Iterator<Map.Entry<K, V>> iterator() {
                return new EntryIterator();
            }

            public int size() {
                return m.size();
            }

            public void clear() {
                m.clear();
            }
        };
    }

    /** Walks the underlying map from its last key down. */
    private final class EntryIterator implements Iterator<Map.Entry<K, V>> {
        private Map.Entry<K, V> next = m.lastEntry();
        private Map.Entry<K, V> lastReturned;

        public boolean hasNext() {
            return next != null;
        }

        public Map.Entry<K, V> next() {
            if (next == null) {
                throw new NoSuchElementException();
            }
            lastReturned = next;
            next = m.lowerEntry(next.getKey());
            final K key = lastReturned.getKey();
            // setValue writes through to the map, as a TreeMap entry does.
            return new AbstractMap.SimpleEntry<K, V>(key, lastReturned.getValue()) {
                public V setValue(V value) {
                    super.setValue(value);
                    return m.put(key, value);
                }
            };
        }

        public void remove() {
            if (lastReturned == null) {
                throw new IllegalStateException();
            }
            m.remove(lastReturned.getKey());
            lastReturned = null;
        }
    }

    public int size() {
        return m.size();
    }

    public boolean isEmpty() {
        return m.isEmpty();
    }

    public boolean containsKey(Object key) {
        return m.containsKey(key);
    }

    public V get(Object key) {
        return m.get(key);
    }

    public V put(K key, V value) {
        return m.put(key, value);
    }

    public V remove(Object key) {
        return m.remove(key);
    }

    public void clear() {
        m.clear();
    }

    public Comparator<? super K> comparator() {
        return Collections.reverseOrder(m.comparator());
    }

    public K firstKey() {
        return m.lastKey();
    }

    public K lastKey() {
        return m.firstKey();
    }

    public Map.Entry<K, V> firstEntry() {
        return m.lastEntry();
    }

    public Map.Entry<K, V> lastEntry() {
        return m.firstEntry();
    }

    public Map.Entry<K, V> pollFirstEntry() {
        return m.pollLastEntry();
    }

    public Map.Entry<K, V> pollLastEntry() {
        return m.pollFirstEntry();
    }

    public Map.Entry<K, V> lowerEntry(K key) {
        return m.higherEntry(key);
    }

    public K lowerKey(K key) {
        return m.higherKey(key);
    }

    public Map.Entry<K, V> floorEntry(K key) {
        return m.ceilingEntry(key);
    }

    public K floorKey(K key) {
        return m.ceilingKey(key);
    }

    public Map.Entry<K, V> ceilingEntry(K key) {
        return m.floorEntry(key);
    }

    public K ceilingKey(K key) {
        return m.floorKey(key);
    }

    public Map.Entry<K, V> higherEntry(K key) {
        return m.lowerEntry(key);
    }

    public K higherKey(K key) {
        return m.lowerKey(key);
    }

    public NavigableMap<K, V> descendingMap() {
        return m;
    }

    public NavigableSet<K> navigableKeySet() {
        return new TreeSet<K>(this, true);
    }

    public Set<K> keySet() {
        return navigableKeySet();
    }

    public NavigableSet<K> descendingKeySet() {
        return m.navigableKeySet();
    }

    public NavigableMap<K, V> subMap(K fromKey, boolean fromInclusive, K toKey, boolean toInclusive) {
        return new DescendingMap<K, V>(m.subMap(toKey, toInclusive, fromKey, fromInclusive));
    }

    public NavigableMap<K, V> headMap(K toKey, boolean inclusive) {
        return new DescendingMap<K, V>(m.tailMap(toKey, inclusive));
    }

    public NavigableMap<K, V> tailMap(K fromKey, boolean inclusive) {
        return new DescendingMap<K, V>(m.headMap(fromKey, inclusive));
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
