import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.net.URI;
import java.time.Duration;
import java.time.Instant;
import java.time.LocalDate;
import java.time.LocalDateTime;
import java.time.LocalTime;
import java.time.OffsetDateTime;
import java.time.Period;
import java.time.Year;
import java.time.ZoneId;
import java.time.ZoneOffset;
import java.time.ZonedDateTime;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.EnumMap;
import java.util.EnumSet;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Hashtable;
import java.util.IdentityHashMap;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.PriorityQueue;
import java.util.Properties;
import java.util.Set;
import java.util.Stack;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.UUID;
import java.util.Vector;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;
import java.util.zip.CRC32;

/**
 * Library classes in an object stream, one table row each: the bytes
 * (length and CRC; the hex too with the argument "hex") must equal what the
 * JDK writes, and the object read back must print as the original.
 */
public class SerialLibrary {

    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    static boolean hex;

    static void dump(String title, byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println(title + ": " + bytes.length + " bytes, crc " + Long.toHexString(crc.getValue()));
        StringBuilder line = new StringBuilder();
        for (int i = 0; hex && i < bytes.length; i++) {
            line.append(String.format("%02x", bytes[i] & 0xFF));
            if (i % 48 == 47 || i == bytes.length - 1) {
                System.out.println("  " + line);
                line.setLength(0);
            }
        }
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static java.util.BitSet grown() {
        java.util.BitSet b = new java.util.BitSet();
        b.set(0);
        b.set(2);
        b.set(191);
        b.clear(191);
        b.set(100);
        return b;
    }

    static java.util.BitSet sized(java.util.BitSet b) {
        b.set(3);
        return b;
    }

    /** A row: a title and the object, as a lambda-free pair. */
    static Object[] row(String title, Object o) {
        return new Object[] {title, o};
    }

    public static void main(String[] args) throws Exception {
        hex = args.length > 0 && args[0].equals("hex");
        List<String> words = Arrays.asList("pear", "apple", "fig", "kiwi", "plum");
        Map<String, Integer> lengths = new HashMap<String, Integer>();
        for (String w : words) {
            lengths.put(w, Integer.valueOf(w.length()));
        }

        Vector<Object> vector = new Vector<Object>();
        vector.add("v");
        vector.add(Integer.valueOf(1));
        vector.add(null);
        Stack<String> stack = new Stack<String>();
        stack.push("bottom");
        stack.push("top");
        Hashtable<String, Integer> table = new Hashtable<String, Integer>(lengths);
        for (int i = 0; i < 30; i++) {
            table.put("key" + i, Integer.valueOf(i));
        }
        Properties props = new Properties();
        props.setProperty("name", "kiv");
        props.setProperty("version", "1");
        Properties withDefaults = new Properties(props);
        withDefaults.setProperty("mode", "fast");
        ArrayDeque<Integer> deque = new ArrayDeque<Integer>();
        for (int i = 0; i < 20; i++) {
            deque.addFirst(Integer.valueOf(i));
        }
        deque.pollLast();
        PriorityQueue<String> queue = new PriorityQueue<String>(words);
        PriorityQueue<String> reversed = new PriorityQueue<String>(4, Collections.reverseOrder());
        reversed.addAll(words);
        IdentityHashMap<String, String> identity = new IdentityHashMap<String, String>();
        identity.put("one", "1");
        EnumMap<Day, String> enumMap = new EnumMap<Day, String>(Day.class);
        enumMap.put(Day.WED, "mid");
        enumMap.put(Day.MON, "start");
        List<String> arrayList = new ArrayList<String>(words);

        Object[][] rows = {
            row("Vector", vector), row("Stack", stack), row("Hashtable", table),
            row("Properties", props), row("Properties with defaults", withDefaults),
            row("ArrayDeque", deque), row("PriorityQueue", queue), row("PriorityQueue reversed", reversed),
            row("IdentityHashMap", identity), row("EnumMap", enumMap), row("EnumMap empty", new EnumMap<Day, String>(Day.class)),
            row("EnumSet", EnumSet.of(Day.TUE, Day.SUN)), row("EnumSet none", EnumSet.noneOf(Day.class)),
            row("BigInteger", new BigInteger("-123456789012345678901234567890")), row("BigInteger zero", BigInteger.ZERO),
            row("BigDecimal", new BigDecimal("3.14159265358979323846")), row("BigDecimal small", new BigDecimal("-0.05")),
            row("UUID", new UUID(0x123456789abcdefL, -42L)), row("Locale", Locale.CANADA_FRENCH), row("Locale language", new Locale("de")),
            row("File", new File("dir/name.txt")), row("URI", URI.create("http://user@example.com:8080/a%20b?q=1#frag")),
            row("emptyList", Collections.emptyList()), row("emptySet", Collections.emptySet()), row("emptyMap", Collections.emptyMap()),
            row("singletonList", Collections.singletonList("only")), row("singleton", Collections.singleton("one")),
            row("singletonMap", Collections.singletonMap("k", "v")),
            row("unmodifiableList", Collections.unmodifiableList(arrayList)),
            row("unmodifiableList linked", Collections.unmodifiableList(new LinkedList<String>(words))),
            row("unmodifiableSet", Collections.unmodifiableSet(new TreeSet<String>(words))),
            row("unmodifiableMap", Collections.unmodifiableMap(new TreeMap<String, Integer>(lengths))),
            row("unmodifiableCollection", Collections.unmodifiableCollection(arrayList)),
            row("synchronizedList", Collections.synchronizedList(arrayList)),
            row("synchronizedMap", Collections.synchronizedMap(new TreeMap<String, Integer>(lengths))),
            row("synchronizedSet", Collections.synchronizedSet(new TreeSet<String>(words))),
            row("Arrays.asList", Arrays.asList("x", "y", null)),
            row("List.of empty", List.of()), row("List.of 1", List.of("a")), row("List.of 3", List.of("a", "b", "c")),
            row("Set.of 2", Set.of("a", "b")), row("Map.of 1", Map.of("k", "v")),
            row("AtomicInteger", new AtomicInteger(-7)), row("AtomicLong", new AtomicLong(1L << 40)),
            row("AtomicBoolean", new AtomicBoolean(true)),
            row("StringBuilder", new StringBuilder("built \u00e9")), row("StringBuffer", new StringBuffer("buffered")),
            row("nCopies", Collections.nCopies(3, "same")), row("reverseOrder(cmp)", Collections.reverseOrder(String.CASE_INSENSITIVE_ORDER)),
            row("LocalDate", LocalDate.of(2024, 2, 29)), row("LocalTime hour", LocalTime.of(7, 0)),
            row("LocalTime minute", LocalTime.of(7, 45)), row("LocalTime second", LocalTime.of(23, 59, 1)),
            row("LocalTime nano", LocalTime.of(0, 0, 0, 5)),
            row("LocalDateTime", LocalDateTime.of(1999, 12, 31, 23, 59, 59, 999999999)),
            row("Instant", Instant.ofEpochSecond(-1234567890L, 42)), row("Duration", Duration.ofSeconds(-90061, 5)),
            row("Period", Period.of(1, -2, 3)), row("Year", Year.of(-44)),
            row("ZoneOffset", ZoneOffset.ofHoursMinutes(5, 30)), row("ZoneOffset seconds", ZoneOffset.ofTotalSeconds(3601)),
            row("ZoneId", ZoneId.of("Europe/Paris")),
            row("ZonedDateTime", ZonedDateTime.of(2021, 3, 28, 3, 30, 0, 0, ZoneId.of("Europe/Paris"))),
            row("ZonedDateTime offset", ZonedDateTime.of(2021, 1, 1, 0, 0, 0, 0, ZoneOffset.ofHours(-8))),
            row("Random", new java.util.Random(42)), row("BitSet", grown()),
            row("BitSet sized", sized(new java.util.BitSet(200))),
            row("Pattern", java.util.regex.Pattern.compile("a+(b|c)", java.util.regex.Pattern.CASE_INSENSITIVE)),
            row("CopyOnWriteArrayList", new java.util.concurrent.CopyOnWriteArrayList<String>(words)),
            row("AtomicReference", new java.util.concurrent.atomic.AtomicReference<String>("ref")),
            row("OffsetDateTime", OffsetDateTime.of(2000, 1, 2, 3, 4, 5, 6, ZoneOffset.ofTotalSeconds(-3599))),
            row("MathContext", new java.math.MathContext(12, java.math.RoundingMode.DOWN)),
            row("MathContext DECIMAL64", java.math.MathContext.DECIMAL64),
            row("Currency", java.util.Currency.getInstance("EUR")), row("Currency JPY", java.util.Currency.getInstance("JPY")),
            row("Level", java.util.logging.Level.WARNING),
            row("Comparator.naturalOrder", java.util.Comparator.<String>naturalOrder()),
            row("Comparator.reverseOrder", java.util.Comparator.<String>reverseOrder()),
        };
        for (Object[] r : rows) {
            String title = (String) r[0];
            byte[] bytes = write(r[1]);
            dump(title, bytes);
            Object back = read(bytes);
            // Classes that are not public are the library's own business: only their behaviour shows.
            Object shown = back instanceof Set ? new TreeSet<Object>((Set<?>) back) : back;
            if (back instanceof Properties) {
                // Properties keep their keys in an order of the VM's own choosing.
                shown = new TreeMap<Object, Object>((Properties) back) + " defaults "
                        + ((Properties) back).getProperty("name");
            }
            if (back instanceof java.util.Random) {
                shown = "next " + ((java.util.Random) back).nextInt() + " " + ((java.util.Random) back).nextGaussian();
            } else if (back instanceof java.util.regex.Pattern) {
                shown = back + " matches " + ((java.util.regex.Pattern) back).matcher("xAAc").find();
            } else if (back instanceof java.util.concurrent.atomic.AtomicReference) {
                shown = back;
            }
            if (back instanceof java.util.Comparator) {
                shown = "compare(a, B) " + Integer.signum(((java.util.Comparator<String>) back).compare("a", "B"));
            }
            System.out.println("  " + shown + " equal " + back.equals(r[1]) + " same class "
                    + (back.getClass() == r[1].getClass()));
        }

        // Sets and maps of three or more keep their elements in an order of
        // the VM's own choosing: only what they hold is compared.
        Set<String> set3 = Set.of("x", "y", "z");
        Map<String, Integer> map3 = Map.of("a", 1, "b", 2, "c", 3);
        Object set3Back = read(write(set3));
        Object map3Back = read(write(map3));
        System.out.println("Set.of 3 " + new TreeSet<Object>((Set<?>) set3Back) + " equal " + set3.equals(set3Back));
        System.out.println("Map.of 3 " + new TreeMap<Object, Object>((Map<?, ?>) map3Back) + " equal " + map3.equals(map3Back));
        // Canonical objects stay canonical.
        System.out.println("emptyList same " + (read(write(Collections.emptyList())) == Collections.emptyList())
                + ", reverseOrder same " + (read(write(Collections.reverseOrder())) == Collections.reverseOrder()));
        System.out.println("naturalOrder same " + (read(write(java.util.Comparator.naturalOrder())) == java.util.Comparator.naturalOrder())
                + ", Level same " + (read(write(java.util.logging.Level.FINE)) == java.util.logging.Level.FINE)
                + ", Currency same " + (read(write(java.util.Currency.getInstance("USD"))) == java.util.Currency.getInstance("USD")));
    }
}
