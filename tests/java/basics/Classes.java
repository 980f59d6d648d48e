import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/** Inheritance, interfaces, abstract classes and every kind of nested class. */
public class Classes {
    interface Shape {
        double area();

        String name();
    }

    interface Named {
        String name();
    }

    abstract static class Base implements Shape, Named {
        private static int created;
        protected final String label;

        Base(String label) {
            this.label = label;
            created++;
        }

        public String name() {
            return getClass().getSimpleName() + "(" + label + ")";
        }

        public String toString() {
            return name() + " area=" + area();
        }

        static int created() {
            return created;
        }
    }

    static class Square extends Base {
        final double side;

        Square(double side) {
            super("side " + side);
            this.side = side;
        }

        public double area() {
            return side * side;
        }
    }

    static final class Cube extends Square {
        Cube(double side) {
            super(side);
        }

        public double area() {
            return 6 * super.area();
        }

        public String name() {
            return "Cube/" + super.name();
        }
    }

    /** An inner (non-static) class that reads its outer instance. */
    class Counter {
        int next() {
            return ++count;
        }
    }

    private int count = 100;

    static int staticInit;

    static {
        staticInit = 42;
    }

    int instanceInit;

    {
        instanceInit = 7;
    }

    static class Range implements Iterable<Integer> {
        final int from;
        final int to;

        Range(int from, int to) {
            this.from = from;
            this.to = to;
        }

        public Iterator<Integer> iterator() {
            return new Iterator<Integer>() {
                int next = from;

                public boolean hasNext() {
                    return next < to;
                }

                public Integer next() {
                    return next++;
                }
            };
        }
    }

    static String describe(Object o) {
        if (o instanceof Cube) {
            return "a cube";
        } else if (o instanceof Square) {
            return "a square";
        } else if (o instanceof Shape) {
            return "a shape";
        }
        return "something else";
    }

    static int sum(int... values) {
        int s = 0;
        for (int v : values) {
            s += v;
        }
        return s;
    }

    public static void main(String[] args) {
        List<Shape> shapes = new ArrayList<Shape>();
        shapes.add(new Square(2));
        shapes.add(new Cube(1.5));
        final double factor = 3;
        shapes.add(new Shape() {
            public double area() {
                return factor * 2;
            }

            public String name() {
                return "anonymous";
            }
        });
        class Circle implements Shape {
            final double r;

            Circle(double r) {
                this.r = r;
            }

            public double area() {
                return r * r * 3;
            }

            public String name() {
                return "local circle";
            }
        }
        shapes.add(new Circle(1));
        for (Shape s : shapes) {
            System.out.println(s.name() + " -> " + s.area() + " (" + describe(s) + ")");
        }
        System.out.println(shapes.get(1));
        System.out.println("created: " + Base.created());
        Classes outer = new Classes();
        Classes.Counter c = outer.new Counter();
        c.next();
        System.out.println("inner counter: " + c.next() + " " + outer.count);
        System.out.println("initialisers: " + staticInit + " " + outer.instanceInit);
        int total = 0;
        for (int i : new Range(1, 5)) {
            total += i;
        }
        System.out.println("iterable range: " + total);
        System.out.println("varargs: " + sum() + " " + sum(1) + " " + sum(1, 2, 3));
        Named n = (Named) shapes.get(0);
        System.out.println("interface cast: " + n.name());
        try {
            Object o = "text";
            Shape bad = (Shape) o;
            System.out.println(bad);
        } catch (ClassCastException e) {
            System.out.println("bad cast: " + e.getClass().getName());
        }
        Object[] objs = new String[] {"x"};
        try {
            objs[0] = Integer.valueOf(1);
        } catch (ArrayStoreException e) {
            System.out.println("array store: " + e.getClass().getName());
        }
        System.out.println("class names: " + Cube.class.getName() + " " + Cube.class.getSimpleName() + " "
                + Cube.class.getSuperclass().getName() + " " + int[].class.getName() + " " + String[][].class.getName()
                + " " + new Shape[0].getClass().getSimpleName());
        System.out.println("isInstance: " + Shape.class.isInstance(shapes.get(0)) + " "
                + Shape.class.isAssignableFrom(Cube.class) + " " + Cube.class.isAssignableFrom(Square.class) + " "
                + Shape.class.isInterface());
        int[][] grid = new int[3][4];
        grid[2][3] = 5;
        int[] copy = grid[2].clone();
        copy[0] = 9;
        System.out.println("arrays: " + grid.length + " " + grid[0].length + " " + grid[2][3] + " " + copy[0] + " "
                + grid[2][0]);
    }
}
