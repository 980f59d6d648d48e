import java.lang.ref.WeakReference;
import java.util.Vector;

import kiv.sys.ResourceCache;
import kiv.sys.WeakSet;

// kiv.sys.WeakSet and kiv.sys.ResourceCache: members and keys held weakly,
// cache values strongly until their key is gone.
public class WeakContainers {
    static Object a = "member a";
    static Object b = new int[2];

    static Object temporary;

    static void collect(int times) {
        for (int i = 0; i < times; i++) System.gc();
    }

    public static void main(String[] args) {
        WeakSet set = new WeakSet();
        set.add(a);
        set.add(a);
        set.add(b);
        System.out.println("duplicate add: size " + set.size() + ", contains a " + set.contains(a));
        temporary = new StringBuilder("temporary");
        set.add(temporary);
        System.out.println("with a temporary member: " + set.size());
        temporary = null;
        collect(2);
        System.out.println("after gc: size " + set.size() + ", contains a " + set.contains(a) + ", b " + set.contains(b));

        Vector<Object> refs = set.getRefs(new Vector<Object>());
        System.out.println("getRefs: " + refs.size() + " first is a " + (refs.get(0) == a) + ", second is b " + (refs.get(1) == b));
        set.remove(a);
        System.out.println("after remove: size " + set.size() + ", contains a " + set.contains(a));
        System.out.println("take: is b " + (set.take() == b) + ", then " + set.take() + ", size " + set.size());
        set.add(a);
        set.clear();
        System.out.println("after clear: " + set.size());

        ResourceCache cache = new ResourceCache();
        String name = "font";
        cache.put(a, name, "value for a");
        cache.put(a, name, "new value for a");
        cache.put(a, "other", "other value");
        System.out.println("cache get: " + cache.get(a, name) + " / " + cache.get(a, "other") + " / " + cache.get(b, name));
        cache.remove(a, "other");
        System.out.println("after remove: " + cache.get(a, "other") + " / " + cache.get(a, name));

        // The key dies: its entry goes at the next collection, the value (held
        // by the entry until then) at the one after.
        temporary = new Object();
        Object[] valueHolder = {new int[] {5, 6, 7}};
        cache.put(temporary, name, valueHolder[0]);
        WeakReference<Object> value = new WeakReference<Object>(valueHolder[0]);
        valueHolder[0] = null;
        temporary = null;
        collect(1);
        boolean afterFirst = value.get() != null;
        collect(1);
        boolean afterSecond = value.get() != null;
        System.out.println("value after the key's collection: " + afterFirst);
        System.out.println("value one collection later: " + afterSecond);
        System.out.println("live key kept: " + cache.get(a, name));
    }
}
