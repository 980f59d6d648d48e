// Linking checks on classes that no longer match what their users were
// compiled against. The stale users are assembled here as class bytes (a
// javac of today would refuse them) and defined by a class loader (so they
// are in another runtime package: the members they use are public). Each is a
// Runnable whose run() uses a member of Target, Iface or Base the wrong way.
// Field and method resolution raise IncompatibleClassChangeError or
// IllegalAccessError instead of reading or writing past an object, and a
// class whose superclass is an interface, that implements a class, or whose
// superclass is missing is refused when it is loaded. Messages are printed up
// to the JDK's module note (" (... are in unnamed module ...)").
import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

public class Linking {
    static class Loader extends ClassLoader {
        Class<?> define(String name, byte[] bytes) {
            return defineClass(name, bytes, 0, bytes.length);
        }
    }

    // A minimal class-file writer: a constant pool, one constructor and one
    // run() method without branches (class version 49: no stack maps).
    static class Assembler {
        final List<byte[]> pool = new ArrayList<byte[]>();
        final Map<String, Integer> indexes = new HashMap<String, Integer>();

        int add(String key, byte[] entry) {
            Integer known = indexes.get(key);
            if (known != null) return known;
            pool.add(entry);
            indexes.put(key, pool.size());
            return pool.size();
        }

        int utf8(String text) {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            try {
                DataOutputStream data = new DataOutputStream(out);
                data.writeByte(1);
                data.writeUTF(text);
            } catch (IOException e) {
                throw new RuntimeException(e);
            }
            return add("U" + text, out.toByteArray());
        }

        static byte[] u2pair(int tag, int a, int b) {
            return new byte[] {(byte) tag, (byte) (a >> 8), (byte) a, (byte) (b >> 8), (byte) b};
        }

        int cls(String name) {
            int n = utf8(name);
            return add("C" + name, new byte[] {7, (byte) (n >> 8), (byte) n});
        }

        int member(int tag, String owner, String name, String type) {
            int c = cls(owner);
            int nt = add("N" + name + type, u2pair(12, utf8(name), utf8(type)));
            return add(tag + owner + "." + name + type, u2pair(tag, c, nt));
        }

        int field(String owner, String name, String type) {
            return member(9, owner, name, type);
        }

        int method(String owner, String name, String type) {
            return member(10, owner, name, type);
        }

        int interfaceMethod(String owner, String name, String type) {
            return member(11, owner, name, type);
        }

        byte[] build(String name, String superName, String[] interfaces, byte[] run) throws IOException {
            int thisIndex = cls(name);
            int superIndex = cls(superName);
            int[] itfs = new int[interfaces.length];
            for (int i = 0; i < interfaces.length; i++) itfs[i] = cls(interfaces[i]);
            int init = method(superName, "<init>", "()V");
            int code = utf8("Code");
            int initName = utf8("<init>");
            int voidType = utf8("()V");
            int runName = utf8("run");
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(out);
            d.writeInt(0xCAFEBABE);
            d.writeShort(0);
            d.writeShort(49);
            d.writeShort(pool.size() + 1);
            for (byte[] entry : pool) d.write(entry);
            d.writeShort(0x0021);
            d.writeShort(thisIndex);
            d.writeShort(superIndex);
            d.writeShort(itfs.length);
            for (int itf : itfs) d.writeShort(itf);
            d.writeShort(0);   // fields
            d.writeShort(2);   // methods
            byte[] initCode = {0x2A, (byte) 0xB7, (byte) (init >> 8), (byte) init, (byte) 0xB1};
            writeMethod(d, initName, voidType, code, initCode, 1);
            writeMethod(d, runName, voidType, code, run, 1);
            d.writeShort(0);   // attributes
            return out.toByteArray();
        }

        static void writeMethod(DataOutputStream d, int name, int type, int codeName, byte[] code, int locals)
                throws IOException {
            d.writeShort(0x0001);
            d.writeShort(name);
            d.writeShort(type);
            d.writeShort(1);
            d.writeShort(codeName);
            d.writeInt(12 + code.length);
            d.writeShort(4);
            d.writeShort(locals);
            d.writeInt(code.length);
            d.write(code);
            d.writeShort(0);
            d.writeShort(0);
        }
    }

    static final int ACONST_NULL = 0x01, ICONST_0 = 0x03, POP = 0x57, RETURN = 0xB1, GETSTATIC = 0xB2,
            PUTSTATIC = 0xB3, GETFIELD = 0xB4, PUTFIELD = 0xB5, INVOKEVIRTUAL = 0xB6, INVOKESTATIC = 0xB8,
            INVOKEINTERFACE = 0xB9;

    static byte[] code(int... bytes) {
        byte[] out = new byte[bytes.length];
        for (int i = 0; i < bytes.length; i++) out[i] = (byte) bytes[i];
        return out;
    }

    static int hi(int index) {
        return index >> 8;
    }

    static int lo(int index) {
        return index & 0xFF;
    }

    static int probes;

    static String cut(Throwable t) {
        String message = t.getMessage();
        if (message != null && message.indexOf(" (") >= 0) message = message.substring(0, message.indexOf(" ("));
        return t.getClass().getName() + ": " + message;
    }

