// Allocation-heavy work: strings, builders and a hash map of boxed keys.
import java.util.HashMap;

public class Strings {
    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 200000;
        HashMap<Integer, String> map = new HashMap<Integer, String>();
        long total = 0;
        for (int i = 0; i < n; i++) {
            String s = "item-" + i;
            map.put(i % 5000, s);
            total += s.length();
        }
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < 5000; i++) b.append(map.get(i)).append(',');
        System.out.println("total " + total + " joined " + b.length());
    }
}
