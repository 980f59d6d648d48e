package java.util.concurrent;

import java.util.HashMap;
import java.util.Map;

/**
 * A hash map for use from several threads; null keys and values are refused.
 * Each operation holds the map's monitor: a thread can be switched at any
 * call or branch once it has used its time slice.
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

    public synchronized V put(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return super.put(key, value);
    }

    public synchronized V putIfAbsent(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return super.putIfAbsent(key, value);
    }

    public synchronized V get(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return super.get(key);
    }

    public synchronized boolean containsKey(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return super.containsKey(key);
    }

    public synchronized V remove(Object key) {
        return super.remove(key);
    }

    public synchronized int size() {
        return super.size();
    }

    public synchronized boolean isEmpty() {
        return super.isEmpty();
    }

    public synchronized void clear() {
        super.clear();
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        if (key == null) {
            throw new NullPointerException();
        }
        return super.getOrDefault(key, defaultValue);
    }
}
