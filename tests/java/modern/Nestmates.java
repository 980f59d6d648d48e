// Nested and inner classes reaching each other's private members, and
// interfaces with private and static methods. Compiled by plain javac these
// are direct invokevirtual/invokeinterface calls of private methods.
public class Nestmates {
    private int secret = 7;
    private static String label = "outer";

    private int hidden() { return secret * 2; }
    private static String shout(String s) { return s.toUpperCase() + "!"; }

    class Inner {
        private int own = 3;
        private int peek() { return secret + own + hidden(); }
    }

    static class Nested {
        private String tag = "nested";
        private String describe(Nestmates outer) { return tag + " sees " + outer.secret + " " + label + " " + shout("hi"); }
    }

    // A private method called through a reference whose object is a subclass
    // that declares a method of the same name and type: the private one runs.
    static class Parent {
        private String which() { return "Parent.which"; }
        String callWhich() { return which(); }
        static String callOn(Parent p) { return p.which(); }
    }

    static class Child extends Parent {
        @SuppressWarnings("unused")
        public String which() { return "Child.which"; }
    }

    interface Shape {
        double area();
        private String format(double v) { return "area " + v; }
        default String describe() { return format(area()) + " " + kind(); }
        static Shape square(double side) { return () -> side * side; }
        private static String kindOf(Shape s) { return s instanceof Circle ? "circle" : "other"; }
        default String kind() { return kindOf(this); }
    }

    // A class whose own public method has the name and type of a private interface method.
    static class Circle implements Shape {
        public double area() { return 3.0; }
        public String format(double v) { return "Circle.format"; }
    }

    interface Counter {
        private int start() { return 10; }
        default int next() { return start() + 1; }
    }

    public static void main(String[] args) {
        Nestmates outer = new Nestmates();
        Inner inner = outer.new Inner();
        System.out.println("inner peek " + inner.peek() + " own " + inner.own);
        inner.own = 30;
        outer.secret = 1;
        System.out.println("after writes " + inner.peek());
        Nested nested = new Nested();
        System.out.println(nested.describe(outer) + " tag " + nested.tag);
        label = "changed";
        System.out.println(nested.describe(outer));

        Parent p = new Child();
        System.out.println(p.callWhich() + " / " + Parent.callOn(p) + " / " + ((Child) p).which());

        Shape c = new Circle();
        System.out.println(c.describe() + " / " + c.format(1) + "");
        System.out.println(Shape.square(1.5).describe());
        System.out.println("counter " + new Counter() { }.next());
    }
}
