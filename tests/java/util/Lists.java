import java.util.*;

/** ArrayList, LinkedList, Vector, Stack and their iterators. */
public class Lists {
    static void exercise(String name, List<String> list) {
        list.add("b");
        list.add("d");
        list.add(0, "a");
        list.add(2, "c");
        list.addAll(Arrays.asList("e", "f", "c"));
        System.out.println(name + " " + list + " size " + list.size());
        System.out.println("  get/indexOf: " + list.get(3) + " " + list.indexOf("c") + " " + list.lastIndexOf("c") + " "
                + list.indexOf("zz") + " " + list.contains("e"));
        System.out.println("  set: " + list.set(1, "B") + " -> " + list);
        System.out.println("  remove index: " + list.remove(0) + ", remove object: " + list.remove("c") + " -> " + list);
        System.out.println("  subList: " + list.subList(1, 4));
        list.subList(0, 2).clear();
        System.out.println("  after subList clear: " + list);
        ListIterator<String> it = list.listIterator();
        while (it.hasNext()) {
            String s = it.next();
            if (s.equals("e")) {
                it.set("E");
            } else if (s.equals("f")) {
                it.remove();
            } else {
                it.add(s + "+");
            }
        }
        System.out.println("  after listIterator: " + list);
        Iterator<String> back = list.iterator();
        back.next();
        back.remove();
        System.out.println("  iterator remove: " + list);
        try {
            for (String s : list) {
                list.add("boom");
            }
        } catch (ConcurrentModificationException e) {
            System.out.println("  concurrent modification detected");
        }
        try {
            list.get(99);
        } catch (IndexOutOfBoundsException e) {
            System.out.println("  get(99): " + e.getClass().getSimpleName());
        }
        List<String> other = new ArrayList<String>(list);
        System.out.println("  equals copy: " + list.equals(other) + " hash equal: " + (list.hashCode() == other.hashCode()));
        list.clear();
        System.out.println("  cleared: " + list + " " + list.isEmpty());
    }

    public static void main(String[] args) {
        exercise("ArrayList", new ArrayList<String>());
        exercise("LinkedList", new LinkedList<String>());
        exercise("Vector", new Vector<String>());

        LinkedList<Integer> deque = new LinkedList<Integer>();
        deque.addFirst(2);
        deque.addFirst(1);
        deque.addLast(3);
        deque.push(0);
        System.out.println("LinkedList as deque: " + deque + " first " + deque.getFirst() + " last " + deque.getLast()
                + " pop " + deque.pop() + " pollLast " + deque.pollLast() + " peek " + deque.peek() + " -> " + deque);
        Iterator<Integer> desc = deque.descendingIterator();
        StringBuilder sb = new StringBuilder();
        while (desc.hasNext()) {
            sb.append(desc.next());
        }
        System.out.println("descending: " + sb);

        Vector<String> v = new Vector<String>();
        v.addElement("x");
        v.addElement("y");
        v.insertElementAt("w", 0);
        Enumeration<String> e = v.elements();
        sb.setLength(0);
        while (e.hasMoreElements()) {
            sb.append(e.nextElement());
        }
        System.out.println("Vector: " + v + " " + sb + " " + v.firstElement() + v.lastElement() + " " + v.elementAt(1));

        Stack<Integer> stack = new Stack<Integer>();
        for (int i = 0; i < 5; i++) {
            stack.push(i * i);
        }
        System.out.println("Stack: " + stack + " peek " + stack.peek() + " pop " + stack.pop() + " search(4) "
                + stack.search(4) + " empty " + stack.empty());
        try {
            new Stack<String>().pop();
        } catch (EmptyStackException ex) {
            System.out.println("empty pop: " + ex.getClass().getSimpleName());
        }

        ArrayList<Integer> numbers = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            numbers.add((i * 7) % 20);
        }
        numbers.removeAll(Arrays.asList(0, 1, 2));
        numbers.retainAll(Arrays.asList(3, 4, 5, 6, 7, 8, 9, 10, 11));
        System.out.println("removeAll/retainAll: " + numbers);
        Integer[] asArray = numbers.toArray(new Integer[numbers.size()]);
        Object[] plain = numbers.toArray();
        System.out.println("toArray: " + asArray.length + " " + plain.length + " " + Arrays.toString(asArray));
        numbers.remove(Integer.valueOf(9));
        numbers.remove(0);
        System.out.println("remove(Integer) vs remove(int): " + numbers);
        List<Integer> fixed = Arrays.asList(5, 3, 1);
        fixed.set(0, 6);
        try {
            fixed.add(7);
        } catch (UnsupportedOperationException ex) {
            System.out.println("asList is fixed-size: " + fixed);
        }
        List<String> big = new ArrayList<String>();
        for (int i = 0; i < 10000; i++) {
            big.add("item" + i);
        }
        System.out.println("big: " + big.size() + " " + big.get(9999) + " " + big.indexOf("item5000"));
    }
}
