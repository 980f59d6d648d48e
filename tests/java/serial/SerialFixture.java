import java.io.Externalizable;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.ObjectInput;
import java.io.ObjectInputStream;
import java.io.ObjectOutput;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.TreeSet;

/**
 * Reads SerialFixture.ser, a stream the JDK wrote (run this program with
 * the arguments "write SerialFixture.ser" on the JDK to make it again), and
 * prints what it holds. Most classes here declare no serialVersionUID, so
 * the stream's values must equal the ones computed from these classes.
 */
public class SerialFixture {

    public static void main(String[] args) throws Exception {
        if (args.length == 2 && args[0].equals("write")) {
            ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(args[1]));
            out.writeUTF("fixture");
            out.writeObject(Account.sample());
            out.writeObject(Account.sample());   // a second graph: new objects, descriptors shared
            out.writeObject(Faults.sample());
            out.writeObject(Faults.proxy());
            out.writeObject(Faults.library());
            out.writeLong(-2L);
            out.close();
            return;
        }
        InputStream res = SerialFixture.class.getResourceAsStream("SerialFixture.ser");
        ObjectInputStream in = new ObjectInputStream(res);
        System.out.println("header " + in.readUTF());
        Account a = (Account) in.readObject();
        a.print();
        Account b = (Account) in.readObject();
        System.out.println("second graph distinct " + (a != b) + " owner " + b.owner.name + " same tags "
                + b.tags.equals(a.tags));
        Faults.print((Throwable) in.readObject());
        Object proxy = in.readObject();
        System.out.println("proxy " + java.lang.reflect.Proxy.isProxyClass(proxy.getClass()) + " says "
                + ((Comparable<String>) proxy).compareTo("abc"));
        Object[] library = (Object[]) in.readObject();
        for (Object o : library) {
            System.out.println("library " + o);
        }
        System.out.println("trailer " + in.readLong() + " then " + in.read());
        in.close();
    }
}

/** An exception with a cause and a suppressed one, as the JDK recorded their frames. */
class Faults {
    static Throwable sample() {
        IllegalStateException fault = new IllegalStateException("store failed", new java.io.IOException("disk full"));
        fault.addSuppressed(new IllegalArgumentException("while closing"));
        return fault;
    }

    static void print(Throwable t) {
        java.io.StringWriter text = new java.io.StringWriter();
        t.printStackTrace(new java.io.PrintWriter(text));
        System.out.print(text.toString().replace("\r", ""));
        System.out.println("first frame " + t.getStackTrace()[0].getMethodName() + " line "
                + t.getStackTrace()[0].getLineNumber() + ", cause " + t.getCause().getMessage() + ", suppressed "
                + t.getSuppressed().length);
    }

    static Object proxy() {
        return java.lang.reflect.Proxy.newProxyInstance(Faults.class.getClassLoader(),
                new Class<?>[] {Comparable.class}, new Answer(42));
    }

    static Object[] library() {
        java.util.Properties props = new java.util.Properties();
        props.setProperty("colour", "blue");
        java.util.Hashtable<String, Integer> table = new java.util.Hashtable<String, Integer>();
        table.put("one", Integer.valueOf(1));
        table.put("two", Integer.valueOf(2));
        return new Object[] {java.util.List.of("a", "b"), java.util.Collections.unmodifiableList(new ArrayList<String>(
                Arrays.asList("x", "y"))), new java.math.BigDecimal("-12.50"), new java.math.BigInteger("98765432109876543210"),
            java.time.LocalDate.of(2020, 2, 29), java.time.ZonedDateTime.of(2022, 7, 1, 12, 0, 0, 0,
                java.time.ZoneId.of("Asia/Tokyo")), java.time.Duration.ofMillis(1500), table, props,
            new java.util.UUID(1L, 2L), java.util.EnumSet.of(Kind.CONTRACTOR), new java.util.Vector<String>(Arrays.asList("v")),
            new java.util.ArrayDeque<String>(Arrays.asList("d1", "d2")), new StringBuilder("sb"),
            new java.util.concurrent.atomic.AtomicLong(5), java.util.Locale.UK, new java.io.File("/tmp/x"),
            java.net.URI.create("mailto:someone@example.com"), java.util.Collections.emptyMap(),
            java.util.Collections.singletonList("single")};
    }
}

class Answer implements java.lang.reflect.InvocationHandler, Serializable {
    int value;

    Answer(int value) {
        this.value = value;
    }

    public Object invoke(Object proxy, java.lang.reflect.Method m, Object[] args) {
        return m.getName().equals("compareTo") ? Integer.valueOf(value + ((String) args[0]).length()) : null;
    }
}

class Person implements Serializable {
    String name;
    int age;
    transient String password = "unset";
    Person friend;

    Person(String name, int age) {
        this.name = name;
        this.age = age;
    }
}

/** Not serializable: its constructor runs again when an Employee is read. */
class Entity {
    String origin;

    Entity() {
        origin = "made on read";
    }
}

class Employee extends Entity implements Serializable {
    final String title;
    double salary;
    Kind kind;

    Employee(String title, double salary, Kind kind) {
        this.title = title;
        this.salary = salary;
        this.kind = kind;
        origin = "made by writer";
    }
}

