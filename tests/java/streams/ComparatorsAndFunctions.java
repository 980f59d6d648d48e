import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.Comparator;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.BiFunction;
import java.util.function.BiPredicate;
import java.util.function.BinaryOperator;
import java.util.function.Consumer;
import java.util.function.DoubleUnaryOperator;
import java.util.function.Function;
import java.util.function.IntPredicate;
import java.util.function.IntUnaryOperator;
import java.util.function.LongUnaryOperator;
import java.util.function.Predicate;
import java.util.function.ToDoubleFunction;
import java.util.function.ToIntFunction;
import java.util.function.ToLongFunction;
import java.util.function.UnaryOperator;

/** Comparator's factories and combinators, Map.Entry comparators, and the default methods of java.util.function. */
public class ComparatorsAndFunctions {

    static final class Item {
        final String name;
        final int rank;
        final long stock;
        final double price;

        Item(String name, int rank, long stock, double price) {
            this.name = name;
            this.rank = rank;
            this.stock = stock;
            this.price = price;
        }

        public String toString() {
            return name;
        }
    }

    static final List<Item> ITEMS = Arrays.asList(new Item("pen", 2, 40, 1.5), new Item("ink", 1, 40, 7.25),
            new Item("pad", 2, 15, 3.0), new Item("cap", 3, 15, 1.5), new Item("nib", 1, 99, -0.0),
            new Item("box", 3, 40, 0.0));

    static final Function<Item, String> NAME = new Function<Item, String>() {
        public String apply(Item i) {
            return i.name;
        }
    };
    static final ToIntFunction<Item> RANK = new ToIntFunction<Item>() {
        public int applyAsInt(Item i) {
            return i.rank;
        }
    };
    static final ToLongFunction<Item> STOCK = new ToLongFunction<Item>() {
        public long applyAsLong(Item i) {
            return i.stock;
        }
    };
    static final ToDoubleFunction<Item> PRICE = new ToDoubleFunction<Item>() {
        public double applyAsDouble(Item i) {
            return i.price;
        }
    };

    static String sortedBy(Comparator<Item> c) {
        List<Item> copy = new ArrayList<Item>(ITEMS);
        copy.sort(c);
        return copy.toString();
    }

    static final StringBuilder log = new StringBuilder();

    public static void main(String[] args) {
        comparators();
        entries();
        functions();
        predicates();
        primitives();
    }

