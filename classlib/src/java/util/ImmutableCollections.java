package java.util;

import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.Predicate;
import java.util.function.UnaryOperator;

/**
 * The unmodifiable collections of List.of, Set.of, Map.of and their copyOf
 * forms. Every changing method throws UnsupportedOperationException, even when
 * it would change nothing. Elements are kept in the order given (Set.of and
 * Map.of promise no order; this one is the simplest to reason about).
 */
final class ImmutableCollections {

    private ImmutableCollections() {
    }

    static UnsupportedOperationException uoe() {
        return new UnsupportedOperationException();
    }

    private static final ListN<Object> EMPTY_LIST = new ListN<Object>(new Object[0], false);
    private static final SetN<Object> EMPTY_SET = new SetN<Object>(new Object[0]);
    private static final MapN<Object, Object> EMPTY_MAP = new MapN<Object, Object>(new Object[0]);

    @SuppressWarnings("unchecked")
    static <E> List<E> emptyList() {
        return (List<E>) EMPTY_LIST;
    }

    @SuppressWarnings("unchecked")
    static <E> Set<E> emptySet() {
        return (Set<E>) EMPTY_SET;
    }

    @SuppressWarnings("unchecked")
    static <K, V> Map<K, V> emptyMap() {
        return (Map<K, V>) EMPTY_MAP;
    }

    /** A list over the array itself: callers pass an array nobody else holds. */
    static <E> List<E> listOf(Object... elements) {
        for (int i = 0; i < elements.length; i++) {
            Objects.requireNonNull(elements[i]);
        }
        return new ListN<E>(elements, false);
    }

    /** Stream.toList's list: unmodifiable, but null elements are allowed. */
    static <E> List<E> listOfNullable(Object[] elements) {
        return new ListN<E>(elements, true);
    }

    static <E> Set<E> setOf(Object... elements) {
        return new SetN<E>(elements.clone());
    }

    /** Like setOf, but duplicates collapse instead of being refused. */
    static <E> Set<E> setCopyOf(Collection<? extends E> coll) {
        Object[] all = coll.toArray();
        HashSet<Object> seen = new HashSet<Object>();
        Object[] distinct = new Object[all.length];
        int n = 0;
        for (int i = 0; i < all.length; i++) {
            if (seen.add(Objects.requireNonNull(all[i]))) {
                distinct[n++] = all[i];
            }
        }
        return new SetN<E>(Arrays.copyOf(distinct, n));
    }

    /** keysAndValues holds k1, v1, k2, v2, ... */
    static <K, V> Map<K, V> mapOf(Object... keysAndValues) {
        return new MapN<K, V>(keysAndValues);
    }

    static <K, V> Map<K, V> mapCopyOf(Map<? extends K, ? extends V> map) {
        Object[] kv = new Object[map.size() * 2];
        int i = 0;
        for (Map.Entry<? extends K, ? extends V> e : map.entrySet()) {
            kv[i++] = e.getKey();
            kv[i++] = e.getValue();
        }
        return new MapN<K, V>(kv);
    }

    /** Changing methods of every immutable collection. */
    abstract static class AbstractImmutableCollection<E> extends AbstractCollection<E> {
        public boolean add(E e) {
            throw uoe();
        }

        public boolean addAll(Collection<? extends E> c) {
            throw uoe();
        }

        public void clear() {
            throw uoe();
        }

        public boolean remove(Object o) {
            throw uoe();
        }

        public boolean removeAll(Collection<?> c) {
            throw uoe();
        }

        public boolean removeIf(Predicate<? super E> filter) {
            throw uoe();
        }

        public boolean retainAll(Collection<?> c) {
            throw uoe();
        }
    }

    /** An immutable list over an array. */
    static final class ListN<E> extends AbstractList<E> implements RandomAccess, java.io.Serializable {
        private final Object[] elements;
        private final boolean allowNulls;

        ListN(Object[] elements, boolean allowNulls) {
            this.elements = elements;
            this.allowNulls = allowNulls;
        }

        boolean allowsNulls() {
            return allowNulls;
        }

        private Object writeReplace() {
            return new CollSer(allowNulls ? CollSer.IMM_LIST_NULLS : CollSer.IMM_LIST, elements);
        }

        private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
            throw new java.io.InvalidObjectException("not serial proxy");
        }

        public int size() {
            return elements.length;
        }

        @SuppressWarnings("unchecked")
        public E get(int index) {
            AbstractList.checkIndex(index, elements.length);
            return (E) elements[index];
        }

        public int indexOf(Object o) {
            if (!allowNulls) {
                Objects.requireNonNull(o);
            }
            for (int i = 0; i < elements.length; i++) {
                if (Objects.equals(o, elements[i])) {
                    return i;
                }
            }
            return -1;
        }

