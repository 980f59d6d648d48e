// Lambdas and method references called many times from one call site: the
// captured values (longs and doubles among them) reach the implementation
// in order, a bound receiver selects its own override, an unbound one is
// selected per call, casts of erased parameters still fail on a wrong
// argument, and exceptions show the frames of the implementation and its
// caller, no frame of the lambda's own class.
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.function.BiFunction;
import java.util.function.DoubleUnaryOperator;
import java.util.function.Function;
import java.util.function.IntBinaryOperator;
import java.util.function.IntSupplier;
import java.util.function.LongSupplier;
import java.util.function.Supplier;
import java.util.function.ToIntFunction;

public class LambdaCalls {
    static class Shape {
        int sides() { return 0; }
        String describe(String prefix) { return prefix + sides(); }
    }
    static class Triangle extends Shape { int sides() { return 3; } }
    static class Square extends Shape { int sides() { return 4; } }

    interface Greeter {
        String name();
        default String greet(String other) { return name() + " greets " + other; }
    }
    static class Host implements Greeter {
        public String name() { return "host"; }
    }
    static class Loud implements Greeter {
        public String name() { return "loud"; }
        public String greet(String other) { return "HEY " + other; }
    }

    int base = 7;

    int addBase(int x) { return x + base; }

    IntSupplier boundToThis() { return () -> addBase(1); }   // captures this

    static String join(String... parts) { return String.join("+", parts); }

    static int sum(int a, int b) { return a + b; }

    static int fail(int depth) {
        if (depth == 0) throw new IllegalStateException("deep");
        return fail(depth - 1);
    }

    // The frames of this program's classes, innermost first.
    static String frames(Throwable t) {
        StringBuilder out = new StringBuilder();
        for (StackTraceElement e : t.getStackTrace()) {
            if (!e.getClassName().startsWith("LambdaCalls")) continue;
            if (out.length() > 0) out.append(" < ");
            out.append(e.getClassName()).append('.').append(e.getMethodName());
        }
        return out.toString();
    }

    static int applyAll(IntBinaryOperator op, int times) {
        int acc = 0;
        for (int i = 0; i < times; i++) acc = op.applyAsInt(acc, i);   // one call site
        return acc;
    }

    static int sidesOfAll(ToIntFunction<Shape> f, Shape[] shapes, int times) {
        int total = 0;
        for (int i = 0; i < times; i++) total += f.applyAsInt(shapes[i % shapes.length]);
        return total;
    }

    static <T, R> R apply(Function<T, R> f, T value) { return f.apply(value); }

