// Allocation of small objects and short arrays that die young, with a few
// survivors kept in a ring.
public class MicroAllocation {
    static final class Point {
        final int x, y;
        Point(int x, int y) { this.x = x; this.y = y; }
    }

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 750000;
        Object[] ring = new Object[256];
        long sum = 0;
        for (int i = 0; i < n; i++) {
            Point p = new Point(i, -i);
            int[] pair = new int[2];
            pair[0] = p.x;
            pair[1] = p.y;
            sum += pair[0] + pair[1] + 1;
            if ((i & 63) == 0) ring[(i >> 6) & 255] = p;
        }
        System.out.println(sum + " " + ((Point) ring[5]).x);
    }
}
