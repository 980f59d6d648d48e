import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.function.BiFunction;
import java.util.function.Function;
import java.util.function.IntBinaryOperator;
import java.util.function.Predicate;
import java.util.function.Supplier;
import java.util.stream.Collectors;
import java.util.stream.IntStream;
import java.util.stream.Stream;

/** Stream code as people write it today: lambdas and method references of every kind over the library. */
public class LambdaPipelines {

    static final class Book {
        private final String title;
        private final String author;
        private final int year;
        private final double rating;

        Book(String title, String author, int year, double rating) {
            this.title = title;
            this.author = author;
            this.year = year;
            this.rating = rating;
        }

        String getTitle() {
            return title;
        }

        String getAuthor() {
            return author;
        }

        int getYear() {
            return year;
        }

        double getRating() {
            return rating;
        }

        boolean isClassic() {
            return year < 1950;
        }

        public String toString() {
            return title + " (" + year + ")";
        }
    }

    static final List<Book> BOOKS = Arrays.asList(
            new Book("Dune", "Herbert", 1965, 4.3),
            new Book("Emma", "Austen", 1815, 3.9),
            new Book("Persuasion", "Austen", 1817, 4.1),
            new Book("Neuromancer", "Gibson", 1984, 3.9),
            new Book("Ubik", "Dick", 1969, 4.0),
            new Book("Valis", "Dick", 1981, 3.7),
            new Book("Walden", "Thoreau", 1854, 3.8));

    private int calls;

    int countCall(String s) {
        calls++;
        return s.length();
    }

    static boolean startsWithVowel(String s) {
        return "AEIOU".indexOf(Character.toUpperCase(s.charAt(0))) >= 0;
    }

