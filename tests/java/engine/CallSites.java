// One call instruction meets receivers of several classes, a null receiver
// after many good calls, natives that return one or two slots or throw, and
// synchronized methods entered over and over: every call still reaches the
// method the receiver's class selects.
public class CallSites {
    static class Shape {
        int sides() { return 0; }
        private int secret() { return 42; }
        int peek(Shape other) { return other.secret(); }
    }
    static class Triangle extends Shape { int sides() { return 3; } }
    static class Square extends Shape { int sides() { return 4; } }
    static class Tile extends Square { }   // inherits Square's sides()

    interface Named {
        String name();
        default String greeting() { return "hello " + name(); }
    }
    static class Cat implements Named { public String name() { return "cat"; } }
    static class Dog implements Named {
        public String name() { return "dog"; }
        public String greeting() { return "woof"; }
    }

    static int counter;
    static synchronized void bump() { counter++; }
    synchronized int nested(int depth) { return depth == 0 ? 0 : 1 + nested(depth - 1); }

    static int sidesOf(Shape s) { return s.sides(); }          // one invokevirtual site
    static String greet(Named n) { return n.greeting(); }       // one invokeinterface site

    public static void main(String[] args) {
        Shape[] shapes = {new Shape(), new Triangle(), new Square(), new Tile()};
        int total = 0;
        for (int i = 0; i < 1000; i++) total += sidesOf(shapes[i % shapes.length]);
        System.out.println("virtual total " + total);
        try {
            sidesOf(null);
            System.out.println("no exception");
        } catch (NullPointerException e) {
            System.out.println("virtual on null: NullPointerException");
        }
        System.out.println("after null " + sidesOf(shapes[3]));

        Named lambda = () -> "lambda";
        Named[] named = {new Cat(), new Dog(), lambda};
        StringBuilder seen = new StringBuilder();
        for (int i = 0; i < 9; i++) seen.append(greet(named[i % 3])).append(i % 3 == 2 ? "\n" : ", ");
        System.out.print(seen);
        try {
            greet(null);
        } catch (NullPointerException e) {
            System.out.println("interface on null: NullPointerException");
        }

        // A private method called on another instance, then on null.
        Shape probe = new Shape();
        int peeked = 0;
        for (int i = 0; i < 100; i++) peeked += probe.peek(shapes[i % 4]);
        System.out.println("private calls " + peeked);
        try {
            probe.peek(null);
        } catch (NullPointerException e) {
            System.out.println("private on null: NullPointerException");
        }

        // Natives: two-slot and one-slot results, and one that throws.
        double root = 0;
        long bits = 0;
        for (int i = 1; i <= 1000; i++) {
            root += Math.sqrt(i);
            bits ^= Double.doubleToRawLongBits(i * 0.5);
        }
        System.out.println("roots " + root + " bits " + bits);
        int[] from = new int[4];
        int[] to = new int[2];
        for (int i = 0; i < 3; i++) {
            try {
                System.arraycopy(from, 0, to, 0, 1 + i);
                System.out.println("copied " + (1 + i));
            } catch (ArrayIndexOutOfBoundsException e) {
                System.out.println("copy of " + (1 + i) + " refused");
            }
        }

        for (int i = 0; i < 10000; i++) bump();
        System.out.println("counter " + counter + " nested " + new CallSites().nested(50));
        Object lock = new Object();
        int inside = 0;
        for (int i = 0; i < 1000; i++) {
            synchronized (lock) {
                synchronized (lock) { inside++; }
            }
        }
        System.out.println("inside " + inside);
    }
}
