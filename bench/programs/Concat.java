// String concatenation: compiled with --release 8 it is a StringBuilder chain
// per expression, compiled by plain javac one invokedynamic call site. The
// first loop has only operands the VM formats itself (strings, ints, longs,
// chars); the second also has an object and a double.
public class Concat {
    static final class Tag {
        final int id;
        Tag(int id) { this.id = id; }
        @Override public String toString() { return "tag"; }
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 100000;
        String name = "row";
        long checksum = 0;
        for (int i = 0; i < n; i++) {
            String s = name + i + ':' + (i * 7L) + " of " + n;
            checksum += s.length();
        }
        Tag tag = new Tag(1);
        for (int i = 0; i < n / 2; i++) {
            String s = "item " + tag + " at " + i + " weight " + (i * 0.5) + '!';
            checksum += s.length();
        }
        System.out.println("checksum " + checksum);
    }
}
