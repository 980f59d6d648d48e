import java.util.*;

/**
 * Random puts, removes and lookups on TreeMap, HashMap, LinkedHashMap and
 * Hashtable, checked step by step against a plain array of the keys 0..499.
 */
public class MapStress {
    public static void main(String[] args) {
        Random r = new Random(1);
        List<Map<Integer, Integer>> maps = new ArrayList<Map<Integer, Integer>>();
        maps.add(new TreeMap<Integer, Integer>());
        maps.add(new HashMap<Integer, Integer>());
        maps.add(new LinkedHashMap<Integer, Integer>());
        maps.add(new Hashtable<Integer, Integer>());
        Integer[] reference = new Integer[500];
        int errors = 0;
        for (int step = 0; step < 4000; step++) {
            int key = r.nextInt(500);
            int op = r.nextInt(3);
            for (Map<Integer, Integer> m : maps) {
                Integer expected = reference[key];
                Integer got;
                if (op == 0) {
                    got = m.put(key, step);
                } else if (op == 1) {
                    got = m.remove(key);
                } else {
                    got = m.get(key);
                }
                if (!Objects.equals(expected, got)) {
                    errors++;
                }
            }
            if (op == 0) {
                reference[key] = step;
            } else if (op == 1) {
                reference[key] = null;
            }
        }
        int size = 0;
        long checksum = 0;
        for (int k = 0; k < reference.length; k++) {
            if (reference[k] != null) {
                size++;
                checksum += k * 31L + reference[k];
            }
        }
        for (Map<Integer, Integer> m : maps) {
            long sum = 0;
            int count = 0;
            Integer previous = null;
            boolean ordered = true;
            for (Map.Entry<Integer, Integer> e : m.entrySet()) {
                sum += e.getKey() * 31L + e.getValue();
                count++;
                if (previous != null && previous >= e.getKey()) {
                    ordered = false;
                }
                previous = e.getKey();
            }
            System.out.println(m.getClass().getSimpleName() + ": size " + m.size() + " iterated " + count
                    + " checksum ok " + (sum == checksum) + " ascending " + ordered);
        }
        System.out.println("reference size " + size + ", mismatches " + errors);
        TreeMap<Integer, Integer> tree = (TreeMap<Integer, Integer>) maps.get(0);
        Iterator<Integer> it = tree.keySet().iterator();
        int removed = 0;
        while (it.hasNext()) {
            if (it.next() % 2 == 0) {
                it.remove();
                removed++;
            }
        }
        boolean allOdd = true;
        for (int k : tree.keySet()) {
            allOdd &= k % 2 == 1;
        }
        System.out.println("iterator removal: " + removed + " removed, all odd " + allOdd + ", size " + tree.size()
                + ", first " + tree.firstKey() + ", last " + tree.lastKey());
        HashMap<Object, Integer> collisions = new HashMap<Object, Integer>();
        String[] sameHash = {"Aa", "BB", "AaAa", "BBBB", "AaBB", "BBAa"};
        for (int i = 0; i < sameHash.length; i++) {
            collisions.put(sameHash[i], i);
        }
        collisions.remove("BB");
        System.out.println("colliding keys: " + collisions + " " + collisions.get("AaBB") + " " + collisions.get("BB"));
    }
}