        public int lastIndexOf(Object o) {
            if (!allowNulls) {
                Objects.requireNonNull(o);
            }
            for (int i = elements.length - 1; i >= 0; i--) {
                if (Objects.equals(o, elements[i])) {
                    return i;
                }
            }
            return -1;
        }

        public boolean contains(Object o) {
            return indexOf(o) >= 0;
        }

        public Object[] toArray() {
            return Arrays.copyOf(elements, elements.length, Object[].class);
        }

        public List<E> subList(int fromIndex, int toIndex) {
            if (fromIndex < 0 || toIndex > elements.length || fromIndex > toIndex) {
                throw new IndexOutOfBoundsException("fromIndex = " + fromIndex + ", toIndex = " + toIndex
                        + ", size = " + elements.length);
            }
            return new ListN<E>(Arrays.copyOfRange(elements, fromIndex, toIndex), allowNulls);
        }

        public ListIterator<E> listIterator(int index) {
            final ListIterator<E> it = super.listIterator(index);
            return new ListIterator<E>() {
                public boolean hasNext() {
                    return it.hasNext();
                }

                public E next() {
                    return it.next();
                }

                public boolean hasPrevious() {
                    return it.hasPrevious();
                }

                public E previous() {
                    return it.previous();
                }

                public int nextIndex() {
                    return it.nextIndex();
                }

                public int previousIndex() {
                    return it.previousIndex();
                }

                public void remove() {
                    throw uoe();
                }

                public void set(E e) {
                    throw uoe();
                }

                public void add(E e) {
                    throw uoe();
                }
            };
        }

        public Iterator<E> iterator() {
            return listIterator(0);
        }

        public boolean add(E e) {
            throw uoe();
        }

        public void add(int index, E e) {
            throw uoe();
        }

        public boolean addAll(Collection<? extends E> c) {
            throw uoe();
        }

        public boolean addAll(int index, Collection<? extends E> c) {
            throw uoe();
        }

        public E set(int index, E e) {
            throw uoe();
        }

        public E remove(int index) {
            throw uoe();
        }

        public boolean remove(Object o) {
            throw uoe();
        }

        public boolean removeAll(Collection<?> c) {
            throw uoe();
        }

        public boolean retainAll(Collection<?> c) {
            throw uoe();
        }

        public boolean removeIf(Predicate<? super E> filter) {
            throw uoe();
        }

        public void replaceAll(UnaryOperator<E> operator) {
            throw uoe();
        }

        public void sort(Comparator<? super E> c) {
            throw uoe();
        }

