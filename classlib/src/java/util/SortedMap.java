package java.util;

/** A map kept in key order. */
public interface SortedMap<K, V> extends SequencedMap<K, V> {
    default V putFirst(K k, V v) {
        throw new UnsupportedOperationException();
    }

    default V putLast(K k, V v) {
        throw new UnsupportedOperationException();
    }

    /** A live view in reverse order (sorted maps here are navigable ones). */
    default SortedMap<K, V> reversed() {
        if (this instanceof NavigableMap) {
            return ((NavigableMap<K, V>) this).descendingMap();
        }
        throw new UnsupportedOperationException("reversed() of a sorted map that is not navigable");
    }

    Comparator<? super K> comparator();

    SortedMap<K, V> subMap(K fromKey, K toKey);

    SortedMap<K, V> headMap(K toKey);

    SortedMap<K, V> tailMap(K fromKey);

    K firstKey();

    K lastKey();
}
