package java.lang;

import java.util.HashMap;

/**
 * A value kept separately for every thread. Each thread keeps its values in
 * a map of its own, so a thread's values go away with the thread.
 */
public class ThreadLocal<T> {

    public ThreadLocal() {
    }

    protected T initialValue() {
        return null;
    }

    /** The map of the thread that holds this variable's values. */
    HashMap<ThreadLocal<?>, Object> mapOf(Thread t, boolean create) {
        HashMap<ThreadLocal<?>, Object> map = t.threadLocals;
        if (map == null && create) {
            map = new HashMap<ThreadLocal<?>, Object>();
            t.threadLocals = map;
        }
        return map;
    }

    public T get() {
        HashMap<ThreadLocal<?>, Object> map = mapOf(Thread.currentThread(), true);
        if (!map.containsKey(this)) {
            T v = initialValue();
            map.put(this, v);
            return v;
        }
        return (T) map.get(this);
    }

    public void set(T value) {
        mapOf(Thread.currentThread(), true).put(this, value);
    }

    public void remove() {
        HashMap<ThreadLocal<?>, Object> map = mapOf(Thread.currentThread(), false);
        if (map != null) {
            map.remove(this);
        }
    }

    /** A thread-local variable whose initial value in each thread comes from `supplier`. */
    public static <S> ThreadLocal<S> withInitial(java.util.function.Supplier<? extends S> supplier) {
        return new SuppliedThreadLocal<S>(supplier);
    }

    static final class SuppliedThreadLocal<T> extends ThreadLocal<T> {
        private final java.util.function.Supplier<? extends T> supplier;

        SuppliedThreadLocal(java.util.function.Supplier<? extends T> supplier) {
            if (supplier == null) throw new NullPointerException();
            this.supplier = supplier;
        }

        protected T initialValue() {
            return supplier.get();
        }
    }
}
