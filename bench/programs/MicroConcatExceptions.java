// String concatenation of mixed values, and exceptions thrown and caught a
// few frames up.
public class MicroConcatExceptions {
    static int depth(int k) {
        if (k == 0) throw new IllegalStateException("bottom");
        return depth(k - 1) + 1;
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 40000;
        long length = 0;
        for (int i = 0; i < n; i++) {
            String s = "item " + i + ": " + (i * 0.5) + " " + (i % 2 == 0) + '!';
            length += s.length();
        }
        int caught = 0;
        for (int i = 0; i < n / 4; i++) {
            try {
                depth(i & 7);
            } catch (IllegalStateException e) {
                caught++;
            }
        }
        System.out.println(length + " " + caught);
    }
}
