// When classes are initialised, and what a failing initialiser leaves: an
// exception from a static initialiser reaches the first user wrapped in
// ExceptionInInitializerError (an Error as it is), the class is erroneous
// and every later use raises NoClassDefFoundError "Could not initialize
// class"; a subclass of an erroneous class cannot be initialised either
// (the error names the erroneous superclass the first time).
// instanceof, checkcast, array creation, class literals and
// Class.forName(name, false, loader) do not initialise; new, static calls,
// static fields, subclasses and Class.forName(name) do, superclass first.
public class ClassInit {
    static final StringBuilder log = new StringBuilder();

    static class Broken {
        static int value = 5;
        static {
            log.append("Broken;");
            if (value == 5) throw new IllegalStateException("broken " + value);
        }
        static int get() { return value; }
    }

    static class BrokenChild extends Broken {
        static int child = 1;
    }

    static class ThrowsError {
        static {
            log.append("ThrowsError;");
            if (log.length() > 0) throw new AssertionError("as it is");
        }
        static void touch() {}
    }

    static class Quiet {
        static int value;
        static { log.append("Quiet;"); value = 42; }
    }

    static class Parent {
        static { log.append("Parent;"); }
        static int parentField = 3;
    }

    static class Child extends Parent {
        static { log.append("Child;"); }
        static int childField = 4;
        static void hello() { log.append("hello;"); }
    }

    interface Marker {}

    static class ByNew implements Marker {
        static { log.append("ByNew;"); }
    }

    static class ByName {
        static { log.append("ByName;"); }
    }

    static class ByNameLater {
        static { log.append("ByNameLater;"); }
    }

    static String attempt(int which) {
        try {
            switch (which) {
                case 0: return "Broken.get " + Broken.get();
                case 1: return "Broken.value " + Broken.value;
                case 2: return "new Broken " + new Broken();
                case 3: return "BrokenChild.child " + BrokenChild.child;
                default: ThrowsError.touch(); return "touched";
            }
        } catch (Throwable t) {
            // Only the wrapper's cause is printed: newer JDKs also chain the
            // first failure to each NoClassDefFoundError, which Java 8 did not.
            Throwable cause = t instanceof ExceptionInInitializerError ? t.getCause() : null;
            return t.getClass().getName() + ": " + t.getMessage()
                    + (cause == null ? "" : " caused by " + cause.getClass().getName() + ": " + cause.getMessage());
        }
    }

    static String take() {
        String s = log.toString();
        log.setLength(0);
        return s;
    }

    public static void main(String[] args) throws Exception {
        for (int i = 0; i < 4; i++) System.out.println(attempt(i));
        System.out.println(attempt(4));
        System.out.println(attempt(4));
        System.out.println("log: " + take());

        Object o = "text";
        boolean is = o instanceof Quiet;
        Quiet[] array = new Quiet[2];
        Quiet[][] grid = new Quiet[2][3];
        Class<?> literal = Quiet.class;
        Object none = null;
        Quiet cast = (Quiet) none;
        System.out.println("no use yet: [" + take() + "] " + is + " " + array.length + " " + grid.length + " "
                + literal.getName() + " " + cast);
        System.out.println("Quiet.value " + Quiet.value + " [" + take() + "]");

        System.out.println("Child.childField " + Child.childField + " [" + take() + "]");
        Child.hello();
        System.out.println("again [" + take() + "]");
        Marker m = new ByNew();
        System.out.println("new ByNew [" + take() + "] " + (m instanceof ByNew));

        Class<?> lazy = Class.forName("ClassInit$ByName", false, ClassInit.class.getClassLoader());
        System.out.println("forName without init: " + lazy.getName() + " [" + take() + "]");
        Class<?> eager = Class.forName("ClassInit$ByName");
        System.out.println("forName: " + (eager == lazy) + " [" + take() + "]");
        Class.forName("ClassInit$ByNameLater", true, ClassInit.class.getClassLoader());
        System.out.println("forName with init [" + take() + "]");
        try {
            Class.forName("ClassInit$Broken");
        } catch (Throwable t) {
            System.out.println("forName of an erroneous class: " + t.getClass().getName() + ": " + t.getMessage());
        }
    }
}
