// Records (toString, equals and hashCode made through ObjectMethods) and the
// other newer syntax: switch expressions, instanceof patterns, text blocks
// and var.
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.TreeMap;

public class Records {
    record Point(int x, int y) {
        Point {
            if (x < 0) throw new IllegalArgumentException("negative x " + x);
        }
        static Point origin() { return new Point(0, 0); }
        Point plus(Point o) { return new Point(x + o.x, y + o.y); }
    }

    record Everything(boolean z, byte b, short s, char c, int i, long l, float f, double d, String text, Object any) { }

    record Empty() { }

    record Pair<A, B>(A first, B second) { }

    record Named(String name) implements Comparable<Named> {
        public int compareTo(Named o) { return name.compareTo(o.name); }
        // An explicit accessor and toString replace the generated ones.
        public String name() { return "<" + name + ">"; }
    }

    record Custom(int v) {
        @Override public String toString() { return "Custom#" + v; }
    }

    enum Color { RED, GREEN, BLUE }

    sealed interface Shape permits Circle, Square { }
    record Circle(double r) implements Shape { }
    record Square(double side) implements Shape { }

    static String describe(Object o) {
        if (o instanceof Point p && p.x() == p.y()) return "diagonal point " + p.x();
        if (o instanceof Point p) return "point " + p;
        if (o instanceof String s && !s.isEmpty()) return "string of " + s.length();
        if (!(o instanceof Integer i)) return "something else";
        return "integer " + (i + 1);
    }

    static double area(Shape shape) {
        if (shape instanceof Circle c) return 3 * c.r() * c.r();
        if (shape instanceof Square s) return s.side() * s.side();
        return -1;
    }

    static String size(int n) {
        return switch (n) {
            case 0 -> "none";
            case 1, 2, 3 -> "few";
            default -> {
                String many = n > 100 ? "lots" : "many";
                yield many + "(" + n + ")";
            }
        };
    }

    static int letters(String word) {
        return switch (word) {
            case "one", "two" -> 3;
            case "three" -> 5;
            default -> word.length();
        };
    }

    static String mood(Color c) {
        return switch (c) {
            case RED -> "angry";
            case GREEN -> "calm";
            case BLUE -> "sad";
        };
    }

    public static void main(String[] args) {
        Point p = new Point(3, 4), q = new Point(3, 4), r = new Point(4, 3);
        System.out.println(p + " " + p.equals(q) + " " + p.equals(r) + " " + p.equals(null) + " " + p.equals("x"));
        System.out.println(p.hashCode() + " " + q.hashCode() + " " + r.hashCode() + " " + Point.origin().plus(p));
        try {
            new Point(-1, 0);
        } catch (IllegalArgumentException e) {
            System.out.println("compact constructor: " + e.getMessage());
        }

        Everything e1 = new Everything(true, (byte) -1, (short) 2, 'c', -4, 1L << 40, 0.5f, -2.25, "t", null);
        Everything e2 = new Everything(true, (byte) -1, (short) 2, 'c', -4, 1L << 40, 0.5f, -2.25, "t", null);
        System.out.println(e1);
        System.out.println(e1.equals(e2) + " " + (e1.hashCode() == e2.hashCode()) + " " + e1.hashCode());
        Everything nan1 = new Everything(false, (byte) 0, (short) 0, 'x', 0, 0, Float.NaN, Double.NaN, null, 7);
        Everything nan2 = new Everything(false, (byte) 0, (short) 0, 'x', 0, 0, Float.NaN, Double.NaN, null, 7);
        System.out.println("NaN components equal: " + nan1.equals(nan2) + " hash " + nan1.hashCode());
        Everything zero = new Everything(false, (byte) 0, (short) 0, 'x', 0, 0, 0.0f, 0.0, null, 7);
        Everything negZero = new Everything(false, (byte) 0, (short) 0, 'x', 0, 0, -0.0f, 0.0, null, 7);
        System.out.println("0.0 and -0.0 equal: " + zero.equals(negZero));

        System.out.println(new Empty() + " " + new Empty().equals(new Empty()) + " " + new Empty().hashCode());
        Pair<String, Integer> pair = new Pair<>("k", 9);
        System.out.println(pair + " " + pair.first() + pair.second() + " " + pair.hashCode());
        System.out.println(new Pair<>(null, null) + " " + new Pair<>(null, null).hashCode());
        Named a = new Named("a"), b = new Named("b");
        System.out.println(a + " " + a.name() + " " + a.compareTo(b) + " " + new Custom(5));

        System.out.println(describe(new Point(2, 2)) + "; " + describe(p) + "; " + describe("abc") + "; " + describe(41) + "; " + describe(2.0));
        System.out.println(area(new Circle(2)) + " " + area(new Square(1.5)));
        System.out.println(size(0) + " " + size(2) + " " + size(50) + " " + size(500));
        System.out.println(letters("two") + " " + letters("three") + " " + letters("seventeen"));
        for (Color c : Color.values()) System.out.print(mood(c) + " ");
        System.out.println();

        String block = """
            Dear "reader",
              indented line\tand tab
            last line \
            joined
            """;
        System.out.print(block);

        var ordered = new TreeMap<String, Integer>();
        ordered.put("pear", 3);
        ordered.put("apple", 1);
        ordered.put("fig", 2);
        for (var entry : ordered.entrySet()) System.out.print(entry.getKey() + "=" + entry.getValue() + " ");
        System.out.println();
        Map<Point, String> byPoint = new LinkedHashMap<>();
        byPoint.put(p, "p");
        byPoint.put(q, "q replaces p");
        byPoint.put(r, "r");
        for (var entry : byPoint.entrySet()) System.out.print(entry + " ");
        System.out.println();
        var total = 0L;
        for (var v : new int[] {1, 2, 3}) total += v;
        System.out.println("var total " + total);
    }
}
