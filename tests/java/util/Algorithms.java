import java.util.*;

/** Sorting, searching and other algorithms of Arrays and Collections; Objects, Random and tokenizing. */
public class Algorithms {
    static class Person implements Comparable<Person> {
        final String name;
        final int age;

        Person(String name, int age) {
            this.name = name;
            this.age = age;
        }

        public int compareTo(Person o) {
            return name.compareTo(o.name);
        }

        public String toString() {
            return name + "(" + age + ")";
        }

        public boolean equals(Object o) {
            return o instanceof Person && ((Person) o).name.equals(name) && ((Person) o).age == age;
        }

        public int hashCode() {
            return Objects.hash(name, age);
        }
    }

    public static void main(String[] args) {
        int[] ints = {5, -3, 9, 0, 12, -7, 3, 3, 100, 42, -1, 8, 15, 6, 2, 11, 4, 10, 1, 7};
        int[] sorted = ints.clone();
        Arrays.sort(sorted);
        System.out.println(Arrays.toString(sorted));
        System.out.println("binarySearch " + Arrays.binarySearch(sorted, 42) + " " + Arrays.binarySearch(sorted, 13));
        double[] doubles = {3.5, -0.0, 0.0, Double.NaN, -1e10, Double.POSITIVE_INFINITY, 2.25, Double.NEGATIVE_INFINITY};
        Arrays.sort(doubles);
        System.out.println(Arrays.toString(doubles));
        char[] chars = "sorting".toCharArray();
        Arrays.sort(chars);
        System.out.println(new String(chars));
        long[] longs = {5L, 1L << 40, -2L};
        Arrays.sort(longs);
        System.out.println(Arrays.toString(longs));
        int[] partial = {9, 8, 7, 6, 5, 4, 3};
        Arrays.sort(partial, 2, 5);
        System.out.println("range sort " + Arrays.toString(partial));
        Random rnd = new Random(7);
        int[] many = new int[2000];
        for (int i = 0; i < many.length; i++) {
            many[i] = rnd.nextInt(1000) - 500;
        }
        Arrays.sort(many);
        boolean ordered = true;
        for (int i = 1; i < many.length; i++) {
            ordered &= many[i - 1] <= many[i];
        }
        System.out.println("2000 ints sorted: " + ordered + " min " + many[0] + " max " + many[1999]);

        List<Person> people = new ArrayList<Person>();
        String[] names = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus"};
        int[] ages = {30, 25, 30, 22, 25, 30, 22};
        for (int i = 0; i < names.length; i++) {
            people.add(new Person(names[names.length - 1 - i], ages[i]));
        }
        Collections.sort(people);
        System.out.println("natural " + people);
        Collections.sort(people, new Comparator<Person>() {
            public int compare(Person a, Person b) {
                return a.age - b.age;
            }
        });
        System.out.println("stable by age " + people);
        Comparator<Person> byAge = new Comparator<Person>() {
            public int compare(Person a, Person b) {
                return Integer.compare(a.age, b.age);
            }
        };
        Collections.sort(people, Collections.reverseOrder(byAge));
        System.out.println("reverse by age " + people);
        System.out.println("max " + Collections.max(people) + " min by age " + Collections.min(people, byAge));
        Collections.reverse(people);
        System.out.println("reversed " + people);
        Collections.swap(people, 0, 6);
        System.out.println("swapped " + people);
        List<Integer> nums = new ArrayList<Integer>();
        for (int i = 0; i < 10; i++) {
            nums.add(i);
        }
        Collections.shuffle(nums, new Random(42));
        System.out.println("shuffled " + nums);
        Collections.rotate(nums, 3);
        System.out.println("rotated " + nums);
        Collections.sort(nums);
        System.out.println("binarySearch list " + Collections.binarySearch(nums, 6) + " frequency "
                + Collections.frequency(Arrays.asList(1, 2, 1, 1), 1));
        System.out.println("nCopies " + Collections.nCopies(3, "ab") + " singleton " + Collections.singletonList(9)
                + " empty " + Collections.emptyList() + Collections.emptyMap());
        List<String> ro = Collections.unmodifiableList(Arrays.asList("a", "b"));
        try {
            ro.set(0, "c");
        } catch (UnsupportedOperationException e) {
            System.out.println("unmodifiable " + ro);
        }
        String[] strs = {"pear", "Apple", "banana", "apple"};
        Arrays.sort(strs);
        System.out.println(Arrays.toString(strs));
        Arrays.sort(strs, String.CASE_INSENSITIVE_ORDER);
        System.out.println(Arrays.toString(strs));
        Integer[] boxed = {3, 1, 2};
        Arrays.sort(boxed, Collections.reverseOrder());
        System.out.println(Arrays.toString(boxed));
        int[] filled = new int[5];
        Arrays.fill(filled, 7);
        Arrays.fill(filled, 1, 3, 0);
        System.out.println(Arrays.toString(filled) + " " + Arrays.toString(Arrays.copyOf(filled, 7)) + " "
                + Arrays.toString(Arrays.copyOfRange(filled, 1, 4)));
        System.out.println("equals " + Arrays.equals(new int[] {1, 2}, new int[] {1, 2}) + " hash "
                + Arrays.hashCode(new int[] {1, 2}) + " " + Arrays.hashCode(new Object[] {"a", null}));
        int[][] nested = {{1, 2}, {3}};
        System.out.println("deep " + Arrays.deepToString(nested) + " " + Arrays.deepToString(new Object[] {"x", new String[] {"y"}})
                + " " + Arrays.deepEquals(new int[][] {{1}}, new int[][] {{1}}));

        Random r = new Random(12345);
        System.out.println("Random ints " + r.nextInt() + " " + r.nextInt(100) + " " + r.nextInt(1 << 20) + " "
                + r.nextLong() + " " + r.nextBoolean());
        System.out.println("Random doubles " + r.nextDouble() + " " + r.nextFloat() + " " + r.nextGaussian());
        byte[] bytes = new byte[6];
        r.nextBytes(bytes);
        System.out.println("Random bytes " + Arrays.toString(bytes));
        r.setSeed(12345);
        System.out.println("reseeded " + r.nextInt());

        StringTokenizer st = new StringTokenizer("a b\tc,d", " \t,");
        System.out.print("tokens " + st.countTokens() + ":");
        while (st.hasMoreTokens()) {
            System.out.print(" " + st.nextToken());
        }
        System.out.println();
        StringTokenizer withDelims = new StringTokenizer("1+2-3", "+-", true);
        StringBuilder sb = new StringBuilder();
        while (withDelims.hasMoreElements()) {
            sb.append('[').append(withDelims.nextElement()).append(']');
        }
        System.out.println(sb);
        StringJoiner joiner = new StringJoiner(", ", "{", "}");
        joiner.add("x").add("y");
        System.out.println(joiner + " " + new StringJoiner("-").setEmptyValue("EMPTY"));
        System.out.println("Objects " + Objects.equals(null, null) + " " + Objects.hashCode(null) + " "
                + Objects.toString(null, "dflt") + " " + Objects.hash(1, "a") + " " + Objects.isNull(null));
        try {
            Objects.requireNonNull(null, "must not be null");
        } catch (NullPointerException e) {
            System.out.println("requireNonNull: " + e.getMessage());
        }
        Set<Person> set = new HashSet<Person>();
        set.add(new Person("Zed", 1));
        System.out.println("custom equals/hashCode " + set.contains(new Person("Zed", 1)));
    }
}
