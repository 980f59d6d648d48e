import java.util.*;

public class Sequenced {
    static void expectNoElement(String what, Runnable r) {
        try {
            r.run();
            System.out.println(what + ": no exception");
        } catch (NoSuchElementException e) {
            System.out.println(what + ": NoSuchElementException");
        } catch (UnsupportedOperationException e) {
            System.out.println(what + ": UnsupportedOperationException");
        }
    }

    public static void main(String[] args) {
        List<Integer> list = new ArrayList<>(List.of(1, 2, 3));
        list.addFirst(0);
        list.addLast(4);
        System.out.println(list + " " + list.getFirst() + " " + list.getLast() + " " + list.reversed());
        List<Integer> rev = list.reversed();
        rev.set(0, 40);
        rev.add(0, 50);
        rev.remove(Integer.valueOf(0));
        rev.addFirst(60);
        System.out.println(list + " " + rev + " " + rev.indexOf(50) + " " + rev.subList(1, 3) + " " + rev.reversed());
        System.out.println(list.removeFirst() + " " + list.removeLast() + " " + list);
        expectNoElement("empty getFirst", () -> new ArrayList<String>().getFirst());
        expectNoElement("empty removeLast", () -> new LinkedList<String>().removeLast());
        expectNoElement("immutable addFirst", () -> List.of(1).addFirst(2));

        Deque<String> dq = new ArrayDeque<>(List.of("a", "b", "c"));
        Deque<String> rdq = dq.reversed();
        rdq.addFirst("d");
        rdq.offerLast("z");
        System.out.println(dq + " " + rdq + " " + rdq.peekFirst() + " " + rdq.pollLast() + " " + dq);

        LinkedList<String> ll = new LinkedList<>(List.of("x", "y"));
        List<String> rl = ll.reversed();
        rl.add("w");
        System.out.println(ll + " " + rl + " " + rl.get(0) + " " + ((Deque<String>) rl).peekLast());

        LinkedHashMap<String, Integer> m = new LinkedHashMap<>();
        m.put("one", 1);
        m.put("two", 2);
        m.putFirst("zero", 0);
        m.putLast("one", 11);
        System.out.println(m + " " + m.firstEntry() + " " + m.lastEntry() + " " + m.reversed());
        SequencedMap<String, Integer> rm = m.reversed();
        rm.putFirst("three", 3);
        System.out.println(m + " " + rm.sequencedKeySet() + " " + rm.sequencedValues() + " " + m.sequencedEntrySet().reversed());
        System.out.println(m.pollFirstEntry() + " " + rm.pollFirstEntry() + " " + m);
        for (Iterator<Map.Entry<String, Integer>> it = rm.entrySet().iterator(); it.hasNext(); ) {
            if (it.next().getValue() == 2) it.remove();
        }
        System.out.println(m + " " + m.sequencedKeySet().reversed());

        LinkedHashSet<String> hs = new LinkedHashSet<>(List.of("p", "q", "r"));
        hs.addFirst("o");
        hs.addFirst("r");
        hs.addLast("p");
        System.out.println(hs + " " + hs.reversed() + " " + hs.getFirst() + " " + hs.getLast() + " " + hs.removeLast() + " " + hs);

        TreeMap<Integer, String> tm = new TreeMap<>(Map.of(1, "a", 2, "b", 3, "c"));
        System.out.println(tm.reversed() + " " + tm.pollFirstEntry() + " " + tm.sequencedKeySet().reversed() + " " + tm.firstEntry());
        TreeSet<Integer> ts = new TreeSet<>(List.of(5, 1, 3));
        System.out.println(ts.reversed() + " " + ts.getFirst() + " " + ts.getLast() + " " + ts.removeFirst() + " " + ts);
        expectNoElement("sorted addFirst", () -> ts.addFirst(0));
        expectNoElement("sorted map putFirst", () -> tm.putFirst(0, "z"));

        StringBuilder sb = new StringBuilder();
        sb.repeat("ab", 3).repeat('x', 2).repeat(0x1F600, 1).repeat("", 5);
        System.out.println(sb + " " + sb.length());
        System.out.println(Arrays.toString("a,b,,c".splitWithDelimiters(",", 0)) + " "
            + Arrays.toString("a1b22c".splitWithDelimiters("\\d+", 2)) + " "
            + Arrays.toString("x--y--".splitWithDelimiters("-", 0)));
        System.out.println("hello".indexOf('l', 0, 3) + " " + "hello".indexOf('l', 0, 2) + " " + "hello".indexOf("lo", 1, 5)
            + " " + "hello".indexOf("lo", 1, 4));
        try {
            "abc".indexOf('a', 2, 1);
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("SIOOBE");
        }
        System.out.println(Math.clamp(15L, 0, 10) + " " + Math.clamp(-5L, 0L, 10L) + " " + Math.clamp(2.5, 0.0, 1.0)
            + " " + Math.clamp(-0.5f, 0f, 1f));
        try {
            Math.clamp(1, 5, 2);
        } catch (IllegalArgumentException e) {
            System.out.println("IAE " + e.getMessage());
        }
    }
}
