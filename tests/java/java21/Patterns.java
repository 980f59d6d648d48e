import java.util.*;

public class Patterns {
    sealed interface Shape permits Circle, Square, Rect {}
    record Circle(double r) implements Shape {}
    record Square(double side) implements Shape {}
    record Rect(double w, double h) implements Shape {}
    record Pair<A, B>(A first, B second) {}
    enum Color { RED, GREEN, BLUE }
    sealed interface Expr permits Num, Add, Mul, Neg {}
    record Num(int v) implements Expr {}
    record Add(Expr l, Expr r) implements Expr {}
    record Mul(Expr l, Expr r) implements Expr {}
    record Neg(Expr e) implements Expr {}

    static double area(Shape s) {
        return switch (s) {
            case Circle c -> Math.PI * c.r() * c.r();
            case Square sq -> sq.side() * sq.side();
            case Rect(double w, double h) -> w * h;
        };
    }

    static String describe(Object o) {
        return switch (o) {
            case null -> "null!";
            case Integer i when i > 100 -> "big int " + i;
            case Integer i -> "int " + i;
            case Long l -> "long " + l;
            case String s when s.isEmpty() -> "empty string";
            case String s -> "string " + s.length();
            case Color c -> "color " + c.ordinal();
            case int[] a -> "int array " + a.length;
            case Pair(String a, Integer b) -> "pair<String,Integer> " + a + b;
            case Pair(var a, var b) -> "pair " + a + "," + b;
            default -> "other " + o.getClass().getSimpleName();
        };
    }

    static int eval(Expr e) {
        return switch (e) {
            case Num n -> n.v();
            case Add(Num(var a), Num(var b)) -> a + b;
            case Add(var l, var r) -> eval(l) + eval(r);
            case Mul(var l, var r) -> eval(l) * eval(r);
            case Neg(var inner) -> -eval(inner);
        };
    }

    static String colorName(Color c) {
        return switch (c) {
            case RED -> "r";
            case GREEN -> "g";
            case BLUE -> "b";
        };
    }

    static String enumQualified(Object o) {
        if (o instanceof Color c && c != Color.RED) return "not red " + c;
        if (o instanceof Pair<?, ?>(String s, var t) && s.length() > 1) return "pair starting " + s + " " + t;
        return "no";
    }

    static String strSwitch(String s) {
        switch (s) {
            case "a", "b" -> { return "ab"; }
            case "hello" -> { return "greeting"; }
            default -> { return "?"; }
        }
    }

    public static void main(String[] args) {
        Shape[] shapes = { new Circle(1), new Square(2), new Rect(2, 3) };
        for (Shape s : shapes) System.out.printf("%s %.4f%n", s, area(s));
        Object[] things = { null, 5, 500, 7L, "", "hey", Color.BLUE, new int[3],
            new Pair<>("x", 1), new Pair<>(1, 2), 3.5, new ArrayList<>() };
        for (Object o : things) System.out.println(describe(o));
        Expr e = new Add(new Mul(new Num(3), new Num(4)), new Neg(new Add(new Num(1), new Num(2))));
        System.out.println(e + " = " + eval(e));
        for (Color c : Color.values()) System.out.print(colorName(c));
        System.out.println();
        System.out.println(enumQualified(Color.GREEN) + "; " + enumQualified(Color.RED) + "; "
            + enumQualified(new Pair<>("ab", 2)) + "; " + enumQualified(new Pair<>("a", 2)));
        System.out.println(strSwitch("a") + strSwitch("hello") + strSwitch("zz"));
        System.out.println(Shape.class.isSealed() + " " + Arrays.toString(Arrays.stream(Shape.class.getPermittedSubclasses()).map(Class::getSimpleName).toArray()));
        System.out.println(Circle.class.isRecord() + " " + Circle.class.getRecordComponents().length);
        try {
            Object bad = switch ((Shape) null) { case Circle c -> 1; case Square q -> 2; case Rect r -> 3; };
            System.out.println(bad);
        } catch (NullPointerException npe) {
            System.out.println("NPE from switch");
        }
    }
}