    interface Body {
        byte[] make(Assembler a);
    }

    static void probe(String what, Body body) {
        String name = "Probe" + (++probes);
        String outcome;
        try {
            Assembler a = new Assembler();
            byte[] run = body.make(a);
            byte[] bytes = a.build(name, "java/lang/Object", new String[] {"java/lang/Runnable"}, run);
            Runnable r = (Runnable) new Loader().define(name, bytes).newInstance();
            for (int attempt = 0; attempt < 2; attempt++) {
                try {
                    r.run();
                    outcome = "ran";
                } catch (Throwable t) {
                    outcome = cut(t);
                }
                System.out.println(what + (attempt == 0 ? ": " : " again: ") + outcome);
            }
            return;
        } catch (Throwable t) {
            outcome = "load: " + cut(t);
        }
        System.out.println(what + ": " + outcome);
    }

    static void load(String what, String superName, String[] interfaces) {
        String name = "Probe" + (++probes);
        try {
            byte[] bytes = new Assembler().build(name, superName, interfaces, code(RETURN));
            Class<?> c = new Loader().define(name, bytes);
            System.out.println(what + ": loaded " + c.getName());
        } catch (Throwable t) {
            System.out.println(what + ": " + cut(t));
        }
    }

    public static void main(String[] args) {
        System.out.println("Target " + Target.sfield + " " + new Target().ifield + " " + Iface.VALUE + " " + new Base());
        probe("getfield of a static field", new Body() {
            public byte[] make(Assembler a) {
                int f = a.field("Linking$Target", "sfield", "I");
                return code(ACONST_NULL, GETFIELD, hi(f), lo(f), POP, RETURN);
            }
        });
        probe("putfield of a static field", new Body() {
            public byte[] make(Assembler a) {
                int f = a.field("Linking$Target", "sfield", "I");
                return code(ACONST_NULL, ICONST_0, PUTFIELD, hi(f), lo(f), RETURN);
            }
        });
        probe("getstatic of an instance field", new Body() {
            public byte[] make(Assembler a) {
                int f = a.field("Linking$Target", "ifield", "I");
                return code(GETSTATIC, hi(f), lo(f), POP, RETURN);
            }
        });
        probe("putstatic of an instance field", new Body() {
            public byte[] make(Assembler a) {
                int f = a.field("Linking$Target", "ifield", "I");
                return code(ICONST_0, PUTSTATIC, hi(f), lo(f), RETURN);
            }
        });
        probe("getfield of a private field", new Body() {
            public byte[] make(Assembler a) {
                int f = a.field("Linking$Target", "secret", "I");
                return code(ACONST_NULL, GETFIELD, hi(f), lo(f), POP, RETURN);
            }
        });
        probe("invokestatic of an instance method", new Body() {
            public byte[] make(Assembler a) {
                int m = a.method("Linking$Target", "im", "()V");
                return code(INVOKESTATIC, hi(m), lo(m), RETURN);
            }
        });
        probe("invokevirtual of a static method", new Body() {
            public byte[] make(Assembler a) {
                int m = a.method("Linking$Target", "sm", "(I)V");
                return code(ACONST_NULL, ICONST_0, INVOKEVIRTUAL, hi(m), lo(m), RETURN);
            }
        });
        probe("invokevirtual of a private method", new Body() {
            public byte[] make(Assembler a) {
                int m = a.method("Linking$Target", "pm", "()V");
                return code(ACONST_NULL, INVOKEVIRTUAL, hi(m), lo(m), RETURN);
            }
        });
        probe("invokeinterface of a class's method", new Body() {
            public byte[] make(Assembler a) {
                int m = a.interfaceMethod("Linking$Target", "im", "()V");
                return code(ACONST_NULL, INVOKEINTERFACE, hi(m), lo(m), 1, 0, RETURN);
            }
        });
        probe("invokevirtual of an interface's method", new Body() {
            public byte[] make(Assembler a) {
                int m = a.method("Linking$Iface", "act", "()V");
                return code(ACONST_NULL, INVOKEVIRTUAL, hi(m), lo(m), RETURN);
            }
        });
        probe("a correct static call", new Body() {
            public byte[] make(Assembler a) {
                int m = a.method("Linking$Target", "sm", "(I)V");
                return code(ICONST_0, INVOKESTATIC, hi(m), lo(m), RETURN);
            }
        });
        load("superclass is an interface", "Linking$Iface", new String[0]);
        load("implements a class", "java/lang/Object", new String[] {"Linking$Base"});
        load("superclass missing", "NoSuchSuperclass", new String[0]);
        load("interface missing", "java/lang/Object", new String[] {"NoSuchInterface"});
        load("a correct subclass", "Linking$Base", new String[] {"Linking$Iface"});
    }

    public static class Target {
        public static int sfield = 1;
        public int ifield = 2;
        private int secret = 3;

        public static void sm(int x) {
            sfield += x;
        }

        public void im() {
        }

        private void pm() {
            secret++;
        }
    }

    public interface Iface {
        int VALUE = 4;

        void act();
    }

    public static class Base {
        public String toString() {
            return "Linking$Base";
        }
    }
}
