package java.lang;

import java.util.HashMap;

/**
 * A value kept separately for every thread. The values live in this object,
 * keyed by thread; remove() drops the current thread's value.
 */
public class ThreadLocal<T> {

    private final HashMap<Thread, Object> values = new HashMap<Thread, Object>();

    public ThreadLocal() {
    }

    protected T initialValue() {
        return null;
    }

    public T get() {
        Thread t = Thread.currentThread();
        if (!values.containsKey(t)) {
            T v = initialValue();
            values.put(t, v);
            return v;
        }
        return (T) values.get(t);
    }

    public void set(T value) {
        values.put(Thread.currentThread(), value);
    }

    public void remove() {
        values.remove(Thread.currentThread());
    }
}
