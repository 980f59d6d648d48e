import java.util.*;

/** Interface constants, default methods (library and user), and dispatch through several interfaces. */
public class Interfaces {
    interface Greeter {
        String PREFIX = "Hello, ";

        String name();

        default String greet() {
            return PREFIX + name() + suffix();
        }

        default String suffix() {
            return "!";
        }
    }

    interface Polite extends Greeter {
        default String suffix() {
            return ", pleased to meet you.";
        }
    }

    static class Plain implements Greeter {
        public String name() {
            return "plain";
        }
    }

    static class Nice implements Polite {
        public String name() {
            return "nice";
        }
    }

    static class Loud extends Plain {
        public String greet() {
            return super.greet().toUpperCase();
        }
    }

    public static void main(String[] args) {
        Greeter[] all = {new Plain(), new Nice(), new Loud()};
        for (Greeter g : all) {
            System.out.println(g.greet());
        }
        Iterator<String> it = new Iterator<String>() {
            public boolean hasNext() {
                return false;
            }

            public String next() {
                throw new NoSuchElementException();
            }
        };
        try {
            it.remove();
        } catch (UnsupportedOperationException e) {
            System.out.println("default Iterator.remove: " + e.getMessage());
        }
        Comparator<String> byLength = new Comparator<String>() {
            public int compare(String a, String b) {
                return a.length() - b.length();
            }
        };
        List<String> words = new ArrayList<String>(Arrays.asList("ccc", "a", "bb"));
        Collections.sort(words, byLength.reversed());
        System.out.println("reversed comparator: " + words);
        Object o = all[1];
        System.out.println("instanceof: " + (o instanceof Polite) + " " + (o instanceof Greeter) + " "
                + (all[0] instanceof Polite));
    }
}