        public void clear() {
            throw uoe();
        }
    }

    /** An immutable set: the elements in an array, a hash set to look them up. */
    static final class SetN<E> extends AbstractImmutableCollection<E> implements Set<E>, java.io.Serializable {
        private final Object[] elements;
        private final HashSet<Object> lookup;

        /** Refuses null and duplicate elements. */
        SetN(Object[] elements) {
            this.elements = elements;
            this.lookup = new HashSet<Object>(elements.length * 2);
            for (int i = 0; i < elements.length; i++) {
                if (!lookup.add(Objects.requireNonNull(elements[i]))) {
                    throw new IllegalArgumentException("duplicate element: " + elements[i]);
                }
            }
        }

        private Object writeReplace() {
            return new CollSer(CollSer.IMM_SET, elements);
        }

        private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
            throw new java.io.InvalidObjectException("not serial proxy");
        }

        public int size() {
            return elements.length;
        }

        public boolean contains(Object o) {
            return lookup.contains(Objects.requireNonNull(o));
        }

        public Iterator<E> iterator() {
            return new Iterator<E>() {
                private int index;

                public boolean hasNext() {
                    return index < elements.length;
                }

                @SuppressWarnings("unchecked")
                public E next() {
                    if (index >= elements.length) {
                        throw new NoSuchElementException();
                    }
                    return (E) elements[index++];
                }
            };
        }

        public boolean equals(Object o) {
            if (o == this) {
                return true;
            }
            if (!(o instanceof Set)) {
                return false;
            }
            Collection<?> c = (Collection<?>) o;
            if (c.size() != elements.length) {
                return false;
            }
            for (Object e : c) {
                if (e == null || !lookup.contains(e)) {
                    return false;
                }
            }
            return true;
        }

        public int hashCode() {
            int h = 0;
            for (int i = 0; i < elements.length; i++) {
                h += elements[i].hashCode();
            }
            return h;
        }
    }

    /** An immutable map: keys and values in arrays, a hash map from key to index. */
    static final class MapN<K, V> extends AbstractMap<K, V> implements java.io.Serializable {
        private final Object[] keysAndValues;
        private final HashMap<Object, Integer> index;

        /** Refuses null keys, null values and duplicate keys. */
        MapN(Object[] keysAndValues) {
            this.keysAndValues = keysAndValues;
            int n = keysAndValues.length / 2;
            this.index = new HashMap<Object, Integer>(n * 2);
            for (int i = 0; i < n; i++) {
                Object k = Objects.requireNonNull(keysAndValues[2 * i]);
                Objects.requireNonNull(keysAndValues[2 * i + 1]);
                if (index.put(k, Integer.valueOf(i)) != null) {
                    throw new IllegalArgumentException("duplicate key: " + k);
                }
            }
        }

        private Object writeReplace() {
            return new CollSer(CollSer.IMM_MAP, keysAndValues);
        }

        private void readObject(java.io.ObjectInputStream in) throws java.io.InvalidObjectException {
            throw new java.io.InvalidObjectException("not serial proxy");
        }

        public int size() {
            return keysAndValues.length / 2;
        }

        public boolean containsKey(Object key) {
            return index.containsKey(Objects.requireNonNull(key));
        }

        public boolean containsValue(Object value) {
            Objects.requireNonNull(value);
            for (int i = 1; i < keysAndValues.length; i += 2) {
                if (value.equals(keysAndValues[i])) {
                    return true;
                }
            }
            return false;
        }

        @SuppressWarnings("unchecked")
        public V get(Object key) {
            Integer i = index.get(Objects.requireNonNull(key));
            return i == null ? null : (V) keysAndValues[2 * i.intValue() + 1];
        }

        public V getOrDefault(Object key, V defaultValue) {
            V v = get(key);
            return v != null ? v : defaultValue;
        }

        public Set<Map.Entry<K, V>> entrySet() {
            return new AbstractImmutableSet<Map.Entry<K, V>>() {
                public int size() {
                    return keysAndValues.length / 2;
                }

                public Iterator<Map.Entry<K, V>> iterator() {
                    return new Iterator<Map.Entry<K, V>>() {
                        private int i;

                        public boolean hasNext() {
                            return i < keysAndValues.length;
                        }

                        @SuppressWarnings("unchecked")
                        public Map.Entry<K, V> next() {
                            if (i >= keysAndValues.length) {
                                throw new NoSuchElementException();
                            }
                            Map.Entry<K, V> e = new KeyValueHolder<K, V>((K) keysAndValues[i], (V) keysAndValues[i + 1]);
                            i += 2;
                            return e;
                        }
                    };
                }
            };
        }

        public V put(K key, V value) {
            throw uoe();
        }

        public void putAll(Map<? extends K, ? extends V> m) {
            throw uoe();
        }

        public V remove(Object key) {
            throw uoe();
        }

        public void clear() {
            throw uoe();
        }

        public V putIfAbsent(K key, V value) {
            throw uoe();
        }

        public boolean remove(Object key, Object value) {
            throw uoe();
        }

        public boolean replace(K key, V oldValue, V newValue) {
            throw uoe();
        }

        public V replace(K key, V value) {
            throw uoe();
        }

        public void replaceAll(BiFunction<? super K, ? super V, ? extends V> function) {
            throw uoe();
        }

        public V computeIfAbsent(K key, Function<? super K, ? extends V> mappingFunction) {
            throw uoe();
        }

        public V computeIfPresent(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
            throw uoe();
        }

        public V compute(K key, BiFunction<? super K, ? super V, ? extends V> remappingFunction) {
            throw uoe();
        }

        public V merge(K key, V value, BiFunction<? super V, ? super V, ? extends V> remappingFunction) {
            throw uoe();
        }
    }

    /** The key set and entry set views of MapN. */
    abstract static class AbstractImmutableSet<E> extends AbstractImmutableCollection<E> implements Set<E> {
        public boolean equals(Object o) {
            if (o == this) {
                return true;
            }
            if (!(o instanceof Set)) {
                return false;
            }
            Collection<?> c = (Collection<?>) o;
            return c.size() == size() && containsAll(c);
        }

        public int hashCode() {
            int h = 0;
            for (E e : this) {
                h += e.hashCode();
            }
            return h;
        }
    }

    /** Map.entry's pair: no nulls, no setValue. */
    static final class KeyValueHolder<K, V> implements Map.Entry<K, V> {
        private final K key;
        private final V value;

        KeyValueHolder(K key, V value) {
            this.key = Objects.requireNonNull(key);
            this.value = Objects.requireNonNull(value);
        }

        public K getKey() {
            return key;
        }

        public V getValue() {
            return value;
        }

        public V setValue(V value) {
            throw uoe();
        }

        public boolean equals(Object o) {
            if (!(o instanceof Map.Entry)) {
                return false;
            }
            Map.Entry<?, ?> e = (Map.Entry<?, ?>) o;
            return key.equals(e.getKey()) && value.equals(e.getValue());
        }

        public int hashCode() {
            return key.hashCode() ^ value.hashCode();
        }

        public String toString() {
            return key + "=" + value;
        }
    }
}