    static void comparators() {
        Object[][] table = {
            {"comparing name", Comparator.comparing(NAME)},
            {"comparing name reversed", Comparator.comparing(NAME).reversed()},
            {"comparing with key order", Comparator.comparing(NAME, Comparator.<String>reverseOrder())},
            {"comparingInt rank", Comparator.comparingInt(RANK)},
            {"rank then name", Comparator.comparingInt(RANK).thenComparing(NAME)},
            {"rank then name desc", Comparator.comparingInt(RANK).thenComparing(NAME, Comparator.<String>reverseOrder())},
            {"stock then price then name", Comparator.comparingLong(STOCK).thenComparingDouble(PRICE).thenComparing(NAME)},
            {"price (-0.0 before 0.0)", Comparator.comparingDouble(PRICE)},
            {"rank reversed then stock", Comparator.comparingInt(RANK).reversed().thenComparingLong(STOCK)},
            {"name length then int", Comparator.comparing(NAME, Comparator.comparingInt(new ToIntFunction<String>() {
                public int applyAsInt(String s) {
                    return s.charAt(1);
                }
            })).thenComparingInt(RANK)},
            {"thenComparing comparator", Comparator.comparingInt(RANK).thenComparing(Comparator.comparingDouble(PRICE).reversed())},
        };
        for (Object[] row : table) {
            @SuppressWarnings("unchecked")
            Comparator<Item> c = (Comparator<Item>) row[1];
            System.out.println(row[0] + ": " + sortedBy(c));
        }
        List<String> withNulls = Arrays.asList("pear", null, "Apple", "fig", null, "apple");
        Object[][] nullTable = {
            {"nullsFirst natural", Comparator.nullsFirst(Comparator.<String>naturalOrder())},
            {"nullsLast natural", Comparator.nullsLast(Comparator.<String>naturalOrder())},
            {"nullsFirst case-insensitive", Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER)},
            {"nullsLast reversed", Comparator.nullsLast(Comparator.<String>naturalOrder()).reversed()},
            {"nullsFirst then length", Comparator.nullsFirst(String.CASE_INSENSITIVE_ORDER).thenComparing(Comparator.comparingInt(new ToIntFunction<String>() {
                public int applyAsInt(String s) {
                    return s == null ? 0 : s.charAt(0);
                }
            }))},
            {"nullsLast(null): nulls last, rest in place", Comparator.<String>nullsLast(null)},
        };
        for (Object[] row : nullTable) {
            @SuppressWarnings("unchecked")
            Comparator<String> c = (Comparator<String>) row[1];
            List<String> copy = new ArrayList<String>(withNulls);
            copy.sort(c);
            System.out.println(row[0] + ": " + copy);
        }
        List<Integer> nums = new ArrayList<Integer>(Arrays.asList(3, 1, 2));
        nums.sort(Comparator.<Integer>reverseOrder());
        System.out.print("reverseOrder " + nums);
        nums.sort(Comparator.<Integer>reverseOrder().reversed());
        System.out.print(" reversed back " + nums);
        nums.sort(Collections.reverseOrder(Comparator.<Integer>naturalOrder()));
        System.out.println(" Collections.reverseOrder(natural) " + nums + " naturalOrder.reversed "
                + (Comparator.<Integer>naturalOrder().reversed().compare(1, 2) > 0));
        try {
            Comparator.comparing(NAME).compare(ITEMS.get(0), null);
            System.out.println("comparing null: no exception");
        } catch (NullPointerException e) {
            System.out.println("comparing null: NullPointerException");
        }
    }

    static void entries() {
        Map<String, Integer> m = new HashMap<String, Integer>();
        m.put("kiwi", 3);
        m.put("apple", 7);
        m.put("fig", 3);
        m.put("date", 1);
        List<Map.Entry<String, Integer>> es = new ArrayList<Map.Entry<String, Integer>>(new TreeMap<String, Integer>(m).entrySet());
        es.sort(Map.Entry.<String, Integer>comparingByValue());
        System.out.print("byValue " + es);
        es.sort(Map.Entry.<String, Integer>comparingByKey());
        System.out.print(" byKey " + es);
        es.sort(Map.Entry.<String, Integer>comparingByValue(Comparator.<Integer>reverseOrder())
                .thenComparing(Map.Entry.<String, Integer>comparingByKey(Comparator.<String>reverseOrder())));
        System.out.println(" byValue desc, key desc " + es);
        Map.Entry<String, Integer> e = Map.entry("k", 1);
        System.out.println("entry " + e + " equals " + e.equals(new java.util.AbstractMap.SimpleEntry<String, Integer>("k", 1))
                + " hash " + (e.hashCode() == ("k".hashCode() ^ 1)));
    }

    static void functions() {
        Function<Integer, Integer> plus1 = new Function<Integer, Integer>() {
            public Integer apply(Integer x) {
                return x + 1;
            }
        };
        Function<Integer, Integer> times2 = new Function<Integer, Integer>() {
            public Integer apply(Integer x) {
                return x * 2;
            }
        };
        System.out.println("andThen " + plus1.andThen(times2).apply(5) + " compose " + plus1.compose(times2).apply(5)
                + " identity " + Function.<String>identity().apply("same") + " unary identity "
                + UnaryOperator.<Integer>identity().apply(4));
        BiFunction<Integer, Integer, Integer> mul = new BiFunction<Integer, Integer, Integer>() {
            public Integer apply(Integer a, Integer b) {
                return a * b;
            }
        };
        System.out.println("BiFunction.andThen " + mul.andThen(plus1).apply(3, 4));
        Consumer<String> a = new Consumer<String>() {
            public void accept(String s) {
                log.append("a:").append(s).append(' ');
            }
        };
        Consumer<String> b = new Consumer<String>() {
            public void accept(String s) {
                log.append("b:").append(s).append(' ');
            }
        };
        a.andThen(b).andThen(a).accept("x");
        System.out.println("Consumer.andThen " + log.toString().trim());
        log.setLength(0);
        BinaryOperator<String> shorter = BinaryOperator.minBy(Comparator.comparingInt(new ToIntFunction<String>() {
            public int applyAsInt(String s) {
                return s.length();
            }
        }));
        BinaryOperator<String> longer = BinaryOperator.maxBy(Comparator.comparingInt(new ToIntFunction<String>() {
            public int applyAsInt(String s) {
                return s.length();
            }
        }));
        System.out.println("minBy " + shorter.apply("ab", "cd") + " " + shorter.apply("abc", "d") + " maxBy "
                + longer.apply("ab", "cd") + " " + longer.apply("a", "bcd"));
        try {
            plus1.andThen(null);
            System.out.println("andThen(null): no exception");
        } catch (NullPointerException e) {
            System.out.println("andThen(null): NullPointerException");
        }
    }

    static Predicate<Integer> logged(final String name, final boolean answer) {
        return new Predicate<Integer>() {
            public boolean test(Integer x) {
                log.append(name).append(' ');
                return answer;
            }
        };
    }

    static void predicates() {
        // and/or short-circuit: the second test runs only when it can change the answer.
        Object[][] table = {
            {"T and F", logged("T", true).and(logged("F", false))},
            {"F and T", logged("F", false).and(logged("T", true))},
            {"T or F", logged("T", true).or(logged("F", false))},
            {"F or T", logged("F", false).or(logged("T", true))},
            {"not T", logged("T", true).negate()},
            {"Predicate.not F", Predicate.not(logged("F", false))},
            {"F or F and T", logged("F1", false).or(logged("F2", false)).and(logged("T", true))},
        };
        for (Object[] row : table) {
            @SuppressWarnings("unchecked")
            Predicate<Integer> p = (Predicate<Integer>) row[1];
            boolean r = p.test(0);
            System.out.println(row[0] + " = " + r + " ran " + log.toString().trim());
            log.setLength(0);
        }
        Predicate<String> isNull = Predicate.isEqual(null);
        Predicate<String> isAb = Predicate.isEqual("ab");
        System.out.println("isEqual " + isNull.test(null) + " " + isNull.test("x") + " " + isAb.test("ab") + " "
                + isAb.test(null));
        BiPredicate<String, Integer> longerThan = new BiPredicate<String, Integer>() {
            public boolean test(String s, Integer n) {
                return s.length() > n;
            }
        };
        System.out.println("BiPredicate " + longerThan.and(new BiPredicate<String, Integer>() {
            public boolean test(String s, Integer n) {
                return s.startsWith("a");
            }
        }).test("abc", 2) + " " + longerThan.negate().test("abc", 2) + " " + longerThan.or(longerThan.negate()).test("", 5));
    }

    static void primitives() {
        IntUnaryOperator inc = new IntUnaryOperator() {
            public int applyAsInt(int x) {
                return x + 1;
            }
        };
        IntUnaryOperator sq = new IntUnaryOperator() {
            public int applyAsInt(int x) {
                return x * x;
            }
        };
        LongUnaryOperator half = new LongUnaryOperator() {
            public long applyAsLong(long x) {
                return x / 2;
            }
        };
        DoubleUnaryOperator neg = new DoubleUnaryOperator() {
            public double applyAsDouble(double x) {
                return -x;
            }
        };
        System.out.println("IntUnaryOperator " + inc.andThen(sq).applyAsInt(3) + " " + inc.compose(sq).applyAsInt(3)
                + " " + IntUnaryOperator.identity().applyAsInt(9) + " Long " + half.andThen(half).applyAsLong(100)
                + " " + LongUnaryOperator.identity().compose(half).applyAsLong(7) + " Double "
                + neg.andThen(DoubleUnaryOperator.identity()).applyAsDouble(0.0));
        IntPredicate positive = new IntPredicate() {
            public boolean test(int x) {
                return x > 0;
            }
        };
        IntPredicate even = new IntPredicate() {
            public boolean test(int x) {
                return x % 2 == 0;
            }
        };
        StringBuilder sb = new StringBuilder();
        for (int x = -2; x <= 3; x++) {
            sb.append(x).append(':').append(positive.and(even).test(x) ? 'A' : '-').append(positive.or(even).test(x) ? 'O' : '-')
                    .append(positive.negate().test(x) ? 'N' : '-').append(' ');
        }
        System.out.println("IntPredicate " + sb.toString().trim());
        final StringBuilder seen = new StringBuilder();
        java.util.function.IntConsumer first = new java.util.function.IntConsumer() {
            public void accept(int v) {
                seen.append('<').append(v);
            }
        };
        first.andThen(new java.util.function.IntConsumer() {
            public void accept(int v) {
                seen.append('>').append(v * 10);
            }
        }).accept(4);
        System.out.println("IntConsumer.andThen " + seen);
    }
}
