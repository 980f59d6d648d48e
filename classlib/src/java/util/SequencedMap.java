package java.util;

/** A map with a defined encounter order of its entries. */
public interface SequencedMap<K, V> extends Map<K, V> {
    SequencedMap<K, V> reversed();

    default Map.Entry<K, V> firstEntry() {
        Iterator<Map.Entry<K, V>> it = entrySet().iterator();
        return it.hasNext() ? SequencedViews.snapshot(it.next()) : null;
    }

    default Map.Entry<K, V> lastEntry() {
        Iterator<Map.Entry<K, V>> it = reversed().entrySet().iterator();
        return it.hasNext() ? SequencedViews.snapshot(it.next()) : null;
    }

    default Map.Entry<K, V> pollFirstEntry() {
        return SequencedViews.poll(entrySet().iterator());
    }

    default Map.Entry<K, V> pollLastEntry() {
        return SequencedViews.poll(reversed().entrySet().iterator());
    }

    default V putFirst(K k, V v) {
        throw new UnsupportedOperationException();
    }

    default V putLast(K k, V v) {
        throw new UnsupportedOperationException();
    }

    default SequencedSet<K> sequencedKeySet() {
        return new SequencedViews.KeySet<K, V>(this);
    }

    default SequencedCollection<V> sequencedValues() {
        return new SequencedViews.Values<K, V>(this);
    }

    default SequencedSet<Map.Entry<K, V>> sequencedEntrySet() {
        return new SequencedViews.EntrySet<K, V>(this);
    }
}
