// Class initialisers run once, superclass first; a static final constant
// from ConstantValue, and static fields of every type.
public class StaticInit {
    static StringBuilder log = new StringBuilder();

    static class Parent {
        static int parentValue;
        static { log.append("Parent;"); parentValue = 10; }
    }

    static class Child extends Parent {
        static int childValue = parentValue + 5;
        static { log.append("Child;"); }
        static final long BIG = 4294967298L;
        static double ratio = 0.25;
        static String text = "child text";
    }

    public static void main(String[] args) {
        log.append("main;");
        int v = Child.childValue;
        System.out.println("value " + v + ", big " + Child.BIG + ", ratio " + Child.ratio + ", " + Child.text);
        System.out.println("order: " + log);
        Child.ratio *= 4;
        System.out.println("ratio now " + Child.ratio);
    }
}