    public static void main(String[] args) {
        // Captured values of every width, in order around the parameters.
        long big = 1L << 40;
        double half = 0.5;
        int small = 3;
        String tag = "t";
        char mark = 'm';
        BiFunction<Long, Double, String> mixed = (x, y) -> tag + (big + x) + ":" + (half * y) + ":" + small + mark;
        String last = "";
        for (int i = 0; i < 50; i++) last = mixed.apply((long) i, (double) i);
        System.out.println("mixed " + last);
        LongSupplier longs = () -> big * small + (long) (half * 4);
        DoubleUnaryOperator doubles = d -> d * half + big;
        long longTotal = 0;
        double doubleTotal = 0;
        for (int i = 0; i < 100; i++) {
            longTotal += longs.getAsLong();
            doubleTotal += doubles.applyAsDouble(i);
        }
        System.out.println("longs " + longTotal + " doubles " + doubleTotal);

        // Static method references and a lambda that captures this.
        System.out.println("static ref " + applyAll(LambdaCalls::sum, 1000) + " lambda "
                + applyAll((a, b) -> a ^ b, 1000) + " capturing " + applyAll((a, b) -> a + b * small, 1000));
        LambdaCalls self = new LambdaCalls();
        IntSupplier viaThis = self.boundToThis();
        int thisTotal = 0;
        for (int i = 0; i < 100; i++) {
            thisTotal += viaThis.getAsInt();
            if (i == 49) self.base = 100;   // the lambda reads the field, not a copy
        }
        System.out.println("this " + thisTotal);

        // Bound receivers: each reference calls its own receiver's override.
        Shape[] shapes = {new Shape(), new Triangle(), new Square()};
        List<IntSupplier> bound = new ArrayList<>();
        for (Shape s : shapes) bound.add(s::sides);
        StringBuilder seen = new StringBuilder();
        for (int round = 0; round < 3; round++)
            for (IntSupplier s : bound) seen.append(s.getAsInt());   // one site, three lambda objects
        System.out.println("bound " + seen);
        Function<String, String> describe = shapes[2]::describe;
        System.out.println("bound with argument " + describe.apply("sides="));

        // Unbound receivers: one reference, the receiver's class selects.
        System.out.println("unbound " + sidesOfAll(Shape::sides, shapes, 300));
        Function<String, Integer> length = String::length;
        int lengths = 0;
        for (int i = 0; i < 100; i++) lengths += length.apply("abc");
        System.out.println("lengths " + lengths);

        // A default method of an interface as the implementation, bound and unbound.
        Greeter[] greeters = {new Host(), new Loud(), () -> "lambda"};
        for (Greeter g : greeters) {
            Function<String, String> greet = g::greet;
            BiFunction<Greeter, String, String> unbound = Greeter::greet;
            System.out.println(greet.apply("you") + " / " + unbound.apply(g, "them"));
        }

        // A null bound receiver fails where the reference is made.
        Shape none = null;
        try {
            IntSupplier s = none::sides;
            System.out.println("made " + s);
        } catch (NullPointerException e) {
            System.out.println("null bound receiver: NullPointerException");
        }
        // A null unbound receiver fails when the reference is called, also after many good calls.
        Shape[] withNull = {new Triangle(), null};
        try {
            sidesOfAll(Shape::sides, withNull, 100);
        } catch (NullPointerException e) {
            System.out.println("null unbound receiver: NullPointerException");
        }

        // Adapted calls: varargs, boxing and unboxing, widening.
        Function<String, String> varargs = LambdaCalls::join;
        BiFunction<String, String, String> varargs2 = LambdaCalls::join;
        System.out.println("varargs " + varargs.apply("a") + " " + varargs2.apply("b", "c"));
        Supplier<Integer> boxed = () -> small * 2;
        ToIntFunction<Integer> unboxed = Integer::intValue;
        Function<Integer, Long> widened = Long::valueOf;   // int unboxed, widened to long
        int boxTotal = 0;
        for (int i = 0; i < 100; i++) boxTotal += boxed.get() + unboxed.applyAsInt(i);
        System.out.println("boxing " + boxTotal + " widening " + widened.apply(5));

        // An erased parameter still checks its type: a wrong argument is a
        // ClassCastException, before and after many good calls.
        @SuppressWarnings({"unchecked", "rawtypes"})
        Function<Object, Object> raw = (Function) length;
        for (int i = 0; i < 3; i++) {
            try {
                System.out.println("raw " + raw.apply(i == 1 ? (Object) Integer.valueOf(1) : "xy"));
            } catch (ClassCastException e) {
                System.out.println("raw: ClassCastException");
            }
        }
        Comparator<String> byLength = (a, b) -> a.length() - b.length();
        List<String> words = new ArrayList<>(List.of("ccc", "a", "bb", "dddd", ""));
        words.sort(byLength);
        System.out.println("sorted " + words);

        // Exceptions: the frames are the implementation's and its callers'.
        Supplier<Integer> thrower = () -> fail(2);
        for (int i = 0; i < 3; i++) {
            try {
                thrower.get();
            } catch (IllegalStateException e) {
                System.out.println("trace " + frames(e));
            }
        }
        IntSupplier traced = () -> frames(new Throwable()).length();
        Supplier<String> where = () -> frames(new Throwable());
        for (int i = 0; i < 2; i++) System.out.println("here " + where.get() + " " + traced.getAsInt());
        Function<Shape, Integer> throughRef = LambdaCalls::viaReference;
        for (int i = 0; i < 2; i++) System.out.println("ref " + apply(throughRef, shapes[1]));
    }

    static int viaReference(Shape s) {
        System.out.println("ref trace " + frames(new Throwable()));
        return s.sides();
    }
}
