import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.Externalizable;
import java.io.IOException;
import java.io.ObjectInput;
import java.io.ObjectInputStream;
import java.io.ObjectOutput;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Date;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.LinkedList;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.zip.CRC32;

/**
 * Writes a graph of objects of every kind the object stream knows, prints
 * the bytes (they must equal what the JDK writes for the same objects) and
 * reads the graph back. Several classes have no serialVersionUID, so the
 * bytes also show that the one computed from the class matches.
 */
public class SerialRoundTrip {

    /** Length and CRC of a stream, and its bytes in hex when it is short. */
    static void dump(String title, byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println(title + ": " + bytes.length + " bytes, crc " + Long.toHexString(crc.getValue()));
        if (bytes.length > 3000) {
            return;
        }
        StringBuilder line = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            line.append(String.format("%02x", bytes[i] & 0xFF));
            if (i % 32 == 31 || i == bytes.length - 1) {
                System.out.println("  " + line);
                line.setLength(0);
            }
        }
    }

    static byte[] write(Object... objects) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        for (Object o : objects) {
            out.writeObject(o);
        }
        out.close();
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws Exception {
        Holder h = Holder.make();

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeInt(7);
        out.writeObject(h);
        out.writeUTF("between");
        out.writeObject(h);              // a back-reference to the whole graph
        out.writeUnshared(h.p1);         // written anew
        out.writeObject(h.p1);           // still the first copy's handle
        out.reset();
        out.writeObject(h.p1);           // after a reset: written anew once more
        out.writeDouble(2.5);
        out.flush();
        byte[] graph = bytes.toByteArray();
        dump("graph", graph);

        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(graph));
        System.out.println("int " + in.readInt());
        Holder back = (Holder) in.readObject();
        back.print();
        System.out.println("utf " + in.readUTF());
        System.out.println("same holder again: " + (in.readObject() == back));
        Point unshared = (Point) in.readObject();
        Point shared = (Point) in.readObject();
        Point afterReset = (Point) in.readObject();
        System.out.println("unshared copy " + unshared + " distinct " + (unshared != back.p1)
                + ", shared " + (shared == back.p1) + ", after reset distinct " + (afterReset != back.p1));
        System.out.println("double " + in.readDouble() + ", then " + in.read());

        // Long strings, class objects and descriptors, primitive arrays of each type.
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < 70000; i++) {
            sb.append((char) ('a' + i % 26));
        }
        sb.append("\u00e9\u4e2d\u0000");
        String longText = sb.toString();
        Object[] misc = {longText, Point.class, String.class, int[].class,
            new boolean[] {true, false}, new byte[] {-1, 2}, new char[] {'x', '\u20ac'}, new short[] {-300},
            new float[] {1.5f, Float.NaN}, new double[] {-0.0, 1e300}, new long[] {Long.MIN_VALUE},
            new String[][] {{"a"}, null, {}}};
        byte[] miscBytes = write((Object) misc);
        dump("misc", miscBytes);
        Object[] miscBack = (Object[]) new ObjectInputStream(new ByteArrayInputStream(miscBytes)).readObject();
        String s = (String) miscBack[0];
        System.out.println("long string " + s.length() + " equal " + s.equals(longText));
        System.out.println("classes " + miscBack[1] + " " + miscBack[2] + " " + miscBack[3]
                + " same " + (miscBack[1] == Point.class));
        System.out.println(Arrays.toString((boolean[]) miscBack[4]) + Arrays.toString((byte[]) miscBack[5])
                + Arrays.toString((char[]) miscBack[6]) + Arrays.toString((short[]) miscBack[7])
                + Arrays.toString((float[]) miscBack[8]) + Arrays.toString((double[]) miscBack[9])
                + Arrays.toString((long[]) miscBack[10]) + Arrays.deepToString((String[][]) miscBack[11]));

        // Primitive data longer than one block record, mixed with objects.
        bytes = new ByteArrayOutputStream();
        out = new ObjectOutputStream(bytes);
        for (int i = 0; i < 300; i++) {
            out.writeInt(i);
        }
        out.writeObject("mid");
        out.write(new byte[2000], 0, 2000);
        out.close();
        byte[] blocks = bytes.toByteArray();
        dump("blocks", blocks);
        in = new ObjectInputStream(new ByteArrayInputStream(blocks));
        long sum = 0;
        for (int i = 0; i < 300; i++) {
            sum += in.readInt();
        }
        System.out.println("blocks sum " + sum + " " + in.readObject() + " available " + in.available());
        byte[] rest = new byte[2000];
        in.readFully(rest);
        System.out.println("rest read, then " + in.read());

        ObjectStreamClass d = ObjectStreamClass.lookup(Point.class);
        System.out.println("descriptor " + d.getName() + " " + d.getSerialVersionUID() + " fields "
                + Arrays.toString(d.getFields()));
        System.out.println("Fields descriptor " + Arrays.toString(ObjectStreamClass.lookup(Fields.class).getFields()));
        System.out.println("not serializable: " + ObjectStreamClass.lookup(Object.class));
    }
}

