// Method dispatch: overrides called through Object and superclass
// references, super calls, interface calls from one call site on receivers of
// different classes, static and private methods, and abstract classes.
public class Dispatch {
    interface Shape {
        double area();
        String name();
    }

    static abstract class Base implements Shape {
        public String name() { return "base"; }
        public String describe() { return name() + " with area " + area(); }
        public String toString() { return "Base(" + name() + ")"; }
    }

    static class Square extends Base {
        final double side;
        Square(double side) { this.side = side; }
        public double area() { return side * side; }
        public String name() { return "square"; }
        public String superName() { return super.name(); }
    }

    static class Circle extends Base {
        public double area() { return 3.0; }
    }

    static class Unrelated implements Shape {
        public double area() { return 1.5; }
        public String name() { return "unrelated"; }
    }

    interface Counter { int next(); }

    static class Up implements Counter {
        int n;
        public int next() { return ++n; }
    }

    static class Down implements Counter {
        int n = 100;
        public int next() { return --n; }
    }

    private int secret() { return 17; }
    static long twice(long x) { return 2 * x; }
    static double mix(int a, long b, double c, float d, Object e) { return a + b + c + d + (e == null ? 0 : 1); }

    public static void main(String[] args) {
        Object o = new Square(2);
        System.out.println("toString via Object: " + o.toString());
        for (int i = 0; i < 3; i++) System.out.println("repeat: " + o);
        Square sq = (Square) o;
        System.out.println("super: " + sq.superName() + ", describe: " + sq.describe());

        Shape[] shapes = {new Square(3), new Circle(), new Unrelated(), new Square(1)};
        for (Shape s : shapes) System.out.println(s.name() + " " + s.area());

        Counter[] counters = {new Up(), new Down(), new Up()};
        int total = 0;
        for (int round = 0; round < 3; round++)
            for (Counter c : counters) total += c.next();
        System.out.println("counters: " + total);

        System.out.println("private: " + new Dispatch().secret());
        System.out.println("static long: " + twice(21L));
        System.out.println("mixed arguments: " + mix(1, 2L, 3.5, 0.5f, "x"));
        Object plain = new Object();
        System.out.println("plain equals: " + plain.equals(plain) + " " + plain.equals(o));
        int[] array = new int[3];
        System.out.println("array hashCode is identity: " + (array.hashCode() == System.identityHashCode(array)));
        System.out.println("array equals: " + array.equals(array) + ", clone length: " + array.clone().length);
    }
}