    public static void main(String[] args) {
        System.out.println("titles " + BOOKS.stream().map(Book::getTitle).sorted().collect(Collectors.joining(", ")));
        System.out.println("by author " + BOOKS.stream().collect(Collectors.groupingBy(Book::getAuthor, TreeMap::new,
                Collectors.mapping(Book::getTitle, Collectors.toList()))));
        System.out.println("classics " + BOOKS.stream().collect(Collectors.partitioningBy(Book::isClassic, Collectors.counting())));
        System.out.println("best per author " + BOOKS.stream().collect(Collectors.toMap(Book::getAuthor, Function.identity(),
                BinaryOperator_maxByRating(), TreeMap::new)));
        System.out.println("sorted " + BOOKS.stream()
                .sorted(Comparator.comparingDouble(Book::getRating).reversed().thenComparing(Book::getYear))
                .map(b -> b.getTitle() + ":" + b.getRating()).collect(Collectors.toList()));
        System.out.println("average year " + BOOKS.stream().mapToInt(Book::getYear).average().orElse(0)
                + " stats " + BOOKS.stream().collect(Collectors.summarizingDouble(Book::getRating)));
        System.out.println("decades " + BOOKS.stream().collect(Collectors.groupingBy(b -> b.getYear() / 10 * 10,
                TreeMap::new, Collectors.counting())));
        Optional<String> firstModern = BOOKS.stream().filter(b -> !b.isClassic()).map(Book::getTitle).findFirst();
        System.out.println("first modern " + firstModern.map(String::toUpperCase).orElse("none"));

        // Word frequencies, the classic: split, normalise, count, order by count then word.
        String text = "the cat and the hat and the bat sat on the mat";
        Map<String, Long> freq = Arrays.stream(text.split(" "))
                .collect(Collectors.groupingBy(w -> w, Collectors.counting()));
        System.out.println("frequency map " + freq);
        System.out.println("top " + freq.entrySet().stream()
                .sorted(Map.Entry.<String, Long>comparingByValue().reversed().thenComparing(Map.Entry.comparingByKey()))
                .limit(3).map(e -> e.getKey() + "=" + e.getValue()).collect(Collectors.joining(" ")));
        Map<Character, Integer> letters = new TreeMap<>();
        text.chars().filter(Character::isLetter).forEach(c -> letters.merge((char) c, 1, Integer::sum));
        System.out.println("letters " + letters);

        // Method references of every kind: static, bound, unbound, constructor, array constructor.
        List<String> words = Arrays.asList("orange", "kiwi", "apple", "fig", "elderberry");
        System.out.println("static ref " + words.stream().filter(LambdaPipelines::startsWithVowel).collect(Collectors.toList()));
        LambdaPipelines counter = new LambdaPipelines();
        System.out.println("bound ref " + words.stream().map(counter::countCall).collect(Collectors.toList())
                + " calls " + counter.calls);
        System.out.println("unbound ref " + words.stream().map(String::length).reduce(0, Integer::sum));
        Supplier<List<String>> newList = ArrayList::new;
        List<String> made = newList.get();
        made.add("made");
        System.out.println("constructor ref " + made + " " + words.stream().map(StringBuilder::new)
                .map(StringBuilder::reverse).map(Object::toString).collect(Collectors.toCollection(TreeSet::new)));
        String[] array = words.stream().filter(w -> w.length() > 4).toArray(String[]::new);
        System.out.println("array ref " + array.getClass().getSimpleName() + " " + Arrays.toString(array));

        // Captured locals and effectively final values.
        int minLength = 5;
        String suffix = "!";
        System.out.println("captured " + words.stream().filter(w -> w.length() >= minLength).map(w -> w + suffix)
                .collect(Collectors.toList()));

        // Primitive pipelines with lambdas.
        IntBinaryOperator gcd = (a, b) -> {
            while (b != 0) {
                int t = a % b;
                a = b;
                b = t;
            }
            return a;
        };
        System.out.println("gcd " + IntStream.of(84, 126, 210).reduce(gcd).getAsInt()
                + " primes " + IntStream.rangeClosed(2, 40).filter(n -> IntStream.rangeClosed(2, (int) Math.sqrt(n))
                        .noneMatch(d -> n % d == 0)).boxed().collect(Collectors.toList()));
        System.out.println("squares " + IntStream.range(1, 6).map(i -> i * i).mapToObj(Integer::toString)
                .collect(Collectors.joining("+")) + " = " + IntStream.range(1, 6).map(i -> i * i).sum());
        System.out.println("fibonacci " + Stream.iterate(new long[] {0, 1}, f -> new long[] {f[1], f[0] + f[1]})
                .limit(12).map(f -> f[0]).collect(Collectors.toList()));
        System.out.println("flatMap " + Stream.of("a-b", "c", "d-e-f").flatMap(s -> Arrays.stream(s.split("-")))
                .collect(Collectors.joining()));

        // Map and collection default methods driven by lambdas.
        Map<String, List<Integer>> multi = new LinkedHashMap<>();
        for (int i = 0; i < 10; i++) {
            multi.computeIfAbsent(i % 3 == 0 ? "fizz" : "other", k -> new ArrayList<>()).add(i);
        }
        multi.replaceAll((k, v) -> v.subList(0, Math.min(3, v.size())));
        System.out.println("multimap " + multi);
        Map<String, Integer> scores = new HashMap<>();
        BiFunction<Integer, Integer, Integer> keepHigher = Math::max;
        for (String entry : "ann:3 bob:5 ann:9 cy:1 bob:2".split(" ")) {
            String[] kv = entry.split(":");
            scores.merge(kv[0], Integer.parseInt(kv[1]), keepHigher);
        }
        scores.computeIfPresent("cy", (k, v) -> v + 100);
        scores.compute("dee", (k, v) -> v == null ? 0 : v + 1);
        StringBuilder sb = new StringBuilder();
        new TreeMap<>(scores).forEach((k, v) -> sb.append(k).append('=').append(v).append(' '));
        System.out.println("scores " + sb.toString().trim());
        List<Integer> nums = IntStream.rangeClosed(1, 12).boxed().collect(Collectors.toCollection(ArrayList::new));
        nums.removeIf(n -> n % 3 == 0);
        nums.replaceAll(n -> n * 10);
        Predicate<Integer> big = n -> n > 60;
        System.out.println("removeIf/replaceAll " + nums + " big " + nums.stream().filter(big.negate()).count());
        List<String> sorted = new ArrayList<>(words);
        sorted.sort(Comparator.comparing(String::length).thenComparing(Comparator.reverseOrder()));
        System.out.println("list sort " + sorted);
        Runnable r = () -> System.out.println("runnable lambda ran");
        r.run();
    }

    static java.util.function.BinaryOperator<Book> BinaryOperator_maxByRating() {
        return java.util.function.BinaryOperator.maxBy(Comparator.comparingDouble(Book::getRating));
    }
}