class Point implements Serializable {
    int x;
    int y;
    transient int cache = 7;
    static int created;

    Point(int x, int y) {
        this.x = x;
        this.y = y;
        created++;
    }

    public String toString() {
        return "(" + x + "," + y + " cache " + cache + ")";
    }
}

/** Not serializable: its no-argument constructor runs when a Child is read. */
class Base {
    int baseValue;

    Base() {
        baseValue = 42;
    }

    Base(int v) {
        baseValue = v;
    }
}

class Child extends Base implements Serializable {
    private static final long serialVersionUID = 1L;
    String name;
    Child other;
    final long stamp;

    Child(String name, long stamp) {
        super(5);
        this.name = name;
        this.stamp = stamp;
    }
}

class GrandChild extends Child {
    double weight = 1.25;

    GrandChild() {
        super("grand", 99L);
    }
}

/** Hooks that add data of their own around the default fields. */
class Hooked implements Serializable {
    private static final long serialVersionUID = 2L;
    int count;
    transient String secret;
    transient int[] extra;

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        out.writeInt(count * 2);
        out.writeUTF(secret);
        out.writeObject(new int[] {count, -count});
        out.writeBoolean(true);
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        int twice = in.readInt();
        secret = in.readUTF() + "/" + twice;
        extra = (int[]) in.readObject();
        // The trailing boolean is left unread: the stream skips it.
    }
}

/** A stream form of its own: serialPersistentFields written through PutField. */
class Fields implements Serializable {
    private static final long serialVersionUID = 3L;
    private static final ObjectStreamField[] serialPersistentFields = {
        new ObjectStreamField("size", int.class), new ObjectStreamField("label", String.class),
        new ObjectStreamField("ratio", double.class)};
    transient String text;
    transient int n;

    private void writeObject(ObjectOutputStream out) throws IOException {
        ObjectOutputStream.PutField pf = out.putFields();
        pf.put("label", text);
        pf.put("size", n);
        pf.put("ratio", 0.5);
        out.writeFields();
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        ObjectInputStream.GetField gf = in.readFields();
        text = (String) gf.get("label", null);
        n = gf.get("size", -1);
        text += " ratio " + gf.get("ratio", 0.0) + " defaulted " + gf.defaulted("size");
    }
}

class Ext implements Externalizable {
    private static final long serialVersionUID = 4L;
    String word;
    int times;

    public Ext() {
        word = "constructed";
    }

    public void writeExternal(ObjectOutput out) throws IOException {
        out.writeInt(times);
        out.writeObject(word);
    }

    public void readExternal(ObjectInput in) throws IOException, ClassNotFoundException {
        times = in.readInt();
        word = word + "+" + in.readObject();
    }
}

enum Color {
    RED, GREEN {
        public String toString() {
            return "green!";
        }
    }, BLUE
}

class Singleton implements Serializable {
    private static final long serialVersionUID = 5L;
    static final Singleton INSTANCE = new Singleton();

    private Object readResolve() {
        return INSTANCE;
    }
}

/** Replaced by a Point when written. */
class Stand implements Serializable {
    private static final long serialVersionUID = 6L;

    Object writeReplace() {
        return new Point(-1, -2);
    }
}

class Holder implements Serializable {
    private static final long serialVersionUID = 7L;
    boolean z;
    byte b;
    char c;
    short s;
    int i;
    long j;
    float f;
    double d;
    String str;
    String empty;
    String nothing;
    Object[] objs;
    int[] ints;
    long[][] grid;
    Color color;
    Color green;
    Point p1;
    Point p2;
    Child child;
    GrandChild grand;
    Hooked hooked;
    Fields fields;
    Ext ext;
    Singleton single;
    Object replaced;
    List<Object> list;
    Map<String, Integer> map;
    Map<String, String> linked;
    Set<String> set;
    List<Integer> queue;
    Map<String, Integer> sorted;
    Set<String> sortedSet;
    Date date;
    Integer boxed;
    Character letter;
    Class<?> type;

