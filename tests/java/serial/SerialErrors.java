import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamClass;
import java.io.ObjectStreamField;
import java.io.OptionalDataException;
import java.io.Serializable;
import java.util.ArrayList;
import java.util.Map;
import java.util.TreeMap;

/**
 * Class evolution (a stream whose class descriptor differs from the local
 * class) and the errors of the object streams, with Java's messages: wrong
 * serialVersionUID, missing class, class that cannot be made, objects that
 * are not Serializable, damaged and cut-off streams, primitive data where an
 * object was expected, and hook-only calls made outside a hook.
 */
public class SerialErrors {

    /**
     * Writes each class descriptor under another name (and, when given,
     * another serialVersionUID), so the reader binds the data of one class to
     * another local class.
     */
    static class Renaming extends ObjectOutputStream {
        final Map<String, String> names;
        final long suid;

        Renaming(ByteArrayOutputStream out, Map<String, String> names, long suid) throws IOException {
            super(out);
            this.names = names;
            this.suid = suid;
        }

        protected void writeClassDescriptor(ObjectStreamClass desc) throws IOException {
            String name = names.get(desc.getName());
            if (name == null) {
                super.writeClassDescriptor(desc);
                return;
            }
            writeUTF(name);
            writeLong(suid != 0 ? suid : desc.getSerialVersionUID());
            writeByte(ObjectStreamClassFlags.SERIALIZABLE);
            ObjectStreamField[] fields = desc.getFields();
            writeShort(fields.length);
            for (ObjectStreamField f : fields) {
                writeByte(f.getTypeCode());
                writeUTF(f.getName());
                if (!f.isPrimitive()) {
                    writeObject(f.getTypeString());
                }
            }
        }
    }

    static class ObjectStreamClassFlags {
        static final int SERIALIZABLE = 0x02;
    }

    static byte[] renamed(Object o, String from, String to, long suid) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        Map<String, String> names = new TreeMap<String, String>();
        names.put(from, to);
        ObjectOutputStream out = new Renaming(bytes, names, suid);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws IOException, ClassNotFoundException {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static void attempt(String what, byte[] b) {
        try {
            Object o = read(b);
            System.out.println(what + ": read " + o);
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        // Evolution: fields only the stream has are dropped, fields only the class has keep their defaults.
        OldShape old = new OldShape();
        old.sides = 4;
        old.name = "square";
        old.removed = 99;
        NewShape shape = (NewShape) read(renamed(old, "OldShape", "NewShape", 0));
        System.out.println("evolved " + shape.sides + " " + shape.name + " added " + shape.added + " " + shape.note);

        attempt("serialVersionUID", renamed(old, "OldShape", "NewShape", 12345L));
        attempt("missing class", renamed(old, "OldShape", "NoSuchShape", 0));
        attempt("no constructor", renamed(old, "OldShape", "Orphan", 0));
        attempt("type changed", renamed(new Widened(), "Widened", "Narrowed", 0));

        try {
            ArrayList<Object> list = new ArrayList<Object>();
            list.add(new Object());
            write(list);
        } catch (Exception e) {
            System.out.println("not serializable: " + e.getClass().getName() + ": " + e.getMessage());
        }

        byte[] good = write(old);
        attempt("bad magic", new byte[] {(byte) 0xAC, (byte) 0xEE, 0, 5});
        attempt("bad version", new byte[] {(byte) 0xAC, (byte) 0xED, 0, 4});
        attempt("type code", new byte[] {(byte) 0xAC, (byte) 0xED, 0, 5, 0x00});
        attempt("bad handle", new byte[] {(byte) 0xAC, (byte) 0xED, 0, 5, 0x71, 0, 0x7e, 0, 9});
        attempt("empty", new byte[0]);
        byte[] negative = {(byte) 0xAC, (byte) 0xED, 0, 5, 0x75, 0x72, 0, 2, '[', 'I', 0x4d, (byte) 0xba, 0x60, 0x26,
            0x76, (byte) 0xea, (byte) 0xb2, (byte) 0xa5, 0x02, 0, 0, 0x78, 0x70, (byte) 0xff, (byte) 0xff, (byte) 0xff, (byte) 0xff};
        attempt("negative array", negative);

        // Every cut-off prefix of a valid stream fails with an IOException, never anything else.
        TreeMap<String, Integer> outcomes = new TreeMap<String, Integer>();
        for (int n = 0; n < good.length; n++) {
            byte[] cut = new byte[n];
            System.arraycopy(good, 0, cut, 0, n);
            String kind;
            try {
                read(cut);
                kind = "read";
            } catch (IOException e) {
                kind = e.getClass().getName();
            } catch (Throwable t) {
                kind = "unexpected " + t;
            }
            Integer count = outcomes.get(kind);
            outcomes.put(kind, count == null ? 1 : count + 1);
        }
        System.out.println("prefixes of " + good.length + " bytes: " + outcomes);

        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeInt(5);
        out.writeObject("after");
        out.close();
        ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
        try {
            in.readObject();
        } catch (OptionalDataException e) {
            System.out.println("optional data length " + e.length + " eof " + e.eof);
        }
        System.out.println("then int " + in.readInt());
        try {
            in.readInt();
        } catch (IOException e) {
            System.out.println("int where an object is: " + e.getClass().getName());
        }
        System.out.println("then " + in.readObject());
        try {
            in.defaultReadObject();
        } catch (IOException e) {
            System.out.println("outside a hook: " + e.getClass().getName() + ": " + e.getMessage());
        }
        try {
            out = new ObjectOutputStream(new ByteArrayOutputStream());
            out.defaultWriteObject();
        } catch (IOException e) {
            System.out.println("outside a hook: " + e.getClass().getName() + ": " + e.getMessage());
        }
        attempt("hook throws", write(new Fussy()));
    }
}

class OldShape implements Serializable {
    private static final long serialVersionUID = 10L;
    int sides;
    int removed;
    String name;

    public String toString() {
        return "OldShape " + sides;
    }
}

class NewShape implements Serializable {
    private static final long serialVersionUID = 10L;
    int sides;
    long added = 5;
    String name;
    String note;
}

class Parent {
    Parent(int required) {
    }
}

class Orphan extends Parent implements Serializable {
    private static final long serialVersionUID = 10L;
    int sides;

    Orphan() {
        super(1);
    }
}

class Widened implements Serializable {
    private static final long serialVersionUID = 11L;
    long value = 3;
}

class Narrowed implements Serializable {
    private static final long serialVersionUID = 11L;
    int value;
}

class Fussy implements Serializable {
    private static final long serialVersionUID = 12L;

    private void readObject(ObjectInputStream in) throws IOException {
        throw new java.io.InvalidObjectException("fussy refuses");
    }
}
