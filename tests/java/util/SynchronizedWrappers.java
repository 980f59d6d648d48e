import java.util.*;

// The synchronized wrappers serialise every operation on their mutex: threads
// that hammer one shared list, map and set through the wrappers lose no
// update, while a reader that holds the wrapper's lock iterates without a
// ConcurrentModificationException. Views (keySet, subList, headMap) share the
// wrapper's mutex.
public class SynchronizedWrappers {
    static final int THREADS = 4;
    static final int ROUNDS = 4000;

    public static void main(String[] args) throws Exception {
        final List<Integer> list = Collections.synchronizedList(new ArrayList<Integer>());
        final Map<String, Integer> counts = Collections.synchronizedMap(new HashMap<String, Integer>());
        final Set<Integer> set = Collections.synchronizedSet(new HashSet<Integer>());
        final NavigableMap<Integer, Integer> tree = Collections.synchronizedNavigableMap(new TreeMap<Integer, Integer>());
        final int[] iterationFailures = new int[1];

        Thread[] workers = new Thread[THREADS];
        for (int t = 0; t < THREADS; t++) {
            final int id = t;
            workers[t] = new Thread() {
                public void run() {
                    for (int i = 0; i < ROUNDS; i++) {
                        list.add(i);
                        counts.merge("k" + (i % 7), 1, Integer::sum);
                        set.add(id * ROUNDS + i);
                        tree.put(id * ROUNDS + i, i);
                        if (i % 3 == 0) tree.remove(id * ROUNDS + i);
                    }
                }
            };
        }
        Thread reader = new Thread() {
            public void run() {
                for (int round = 0; round < 20; round++) {
                    try {
                        synchronized (list) {
                            long sum = 0;
                            for (Integer v : list) sum += v;
                        }
                        synchronized (counts) {
                            for (Map.Entry<String, Integer> e : counts.entrySet()) e.getValue();
                        }
                    } catch (ConcurrentModificationException e) {
                        iterationFailures[0]++;
                    }
                    Thread.yield();
                }
            }
        };
        for (Thread w : workers) w.start();
        reader.start();
        for (Thread w : workers) w.join();
        reader.join();

        System.out.println("list size " + list.size());
        long sum = 0;
        for (int v : list) sum += v;
        System.out.println("list sum " + sum);
        int total = 0;
        for (int k = 0; k < 7; k++) total += counts.get("k" + k);
        System.out.println("map total " + total + " keys " + counts.size());
        System.out.println("set size " + set.size());
        System.out.println("tree size " + tree.size() + " first " + tree.firstKey() + " last " + tree.lastKey());
        System.out.println("iteration failures " + iterationFailures[0]);

        // The wrapper is not the collection it wraps, and its views and
        // sub-structures are wrapped too.
        List<String> names = Collections.synchronizedList(new LinkedList<String>(Arrays.asList("c", "a", "b")));
        System.out.println("random access " + (list instanceof RandomAccess) + " " + (names instanceof RandomAccess));
        Collections.sort(names);
        System.out.println(names + " " + names.subList(1, 3) + " " + names.equals(Arrays.asList("a", "b", "c")));
        SortedSet<String> sorted = Collections.synchronizedSortedSet(new TreeSet<String>(names));
        System.out.println(sorted.first() + " " + sorted.last() + " " + sorted.headSet("c") + " " + sorted.tailSet("b"));
        NavigableMap<Integer, Integer> head = tree.headMap(10, true);
        System.out.println("head " + head + " floor " + tree.floorKey(3) + " descending first "
                + tree.descendingMap().firstKey());
        SortedMap<String, Integer> sm = Collections.synchronizedSortedMap(new TreeMap<String, Integer>(counts));
        System.out.println(sm.firstKey() + " " + sm.lastKey() + " " + sm.subMap("k2", "k4").keySet());
        Collection<Integer> coll = Collections.synchronizedCollection(new ArrayDeque<Integer>());
        coll.add(1);
        coll.add(2);
        coll.removeIf(x -> x == 1);
        System.out.println("collection " + coll);
        try {
            Collections.synchronizedList(null);
            System.out.println("null accepted");
        } catch (NullPointerException e) {
            System.out.println("null list: NullPointerException");
        }
    }
}
