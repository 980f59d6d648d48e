// Lambdas and method references of every kind, linked through
// LambdaMetafactory. Only functional interfaces declared here and Runnable,
// Comparator and Comparable are used.
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;

public class Lambdas {
    interface IntOp { int apply(int x); }
    interface Maker<T> { T make(); }
    interface Fn<A, R> { R apply(A a); }
    interface BiFn<A, B, R> { R apply(A a, B b); }
    interface ToLong { long apply(int x); }
    interface ToDouble { double apply(Integer x); }
    interface IntSupplier { int get(); }
    interface ArrayMaker { int[] make(int n); }
    interface Sink { void take(String s); }
    interface Joiner { String join(String... parts); }
    interface WideArgs { long sum(long a, double b, int c, char d); }
    // A generic interface re-declared with concrete types: the lambda needs a bridge.
    interface StringFn extends Fn<String, String> { String apply(String s); }
    interface Marker { }

    private final String name;
    private int counter;

    Lambdas(String name) { this.name = name; }
    Lambdas() { this("default"); }

    String greet(String who) { return name + " greets " + who; }
    private String secret() { return "secret of " + name; }
    static int twice(int x) { return 2 * x; }
    static String joinAll(String... parts) { return String.join("+", parts); }

    @Override public String toString() { return "Lambdas(" + name + ")"; }

    static class Base {
        String who() { return "base"; }
    }

    static class Derived extends Base {
        @Override String who() { return "derived"; }
        Maker<String> superWho() { return super::who; }
        Maker<String> thisWho() { return this::who; }
    }

    void captures() {
        int local = 40;
        long big = 1L << 40;
        double half = 0.5;
        String text = "txt";
        int[] box = {0};
        IntOp addAll = x -> x + local + (int) (big >> 40) + (int) (half * 2) + text.length() + box[0];
        box[0] = 100;
        System.out.println("captures locals: " + addAll.apply(1));
        Runnable bump = () -> counter += 5;
        bump.run();
        bump.run();
        System.out.println("captures this: counter=" + counter + " " + ((Maker<String>) () -> name + "!").make());
        Maker<String> priv = this::secret;
        System.out.println("private method ref: " + priv.make());
    }

    public static void main(String[] args) {
        new Lambdas("obj").captures();

        // Non-capturing: one instance per call site; capturing: a new one each time.
        List<Object> seen = new ArrayList<>();
        for (int i = 0; i < 3; i++) seen.add((Runnable) () -> { });
        System.out.println("shared instance: " + (seen.get(0) == seen.get(1) && seen.get(1) == seen.get(2)));
        List<IntOp> made = new ArrayList<>();
        for (int i = 0; i < 2; i++) { int j = i; made.add(x -> x + j); }
        System.out.println("capturing instances differ: " + (made.get(0) != made.get(1)) + " " + made.get(0).apply(10) + " " + made.get(1).apply(10));

        // Method references.
        IntOp stat = Lambdas::twice;
        Fn<String, Integer> parse = Integer::parseInt;
        Fn<String, Integer> length = String::length;
        String hello = "hello";
        Fn<Integer, Character> charAt = hello::charAt;
        Maker<Lambdas> ctor = Lambdas::new;
        Fn<String, Lambdas> ctorArg = Lambdas::new;
        Maker<List<String>> listMaker = ArrayList::new;
        ArrayMaker arrays = int[]::new;
        Fn<Integer, String[]> stringArrays = String[]::new;
        BiFn<Lambdas, String, String> unbound = Lambdas::greet;
        Fn<Comparable<String>, Integer> viaInterface = c -> c.compareTo("m");
        BiFn<String, String, Integer> ifaceRef = Comparable::compareTo;
        Joiner varargs = Lambdas::joinAll;
        Fn<int[], int[]> cloneRef = int[]::clone;
        System.out.println("static " + stat.apply(21) + ", parse " + parse.apply("-17") + ", length " + length.apply("four"));
        System.out.println("bound " + charAt.apply(1) + ", ctor " + ctor.make() + ", ctor arg " + ctorArg.apply("x"));
        List<String> fresh = listMaker.make();
        fresh.add("a");
        System.out.println("list ctor " + fresh + ", int[] " + arrays.make(3).length + ", String[] " + stringArrays.apply(2).length);
        System.out.println("unbound " + unbound.apply(new Lambdas("u"), "v") + ", iface " + viaInterface.apply("a") + " " + ifaceRef.apply("b", "a"));
        System.out.println("varargs " + varargs.join("p", "q", "r") + ", clone " + Arrays.toString(cloneRef.apply(new int[] {4, 5})));
        Derived d = new Derived();
        System.out.println("super:: " + d.superWho().make() + ", this:: " + d.thisWho().make());

        // Adaptation between interface and implementation types.
        ToLong widen = Integer::valueOf;                 // Integer result unboxed, then widened to long
        ToDouble unboxWiden = x -> x;                     // Integer unboxed, widened to double
        IntSupplier unboxed = () -> Integer.valueOf(9);   // lambda returns Integer, interface int
        Fn<Integer, Integer> boxing = Lambdas::twice;     // int method behind Object types
        WideArgs wide = (a, b, c, ch) -> a + (long) b + c + ch;
        Sink sink = s -> System.out.println("sink " + s);
        Fn<String, Void> voidish = s -> { System.out.println("void " + s); return null; };
        System.out.println("widen " + widen.apply(7) + ", unbox " + unboxWiden.apply(3) + ", supplier " + unboxed.get() + ", boxing " + boxing.apply(8));
        System.out.println("wide args " + wide.sum(1L << 33, 2.75, -3, 'A'));
        sink.take("value");
        voidish.apply("v");

        // Bridges, serializable lambdas and marker interfaces (altMetafactory).
        StringFn upper = s -> s.toUpperCase();
        Fn<String, String> raw = upper;
        System.out.println("bridge " + upper.apply("abc") + " " + raw.apply("def"));
        Runnable ser = (Runnable & Serializable) () -> System.out.println("serializable ran");
        ser.run();
        System.out.println("is Serializable " + (ser instanceof Serializable));
        Object marked = (Runnable & Marker) () -> { };
        System.out.println("is Marker " + (marked instanceof Marker) + ", is Runnable " + (marked instanceof Runnable));

        // Comparator and Comparable lambdas in library code.
        List<String> words = new ArrayList<>(Arrays.asList("pear", "fig", "banana", "kiwi"));
        Collections.sort(words, (a, b) -> a.length() != b.length() ? a.length() - b.length() : a.compareTo(b));
        System.out.println("sorted by length " + words);
        String[] array = {"b", "C", "a"};
        Arrays.sort(array, String::compareToIgnoreCase);
        System.out.println("sorted ignoring case " + Arrays.toString(array));

        // An exception inside a lambda passes through its class.
        IntOp fails = x -> 10 / x;
        try {
            fails.apply(0);
        } catch (ArithmeticException e) {
            System.out.println("caught " + e.getMessage());
        }
        Fn<Object, String> cast = o -> ((String) o).trim();
        try {
            cast.apply(42);
        } catch (ClassCastException e) {
            System.out.println("class cast from lambda");
        }
    }
}
