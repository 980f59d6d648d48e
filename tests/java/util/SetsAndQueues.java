import java.util.*;

/** HashSet, LinkedHashSet, TreeSet, ArrayDeque and PriorityQueue. */
public class SetsAndQueues {
    public static void main(String[] args) {
        String text = "the quick brown fox jumps over the lazy dog and the quick cat";
        List<String> words = Arrays.asList(text.split(" "));
        Set<String> hash = new HashSet<String>(words);
        Set<String> linked = new LinkedHashSet<String>(words);
        TreeSet<String> tree = new TreeSet<String>(words);
        System.out.println("HashSet " + hash + " " + hash.size());
        System.out.println("LinkedHashSet " + linked);
        System.out.println("TreeSet " + tree);
        System.out.println("add existing " + hash.add("fox") + " add new " + hash.add("owl") + " remove "
                + hash.remove("the") + " contains " + hash.contains("dog"));
        Set<String> union = new TreeSet<String>(tree);
        union.addAll(Arrays.asList("zebra", "ant"));
        Set<String> inter = new TreeSet<String>(tree);
        inter.retainAll(Arrays.asList("fox", "cat", "emu"));
        Set<String> diff = new TreeSet<String>(tree);
        diff.removeAll(Arrays.asList("the", "quick", "and"));
        System.out.println("union " + union + "\ninter " + inter + "\ndiff " + diff);
        System.out.println("first " + tree.first() + " last " + tree.last() + " floor(e) " + tree.floor("e")
                + " ceiling(e) " + tree.ceiling("e") + " higher(lazy) " + tree.higher("lazy") + " lower(and) "
                + tree.lower("and"));
        System.out.println("headSet(fox) " + tree.headSet("fox") + " tailSet(over) " + tree.tailSet("over")
                + " subSet(c,l) " + tree.subSet("c", "l"));
        System.out.println("descending " + tree.descendingSet());
        System.out.println("pollFirst " + tree.pollFirst() + " pollLast " + tree.pollLast() + " " + tree);
        System.out.println("set equality " + new HashSet<String>(linked).equals(new TreeSet<String>(linked)));

        TreeSet<Integer> numbers = new TreeSet<Integer>(Collections.<Integer>reverseOrder());
        for (int i = 0; i < 10; i++) {
            numbers.add((i * 7) % 10);
        }
        System.out.println("reverse TreeSet " + numbers);

        ArrayDeque<Integer> deque = new ArrayDeque<Integer>();
        for (int i = 0; i < 20; i++) {
            if (i % 2 == 0) {
                deque.addFirst(i);
            } else {
                deque.addLast(i);
            }
        }
        System.out.println("ArrayDeque " + deque + " first " + deque.peekFirst() + " last " + deque.peekLast());
        System.out.println("pollFirst " + deque.pollFirst() + " pollLast " + deque.pollLast() + " pop " + deque.pop()
                + " size " + deque.size() + " contains(7) " + deque.contains(7));
        deque.removeFirstOccurrence(7);
        Iterator<Integer> it = deque.iterator();
        while (it.hasNext()) {
            if (it.next() % 3 == 0) {
                it.remove();
            }
        }
        System.out.println("after removals " + deque);
        try {
            deque.addLast(null);
        } catch (NullPointerException e) {
            System.out.println("ArrayDeque refuses null");
        }
        Deque<String> stack = new ArrayDeque<String>();
        stack.push("a");
        stack.push("b");
        stack.push("c");
        System.out.println("stack " + stack + " pop " + stack.pop());

        PriorityQueue<Integer> pq = new PriorityQueue<Integer>();
        int[] values = {5, 1, 8, 3, 9, 2, 7, 4, 6, 0};
        for (int v : values) {
            pq.offer(v);
        }
        System.out.println("PriorityQueue array order " + pq + " peek " + pq.peek());
        pq.remove(3);
        StringBuilder sb = new StringBuilder();
        while (!pq.isEmpty()) {
            sb.append(pq.poll()).append(' ');
        }
        System.out.println("polled " + sb);
        PriorityQueue<String> byLength = new PriorityQueue<String>(11, new Comparator<String>() {
            public int compare(String a, String b) {
                return b.length() - a.length();
            }
        });
        byLength.addAll(words);
        System.out.println("longest first: " + byLength.poll() + " " + byLength.poll() + " " + byLength.poll());
        PriorityQueue<Integer> heapified = new PriorityQueue<Integer>(Arrays.asList(9, 8, 7, 6, 5, 4, 3, 2, 1));
        System.out.println("heapified " + heapified);
        Queue<String> fifo = new LinkedList<String>();
        fifo.offer("one");
        fifo.offer("two");
        System.out.println("queue " + fifo.poll() + " " + fifo.peek() + " " + fifo.size());
    }
}