enum Kind {
    STAFF, CONTRACTOR
}

class Ledger implements Serializable {
    transient List<Long> entries = new ArrayList<Long>();

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        out.writeInt(entries.size());
        for (Long e : entries) {
            out.writeLong(e.longValue());
        }
        out.writeObject("end of ledger");
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        entries = new ArrayList<Long>();
        for (int n = in.readInt(); n > 0; n--) {
            entries.add(Long.valueOf(in.readLong()));
        }
        entries.add(Long.valueOf(((String) in.readObject()).length()));
    }
}

class Address implements Externalizable {
    String street;
    int number;

    public Address() {
    }

    Address(String street, int number) {
        this.street = street;
        this.number = number;
    }

    public void writeExternal(ObjectOutput out) throws IOException {
        out.writeUTF(street);
        out.writeShort(number);
    }

    public void readExternal(ObjectInput in) throws IOException {
        street = in.readUTF();
        number = in.readShort();
    }
}

class Account implements Serializable {
    Person owner;
    Person[] holders;
    Employee manager;
    Ledger ledger;
    Address address;
    List<String> tags;
    Map<String, Integer> limits;
    Map<Integer, String> ordered;
    HashSet<Integer> codes;
    LinkedList<String> queue;
    TreeMap<String, Long> sorted;
    TreeSet<Integer> ranks;
    Date opened;
    char[] pin;
    double[] rates;
    Object[] mixed;
    boolean active;
    byte flags;
    short branch;
    float score;
    long id;

    static Account sample() {
        Account a = new Account();
        a.owner = new Person("Ada", 36);
        Person bob = new Person("Bob", 41);
        a.owner.friend = bob;
        bob.friend = a.owner;
        a.holders = new Person[] {a.owner, bob, null};
        a.manager = new Employee("lead", 5250.75, Kind.CONTRACTOR);
        a.ledger = new Ledger();
        a.ledger.entries.add(Long.valueOf(100));
        a.ledger.entries.add(Long.valueOf(-25));
        a.address = new Address("Main St", 12);
        a.tags = new ArrayList<String>(Arrays.asList("gold", "joint", "gold"));
        a.limits = new HashMap<String, Integer>();
        a.limits.put("daily", Integer.valueOf(500));
        a.limits.put("monthly", Integer.valueOf(9000));
        a.limits.put("atm", null);
        a.ordered = new LinkedHashMap<Integer, String>();
        a.ordered.put(Integer.valueOf(3), "three");
        a.ordered.put(Integer.valueOf(1), "one");
        a.codes = new HashSet<Integer>(Arrays.asList(Integer.valueOf(7), Integer.valueOf(70000), Integer.valueOf(-3)));
        a.queue = new LinkedList<String>(Arrays.asList("first", "second"));
        a.sorted = new TreeMap<String, Long>();
        a.sorted.put("pear", Long.valueOf(3));
        a.sorted.put("apple", Long.valueOf(1));
        a.ranks = new TreeSet<Integer>(Arrays.asList(Integer.valueOf(5), Integer.valueOf(-5), Integer.valueOf(0)));
        a.opened = new Date(1234567890123L);
        a.pin = new char[] {'1', '9', '\u00df'};
        a.rates = new double[] {0.5, -1e-9};
        a.mixed = new Object[] {Kind.STAFF, Boolean.TRUE, Byte.valueOf((byte) 1), Short.valueOf((short) 2),
            Long.valueOf(3), Float.valueOf(4.5f), Double.valueOf(6.25), Character.valueOf('c'), "\u4e2d\u6587", a.owner};
        a.active = true;
        a.flags = (byte) 0x81;
        a.branch = 4321;
        a.score = 98.5f;
        a.id = 1L << 40;
        return a;
    }

    void print() {
        System.out.println("owner " + owner.name + " " + owner.age + " password " + owner.password + " friend "
                + owner.friend.name + " back " + (owner.friend.friend == owner));
        System.out.println("holders " + holders.length + " " + (holders[0] == owner) + " " + holders[1].name + " "
                + holders[2]);
        System.out.println("manager " + manager.title + " " + manager.salary + " " + manager.kind + " origin "
                + manager.origin + " same enum " + (manager.kind == Kind.CONTRACTOR));
        System.out.println("ledger " + ledger.entries);
        System.out.println("address " + address.street + " " + address.number);
        System.out.println("tags " + tags + " " + tags.getClass().getName());
        System.out.println("limits " + new TreeMap<String, Integer>(limits).toString().replace("null", "none")
                + " size " + limits.size() + " " + limits.get("daily"));
        System.out.println("ordered " + ordered + " codes " + codes.size() + " " + codes.contains(Integer.valueOf(70000)));
        System.out.println("queue " + queue + " sorted " + sorted + " first " + sorted.firstKey() + " ranks " + ranks
                + " " + ranks.contains(Integer.valueOf(-5)));
        System.out.println("opened " + opened.getTime());
        System.out.println("pin " + new String(pin) + " rates " + Arrays.toString(rates));
        System.out.println("mixed " + Arrays.toString(Arrays.copyOf(mixed, 9)) + " owner again " + (mixed[9] == owner));
        System.out.println("primitives " + active + " " + flags + " " + branch + " " + score + " " + id);
    }
}
