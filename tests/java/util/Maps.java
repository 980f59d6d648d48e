import java.util.*;

/** HashMap, LinkedHashMap, TreeMap and Hashtable: operations, views and iteration order. */
public class Maps {
    static void fill(Map<String, Integer> m) {
        String[] words = {"banana", "apple", "cherry", "date", "elderberry", "fig", "grape", "apple", "kiwi", "lemon",
            "mango", "nectarine", "orange", "papaya", "quince", "raspberry", "strawberry", "tangerine", "fig"};
        for (String w : words) {
            Integer old = m.get(w);
            m.put(w, old == null ? 1 : old + 1);
        }
    }

    static void exercise(String name, Map<String, Integer> m) {
        fill(m);
        System.out.println(name + " " + m);
        System.out.println("  size " + m.size() + " get(apple) " + m.get("apple") + " get(none) " + m.get("none")
                + " containsKey(fig) " + m.containsKey("fig") + " containsValue(2) " + m.containsValue(2));
        System.out.println("  remove(date) " + m.remove("date") + " remove(none) " + m.remove("none"));
        System.out.println("  keys " + m.keySet());
        System.out.println("  values " + m.values());
        int total = 0;
        for (Map.Entry<String, Integer> e : m.entrySet()) {
            total += e.getKey().length() * e.getValue();
            if (e.getKey().startsWith("p")) {
                e.setValue(100);
            }
        }
        System.out.println("  weighted " + total + " after setValue " + m.get("papaya"));
        Iterator<String> it = m.keySet().iterator();
        while (it.hasNext()) {
            if (it.next().length() > 6) {
                it.remove();
            }
        }
        System.out.println("  short keys " + m);
        System.out.println("  getOrDefault " + m.getOrDefault("zzz", -1) + " putIfAbsent " + m.putIfAbsent("fig", 9)
                + " " + m.putIfAbsent("zz", 9) + " -> " + m.get("zz"));
        Map<String, Integer> copy = new HashMap<String, Integer>(m);
        System.out.println("  equals HashMap copy " + m.equals(copy) + " " + (m.hashCode() == copy.hashCode()));
    }

    public static void main(String[] args) {
        exercise("HashMap", new HashMap<String, Integer>());
        exercise("LinkedHashMap", new LinkedHashMap<String, Integer>());
        exercise("TreeMap", new TreeMap<String, Integer>());
        exercise("Hashtable", new Hashtable<String, Integer>());

        HashMap<Integer, String> ints = new HashMap<Integer, String>();
        for (int i = 0; i < 40; i += 3) {
            ints.put(i * 37 - 200, "v" + i);
        }
        ints.put(null, "null key");
        System.out.println("HashMap ints " + ints);
        HashMap<Object, Object> mixed = new HashMap<Object, Object>();
        mixed.put(1L, "long");
        mixed.put(1, "int");
        mixed.put('a', "char");
        mixed.put(1.5, "double");
        mixed.put(true, "bool");
        System.out.println("mixed " + mixed);

        TreeMap<Integer, String> tree = new TreeMap<Integer, String>();
        for (int i = 0; i < 20; i++) {
            tree.put((i * 13) % 20, "n" + i);
        }
        System.out.println("tree " + tree.firstKey() + ".." + tree.lastKey() + " floor(7.5)=" + tree.floorKey(7)
                + " ceiling(21)=" + tree.ceilingKey(21) + " higher(7)=" + tree.higherKey(7) + " lower(0)="
                + tree.lowerKey(0));
        System.out.println("headMap(5) " + tree.headMap(5));
        System.out.println("tailMap(15) " + tree.tailMap(15));
        System.out.println("subMap(8,12) " + tree.subMap(8, 12));
        SortedMap<Integer, String> view = tree.headMap(3);
        tree.remove(1);
        tree.put(-1, "neg");
        System.out.println("view follows changes " + view);
        System.out.println("descending " + tree.descendingMap().keySet());
        System.out.println("pollFirst " + tree.pollFirstEntry() + " pollLast " + tree.pollLastEntry() + " size "
                + tree.size());
        for (int i = 0; i < 20; i += 2) {
            tree.remove(i);
        }
        System.out.println("after removals " + tree);
        TreeMap<String, Integer> byLength = new TreeMap<String, Integer>(new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() != b.length() ? a.length() - b.length() : a.compareTo(b);
            }
        });
        fill(byLength);
        System.out.println("comparator order " + byLength.keySet());

        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) {
            protected boolean removeEldestEntry(Map.Entry<String, Integer> eldest) {
                return size() > 3;
            }
        };
        lru.put("a", 1);
        lru.put("b", 2);
        lru.put("c", 3);
        lru.get("a");
        lru.put("d", 4);
        System.out.println("LRU " + lru);

        Hashtable<String, Integer> table = new Hashtable<String, Integer>();
        fill(table);
        Enumeration<String> keys = table.keys();
        StringBuilder sb = new StringBuilder();
        while (keys.hasMoreElements()) {
            sb.append(keys.nextElement().charAt(0));
        }
        System.out.println("Hashtable keys order " + sb);
        try {
            table.put("x", null);
        } catch (NullPointerException e) {
            System.out.println("Hashtable null value refused");
        }
        Map<String, Integer> big = new HashMap<String, Integer>();
        for (int i = 0; i < 5000; i++) {
            big.put("k" + i, i);
        }
        long sum = 0;
        for (int v : big.values()) {
            sum += v;
        }
        System.out.println("big map " + big.size() + " " + sum + " " + big.get("k4321"));
    }
}