    static Holder make() {
        Holder h = new Holder();
        h.z = true;
        h.b = -7;
        h.c = '\u00e9';
        h.s = -1234;
        h.i = 123456789;
        h.j = -9876543210L;
        h.f = 3.25f;
        h.d = Math.PI;
        h.str = "h\u00e9llo \u4e16\u754c";
        h.empty = "";
        h.p1 = new Point(1, 2);
        h.p2 = h.p1;
        h.objs = new Object[] {h.p1, "h\u00e9llo \u4e16\u754c", null, h, 5L};
        h.ints = new int[] {1, -1, Integer.MAX_VALUE};
        h.grid = new long[][] {{1, 2}, {}, null};
        h.color = Color.BLUE;
        h.green = Color.GREEN;
        h.child = new Child("kid", 1234567L);
        h.child.other = h.child;
        h.grand = new GrandChild();
        h.grand.other = h.child;
        h.hooked = new Hooked();
        h.hooked.count = 21;
        h.hooked.secret = "psst";
        h.fields = new Fields();
        h.fields.text = "labelled";
        h.fields.n = 77;
        h.ext = new Ext();
        h.ext.word = "ext";
        h.ext.times = 3;
        h.single = Singleton.INSTANCE;
        h.replaced = new Stand();
        h.list = new ArrayList<Object>();
        h.list.add("one");
        h.list.add(Integer.valueOf(2));
        h.list.add(h.p1);
        h.list.add(null);
        h.map = new HashMap<String, Integer>();
        for (String k : new String[] {"alpha", "beta", "gamma", "delta", "epsilon"}) {
            h.map.put(k, Integer.valueOf(k.length()));
        }
        h.linked = new LinkedHashMap<String, String>();
        h.linked.put("z", "last letter");
        h.linked.put("a", "first letter");
        h.set = new LinkedHashSet<String>(Arrays.asList("x", "y", "x", "w"));
        h.queue = new LinkedList<Integer>(Arrays.asList(Integer.valueOf(3), Integer.valueOf(1)));
        h.sorted = new TreeMap<String, Integer>(h.map);
        h.sortedSet = new TreeSet<String>(h.map.keySet());
        h.date = new Date(1700000000000L);
        h.boxed = Integer.valueOf(-5);
        h.letter = Character.valueOf('Q');
        h.type = Holder.class;
        return h;
    }

    void print() {
        System.out.println("primitives " + z + " " + b + " " + (int) c + " " + s + " " + i + " " + j + " " + f + " " + d);
        System.out.println("strings " + str + " [" + empty + "] " + nothing);
        System.out.println("objs " + objs.length + " " + objs[0] + " " + (objs[0] == p1) + " " + (objs[1] == str)
                + " " + objs[2] + " " + (objs[3] == this) + " " + objs[4]);
        System.out.println("ints " + Arrays.toString(ints) + " grid " + Arrays.deepToString(grid));
        System.out.println("enums " + color + " " + (color == Color.BLUE) + " " + green + " " + (green == Color.GREEN));
        System.out.println("points " + p1 + " shared " + (p1 == p2));
        System.out.println("child " + child.name + " base " + child.baseValue + " stamp " + child.stamp
                + " cycle " + (child.other == child));
        System.out.println("grand " + grand.name + " " + grand.weight + " base " + grand.baseValue
                + " other " + (grand.other == child));
        System.out.println("hooked " + hooked.count + " " + hooked.secret + " " + Arrays.toString(hooked.extra));
        System.out.println("fields " + fields.text + " " + fields.n);
        System.out.println("ext " + ext.word + " " + ext.times);
        System.out.println("singleton resolved " + (single == Singleton.INSTANCE));
        System.out.println("replaced " + replaced.getClass().getName() + " " + replaced);
        System.out.println("list " + list + " shares point " + (list.get(2) == p1));
        System.out.println("map " + map + " " + map.getClass().getName());
        System.out.println("linked " + linked + " set " + set);
        System.out.println("queue " + queue + " sorted " + sorted + " " + sortedSet);
        System.out.println("date " + date.getTime() + " boxed " + boxed + " letter " + letter + " type " + type);
    }
}
