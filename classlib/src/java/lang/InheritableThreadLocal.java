package java.lang;

import java.util.HashMap;
import java.util.Iterator;
import java.util.Map;

/** A ThreadLocal whose values a new thread takes over from the thread that made it. */
public class InheritableThreadLocal<T> extends ThreadLocal<T> {

    public InheritableThreadLocal() {
    }

    /** The child's value for the parent's; the same value unless overridden. */
    protected T childValue(T parentValue) {
        return parentValue;
    }

    HashMap<ThreadLocal<?>, Object> mapOf(Thread t, boolean create) {
        HashMap<ThreadLocal<?>, Object> map = t.inheritableThreadLocals;
        if (map == null && create) {
            map = new HashMap<ThreadLocal<?>, Object>();
            t.inheritableThreadLocals = map;
        }
        return map;
    }

    /** A new thread's values, made from its parent's. */
    static HashMap<ThreadLocal<?>, Object> inherit(HashMap<ThreadLocal<?>, Object> parent) {
        HashMap<ThreadLocal<?>, Object> child = new HashMap<ThreadLocal<?>, Object>();
        Iterator<Map.Entry<ThreadLocal<?>, Object>> it = parent.entrySet().iterator();
        while (it.hasNext()) {
            Map.Entry<ThreadLocal<?>, Object> e = it.next();
            InheritableThreadLocal<Object> key = (InheritableThreadLocal<Object>) e.getKey();
            child.put(key, key.childValue(e.getValue()));
        }
        return child;
    }
}
