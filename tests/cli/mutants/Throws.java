public class Throws {
    static int depth(int n) {
        try {
            if (n == 0) throw new IllegalStateException("bottom");
            return depth(n - 1) + 1;
        } finally {
            if (n == 3) System.out.println("unwinding " + n);
        }
    }

    public static void main(String[] args) {
        try {
            depth(5);
        } catch (IllegalStateException e) {
            System.out.println("caught " + e.getMessage());
        }
        synchronized (Throws.class) {
            System.out.println("locked");
        }
    }
}
