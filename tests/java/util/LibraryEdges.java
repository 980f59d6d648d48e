import java.io.*;
import java.util.*;

/** Edge behaviour of File(""), readers and the descending views of sorted collections. */
public class LibraryEdges {
    interface Check {
        Object run() throws Exception;
    }

    static void show(String what, Check c) {
        try {
            System.out.println(what + " -> " + c.run());
        } catch (Exception e) {
            System.out.println(what + " -> " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        final File empty = new File("");
        show("empty exists", new Check() { public Object run() { return empty.exists(); } });
        show("empty isDirectory", new Check() { public Object run() { return empty.isDirectory(); } });
        show("empty isFile", new Check() { public Object run() { return empty.isFile(); } });
        show("empty list", new Check() { public Object run() { return empty.list(); } });
        show("empty path", new Check() { public Object run() { return "[" + empty.getPath() + "]"; } });
        show("empty absolute is cwd", new Check() { public Object run() {
            return empty.getAbsolutePath().equals(new File(".").getAbsoluteFile().getParent()); } });
        show("dot isDirectory", new Check() { public Object run() { return new File(".").isDirectory(); } });

        show("BufferedReader(null)", new Check() { public Object run() { return new BufferedReader(null); } });
        show("InputStreamReader(null)", new Check() { public Object run() {
            return new InputStreamReader((InputStream) null); } });
        show("BufferedReader skip(-1)", new Check() { public Object run() throws Exception {
            return new BufferedReader(new StringReader("abc")).skip(-1); } });
        show("BufferedReader skip(2) then read", new Check() { public Object run() throws Exception {
            BufferedReader r = new BufferedReader(new StringReader("abc"));
            return r.skip(2) + " " + (char) r.read(); } });
        show("closed BufferedReader skip", new Check() { public Object run() throws Exception {
            BufferedReader r = new BufferedReader(new StringReader("abc"));
            r.close();
            return r.skip(1); } });

        // Descending views are live: removing through them changes the set.
        TreeSet<Integer> set = new TreeSet<Integer>(Arrays.asList(5, 1, 4, 2, 3));
        Iterator<Integer> it = set.descendingIterator();
        StringBuilder order = new StringBuilder();
        while (it.hasNext()) {
            int v = it.next();
            order.append(v);
            if (v % 2 == 0) {
                it.remove();
            }
        }
        System.out.println("descending order " + order + " left " + set);
        NavigableSet<Integer> desc = set.descendingSet();
        desc.add(9);
        desc.remove(1);
        System.out.println("desc " + desc + " set " + set + " first " + desc.first() + " last " + desc.last());
        System.out.println("desc higher(5) " + desc.higher(5) + " lower(5) " + desc.lower(5)
                + " ceiling(4) " + desc.ceiling(4) + " floor(4) " + desc.floor(4));
        System.out.println("desc headSet(5) " + desc.headSet(5) + " tailSet(5) " + desc.tailSet(5)
                + " subSet(9,true,3,true) " + desc.subSet(9, true, 3, true));
        System.out.println("desc.descendingSet " + desc.descendingSet() + " pollFirst " + desc.pollFirst() + " set " + set);

        TreeMap<String, Integer> map = new TreeMap<String, Integer>();
        for (String s : "pear apple fig kiwi plum".split(" ")) {
            map.put(s, s.length());
        }
        NavigableMap<String, Integer> dm = map.descendingMap();
        for (Iterator<Map.Entry<String, Integer>> ei = dm.entrySet().iterator(); ei.hasNext();) {
            Map.Entry<String, Integer> e = ei.next();
            if (e.getKey().startsWith("p")) {
                ei.remove();
            } else {
                e.setValue(e.getValue() * 10);
            }
        }
        System.out.println("map " + map + " desc " + dm + " descKeys " + map.descendingKeySet());
        NavigableMap<String, Integer> range = map.subMap("b", true, "l", false).descendingMap();
        range.remove("fig");
        System.out.println("range " + range + " map " + map + " firstKey " + range.firstKey());
        show("range put out of bounds", new Check() { public Object run() {
            return map2().subMap("b", true, "l", false).descendingMap().put("z", 1); } });
        show("empty desc first", new Check() { public Object run() {
            return new TreeSet<Integer>().descendingSet().first(); } });
        show("iterator remove twice", new Check() { public Object run() {
            Iterator<Integer> i = new TreeSet<Integer>(Arrays.asList(1, 2)).descendingIterator();
            i.next();
            i.remove();
            i.remove();
            return "no error"; } });
    }

    static TreeMap<String, Integer> map2() {
        TreeMap<String, Integer> m = new TreeMap<String, Integer>();
        m.put("c", 3);
        return m;
    }
}
