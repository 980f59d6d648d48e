package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamField;
import java.io.Serializable;
import java.util.AbstractMap;
import java.util.Arrays;
import java.util.Collection;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.locks.ReentrantLock;

/**
 * A hash map for use from several threads; null keys and values are refused.
 * Each operation holds the map's monitor: a thread can be switched at any
 * call or branch once it has used its time slice.
 *
 * The entries live in an insertion-ordered table; beside it the map follows
 * the bucket count a concurrently hashed table of Java's would have (16 to
 * start with, doubled at three quarters full), so that the stream form lists
 * the entries bucket by bucket as Java's does.
 */
public class ConcurrentHashMap<K, V> extends AbstractMap<K, V> implements ConcurrentMap<K, V>, Serializable {

    private static final long serialVersionUID = 7249069246763182397L;

    /** The stream form: sixteen empty lock segments, kept for streams of old. */
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("segments", Segment[].class),
        new ObjectStreamField("segmentMask", Integer.TYPE),
        new ObjectStreamField("segmentShift", Integer.TYPE),
    };

    /** One lock segment of the stream form: only its load factor is written. */
    static class Segment<K, V> extends ReentrantLock implements Serializable {
        private static final long serialVersionUID = 2249069246763182397L;
        final float loadFactor;

        Segment(float lf) {
            this.loadFactor = lf;
        }
    }

    private transient LinkedHashMap<K, V> map;
    /** The bucket count of the hashed table Java would hold for these entries. */
    private transient int buckets;

    public ConcurrentHashMap() {
        map = new LinkedHashMap<K, V>();
        buckets = 16;
    }

    public ConcurrentHashMap(int initialCapacity) {
        this(initialCapacity, 0.75f, 1);
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor) {
        this(initialCapacity, loadFactor, 1);
    }

    public ConcurrentHashMap(int initialCapacity, float loadFactor, int concurrencyLevel) {
        if (!(loadFactor > 0.0f) || initialCapacity < 0 || concurrencyLevel <= 0) {
            throw new IllegalArgumentException();
        }
        if (initialCapacity < concurrencyLevel) {
            initialCapacity = concurrencyLevel;
        }
        long size = (long) (1.0 + (long) initialCapacity / loadFactor);
        map = new LinkedHashMap<K, V>();
        buckets = tableSizeFor(size >= (1 << 30) ? (1 << 30) : (int) size);
    }

    public ConcurrentHashMap(Map<? extends K, ? extends V> m) {
        map = new LinkedHashMap<K, V>();
        int n = m.size();
        int wanted = tableSizeFor(n + (n >>> 1) + 1);
        buckets = Math.max(16, wanted);
        while (wanted > buckets - (buckets >>> 2) && buckets < (1 << 30)) {
            buckets <<= 1;
        }
        putAll(m);
    }

    private static int tableSizeFor(int c) {
        int n = 1;
        while (n < c && n < (1 << 30)) {
            n <<= 1;
        }
        return n;
    }

    private static int spread(int h) {
        return (h ^ (h >>> 16)) & 0x7fffffff;
    }

    // With the monitor held, after a key was added.
    private void grown() {
        while (map.size() >= buckets - (buckets >>> 2) && buckets < (1 << 30)) {
            buckets <<= 1;
        }
    }

    public synchronized V put(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        V old = map.put(key, value);
        if (old == null) {
            grown();
        }
        return old;
    }

    public synchronized V putIfAbsent(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        V old = map.get(key);
        if (old == null) {
            map.put(key, value);
            grown();
        }
        return old;
    }

    public void putAll(Map<? extends K, ? extends V> m) {
        for (Map.Entry<? extends K, ? extends V> e : m.entrySet()) {
            put(e.getKey(), e.getValue());
        }
    }

    public synchronized V get(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.get(key);
    }

    public synchronized boolean containsKey(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.containsKey(key);
    }

    public synchronized boolean containsValue(Object value) {
        if (value == null) {
            throw new NullPointerException();
        }
        return map.containsValue(value);
    }

    public boolean contains(Object value) {
        return containsValue(value);
    }

    public synchronized V remove(Object key) {
        if (key == null) {
            throw new NullPointerException();
        }
        return map.remove(key);
    }

    public synchronized boolean remove(Object key, Object value) {
        if (key == null) {
            throw new NullPointerException();
        }
        return value != null && map.remove(key, value);
    }

    public synchronized V replace(K key, V value) {
        if (key == null || value == null) {
            throw new NullPointerException();
        }
        return map.containsKey(key) ? map.put(key, value) : null;
    }

    public synchronized boolean replace(K key, V oldValue, V newValue) {
        if (key == null || oldValue == null || newValue == null) {
            throw new NullPointerException();
        }
        return map.replace(key, oldValue, newValue);
    }

    public synchronized int size() {
        return map.size();
    }

    public long mappingCount() {
        return size();
    }

    public synchronized boolean isEmpty() {
        return map.isEmpty();
    }

    public synchronized void clear() {
        map.clear();
    }

    public synchronized V getOrDefault(Object key, V defaultValue) {
        if (key == null) {
            throw new NullPointerException();
        }
        V v = map.get(key);
        return v == null ? defaultValue : v;
    }

    public Set<Map.Entry<K, V>> entrySet() {
        return map.entrySet();
    }

    public Set<K> keySet() {
        return map.keySet();
    }

    public Collection<V> values() {
        return map.values();
    }

    public java.util.Enumeration<K> keys() {
        return java.util.Collections.enumeration(snapshotKeys());
    }

    public java.util.Enumeration<V> elements() {
        synchronized (this) {
            return java.util.Collections.enumeration(new java.util.ArrayList<V>(map.values()));
        }
    }

    private synchronized java.util.ArrayList<K> snapshotKeys() {
        return new java.util.ArrayList<K>(map.keySet());
    }

    public static <K> Set<K> newKeySet() {
        return java.util.Collections.newSetFromMap(new ConcurrentHashMap<K, Boolean>());
    }

    /**
     * Java's stream form: the sixteen empty segments, then each key and
     * value in bucket order, then two nulls.
     */
    private void writeObject(ObjectOutputStream s) throws IOException {
        Segment<?, ?>[] segments = new Segment<?, ?>[16];
        for (int i = 0; i < segments.length; i++) {
            segments[i] = new Segment<Object, Object>(0.75f);
        }
        ObjectOutputStream.PutField fields = s.putFields();
        fields.put("segments", segments);
        fields.put("segmentShift", 28);
        fields.put("segmentMask", 15);
        s.writeFields();
        Object[] keys;
        Object[] values;
        final int mask;
        synchronized (this) {
            keys = new Object[map.size()];
            values = new Object[keys.length];
            int i = 0;
            for (Map.Entry<K, V> e : map.entrySet()) {
                keys[i] = e.getKey();
                values[i++] = e.getValue();
            }
            mask = buckets - 1;
        }
        Integer[] order = new Integer[keys.length];
        final int[] bucket = new int[keys.length];
        for (int i = 0; i < keys.length; i++) {
            bucket[i] = spread(keys[i].hashCode()) & mask;
            order[i] = Integer.valueOf(i);
        }
        Arrays.sort(order, new Comparator<Integer>() {
            public int compare(Integer a, Integer b) {
                return Integer.compare(bucket[a.intValue()], bucket[b.intValue()]);
            }
        });
        for (Integer at : order) {
            s.writeObject(keys[at.intValue()]);
            s.writeObject(values[at.intValue()]);
        }
        s.writeObject(null);
        s.writeObject(null);
    }

    /** Reads the pairs up to the closing nulls; the table grows as they arrive. */
    @SuppressWarnings("unchecked")
    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        s.readFields();
        map = new LinkedHashMap<K, V>();
        buckets = 16;
        for (;;) {
            Object k = s.readObject();
            Object v = s.readObject();
            if (k == null || v == null) {
                break;
            }
            put((K) k, (V) v);
        }
    }
}
