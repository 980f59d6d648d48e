// String.intern of many distinct texts, then lookups of each again.
public class Intern {
    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 50000;
        String[] kept = new String[n];
        for (int i = 0; i < n; i++) kept[i] = Integer.toString(i * 7919).intern();
        int same = 0;
        for (int i = 0; i < n; i++) if (Integer.toString(i * 7919).intern() == kept[i]) same++;
        System.out.println(same);
    }
}
