package java.util.concurrent;

import java.util.HashMap;
import java.util.Map;

/**
 * A hash map for use from several threads; null keys and values are refused.
 * Green threads switch only where a thread blocks and no map operation
 * blocks, so a plain HashMap is already safe here.
 */
public class ConcurrentHashMap<K, V> extends HashMap<K, V> implements ConcurrentMap<K, V> {

    public ConcurrentHashMap() {
    }

    public ConcurrentHashMap(int initialCapacity) {
        super(initialCapacity);
    }

    public ConcurrentHashMap(Map<? extends K, ? extends V> m) {
        super(m.size() < 16 ? 16 : m.size() * 2);
        putAll(m);
    }

    public V put(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return super.put(key, value);
    }

    public V putIfAbsent(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return super.putIfAbsent(key, value);
    }

    public V get(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return super.get(key);
    }

    public boolean containsKey(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return super.containsKey(key);
    }
}
