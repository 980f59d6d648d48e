import kiv.sys.Cache;

// kiv.sys.Cache: up to 20 spare instances per class, handed out oldest
// first; cached() runs on each instance the cache takes.
public class ClassCaches {
    public static class Pooled {
        static int constructed;
        static int cachedCalls;
        final int serial;

        public Pooled() {
            serial = ++constructed;
        }

        public void cached() {
            cachedCalls++;
        }
    }

    static class Hidden {
    }

    public static void main(String[] args) {
        Pooled[] made = new Pooled[21];
        for (int i = 0; i < made.length; i++) made[i] = new Pooled();
        int taken = 0;
        for (int i = 0; i < 20; i++) if (Cache.put(made[i]) == null) taken++;
        Object refused = Cache.put(made[20]);
        System.out.println("taken " + taken + ", 21st refused " + (refused == made[20]) + ", cached() calls " + Pooled.cachedCalls);
        int[] array = new int[1];
        System.out.println("array refused: " + (Cache.put(array) == array));

        System.gc();
        Object first = Cache.get(Pooled.class);
        Object second = Cache.tryGet(Pooled.class);
        System.out.println("get gives the oldest: " + (first == made[0]) + ", tryGet the next: " + (second == made[1]));

        Cache.clear(Pooled.class);
        System.out.println("after clear: tryGet " + Cache.tryGet(Pooled.class));
        Pooled fresh = (Pooled) Cache.get(Pooled.class);
        System.out.println("get on an empty cache constructs: serial " + fresh.serial + ", constructed " + Pooled.constructed);

        try {
            Cache.get(int[].class);
        } catch (IllegalArgumentException e) {
            System.out.println("array class: " + e.getMessage());
        }
        try {
            Cache.get(Hidden.class);
        } catch (IllegalArgumentException e) {
            System.out.println("non-public class: " + e.getMessage());
        }
        try {
            Cache.get(null);
        } catch (NullPointerException e) {
            System.out.println("null class: NullPointerException");
        }
    }
}
