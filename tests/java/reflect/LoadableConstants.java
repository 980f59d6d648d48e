import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.lang.invoke.MethodHandle;
import java.lang.invoke.MethodHandles;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

// Method handle, method type and dynamic constants loaded by ldc/ldc2_w. No
// Java compiler emits them for ordinary code, so the program writes a small
// class file holding them, defines it with its own loader and runs it.
public class LoadableConstants {
    public static final String LABEL = "label";
    public static int bootstrapRuns;

    public enum Color { RED, GREEN }

    public static int twice(int x) { return 2 * x; }

    public static String join(String s, int n) { return s + n; }

    public static Object describe(MethodHandles.Lookup lookup, String name, Class<?> type, Object... args) {
        StringBuilder text = new StringBuilder(name + ":" + type.getSimpleName());
        for (Object a : args) text.append(' ').append(a == null ? "null" : a.getClass().getSimpleName() + "=" + a);
        return text.toString();
    }

    public static Object counted(MethodHandles.Lookup lookup, String name, Class<?> type) {
        return "run " + (++bootstrapRuns) + " from " + lookup.lookupClass().getName();
    }

    public static Object answer(MethodHandles.Lookup lookup, String name, Class<?> type) { return 42; }

    public static Object wide(MethodHandles.Lookup lookup, String name, Class<?> type) { return 1L << 40; }

    public static Object failing(MethodHandles.Lookup lookup, String name, Class<?> type) {
        throw new IllegalStateException("no value for " + name);
    }

    public static Object wrongType(MethodHandles.Lookup lookup, String name, Class<?> type) { return "text"; }

    // ---- A minimal class file writer.
    static final class ClassBytes {
        final ByteArrayOutputStream poolBytes = new ByteArrayOutputStream();
        final DataOutputStream pool = new DataOutputStream(poolBytes);
        final List<String> keys = new ArrayList<>();
        final ByteArrayOutputStream methodBytes = new ByteArrayOutputStream();
        final DataOutputStream methods = new DataOutputStream(methodBytes);
        int methodCount;
        final List<int[]> bootstraps = new ArrayList<>();

        int entry(String key, int tag, byte[] body, int width) throws IOException {
            int at = keys.indexOf(key);
            if (at >= 0) return at + 1;
            pool.writeByte(tag);
            pool.write(body);
            keys.add(key);
            if (width == 2) keys.add(key + "+");
            return keys.size() - width + 1;
        }

        static byte[] u2(int... values) {
            byte[] out = new byte[values.length * 2];
            for (int i = 0; i < values.length; i++) {
                out[2 * i] = (byte) (values[i] >> 8);
                out[2 * i + 1] = (byte) values[i];
            }
            return out;
        }

        int utf8(String s) throws IOException {
            ByteArrayOutputStream b = new ByteArrayOutputStream();
            new DataOutputStream(b).writeUTF(s);
            return entry("U" + s, 1, b.toByteArray(), 1);
        }
        int cls(String name) throws IOException { return entry("C" + name, 7, u2(utf8(name)), 1); }
        int string(String s) throws IOException { return entry("S" + s, 8, u2(utf8(s)), 1); }
        int integer(int v) throws IOException {
            return entry("I" + v, 3, new byte[] {(byte) (v >> 24), (byte) (v >> 16), (byte) (v >> 8), (byte) v}, 1);
        }
        int wide(int tag, long bits) throws IOException {
            byte[] b = new byte[8];
            for (int i = 0; i < 8; i++) b[i] = (byte) (bits >> (56 - 8 * i));
            return entry("W" + tag + ":" + bits, tag, b, 2);
        }
        int nat(String name, String desc) throws IOException {
            return entry("N" + name + desc, 12, u2(utf8(name), utf8(desc)), 1);
        }
        int member(int tag, String owner, String name, String desc) throws IOException {
            return entry("M" + tag + owner + name + desc, tag, u2(cls(owner), nat(name, desc)), 1);
        }
        int handle(int kind, int tag, String owner, String name, String desc) throws IOException {
            int ref = member(tag, owner, name, desc);
            return entry("H" + kind + ":" + ref, 15, new byte[] {(byte) kind, (byte) (ref >> 8), (byte) ref}, 1);
        }
        int methodType(String desc) throws IOException { return entry("T" + desc, 16, u2(utf8(desc)), 1); }
        int dynamic(String name, String desc, int bootstrapHandle, int... args) throws IOException {
            int[] spec = new int[args.length + 1];
            spec[0] = bootstrapHandle;
            System.arraycopy(args, 0, spec, 1, args.length);
            int number = bootstraps.size();
            bootstraps.add(spec);
            return entry("D" + number, 17, u2(number, nat(name, desc)), 1);
        }

        void method(String name, String desc, int maxStack, byte[] code) throws IOException {
            methodCount++;
            methods.writeShort(0x0009);
            methods.writeShort(utf8(name));
            methods.writeShort(utf8(desc));
            methods.writeShort(1);
            methods.writeShort(utf8("Code"));
            methods.writeInt(12 + code.length);
            methods.writeShort(maxStack);
            methods.writeShort(0);
            methods.writeInt(code.length);
            methods.write(code);
            methods.writeShort(0);
            methods.writeShort(0);
        }

        byte[] finish(String name) throws IOException {
            int self = cls(name), superClass = cls("java/lang/Object"), attribute = utf8("BootstrapMethods");
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            DataOutputStream d = new DataOutputStream(out);
            d.writeInt(0xCAFEBABE);
            d.writeShort(0);
            d.writeShort(55);
            d.writeShort(keys.size() + 1);
            d.write(poolBytes.toByteArray());
            d.writeShort(0x0021);
            d.writeShort(self);
            d.writeShort(superClass);
            d.writeShort(0);
            d.writeShort(0);
            d.writeShort(methodCount);
            d.write(methodBytes.toByteArray());
            d.writeShort(1);
            d.writeShort(attribute);
            int length = 2;
            for (int[] b : bootstraps) length += 2 * (b.length + 1);
            d.writeInt(length);
            d.writeShort(bootstraps.size());
            for (int[] b : bootstraps) {
                d.writeShort(b[0]);
                d.writeShort(b.length - 1);
                for (int i = 1; i < b.length; i++) d.writeShort(b[i]);
            }
            return out.toByteArray();
        }
    }

    static final int GET_STATIC = 2, INVOKE_VIRTUAL = 5, INVOKE_STATIC = 6, NEW_INVOKE_SPECIAL = 8,
            INVOKE_INTERFACE = 9, METHODREF = 10, INTERFACE_METHODREF = 11, FIELDREF = 9;
    static final String SELF = "LoadableConstants";
    static final String BOOTSTRAP = "(Ljava/lang/invoke/MethodHandles$Lookup;Ljava/lang/String;Ljava/lang/Class;)";
    static final String CB = "java/lang/invoke/ConstantBootstraps";

    // Code that returns the constants at `indexes` in a new Object[].
    static byte[] arrayOf(ClassBytes c, int... indexes) throws IOException {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        b.write(0x10); b.write(indexes.length);                                  // bipush n
        b.write(0xBD); b.write(ClassBytes.u2(c.cls("java/lang/Object")));         // anewarray Object
        for (int i = 0; i < indexes.length; i++) {
            b.write(0x59);                                                       // dup
            b.write(0x10); b.write(i);                                           // bipush i
            b.write(0x13); b.write(ClassBytes.u2(indexes[i]));                   // ldc_w
            b.write(0x53);                                                       // aastore
        }
        b.write(0xB0);                                                           // areturn
        return b.toByteArray();
    }

    static byte[] loadAndReturn(int opcode, int index, int returnOpcode) {
        byte[] i = ClassBytes.u2(index);
        return new byte[] {(byte) opcode, i[0], i[1], (byte) returnOpcode};
    }

    static byte[] generate() throws IOException {
        ClassBytes c = new ClassBytes();
        int userDescribe = c.handle(INVOKE_STATIC, METHODREF, SELF, "describe",
                BOOTSTRAP.replace(")", "[Ljava/lang/Object;)") + "Ljava/lang/Object;");
        int[] constants = {
            c.methodType("(ILjava/lang/String;)Ljava/util/List;"),
            c.handle(INVOKE_STATIC, METHODREF, SELF, "twice", "(I)I"),
            c.handle(INVOKE_VIRTUAL, METHODREF, "java/lang/String", "concat", "(Ljava/lang/String;)Ljava/lang/String;"),
            c.handle(NEW_INVOKE_SPECIAL, METHODREF, "java/lang/StringBuilder", "<init>", "(Ljava/lang/String;)V"),
            c.handle(GET_STATIC, FIELDREF, SELF, "LABEL", "Ljava/lang/String;"),
            c.handle(INVOKE_INTERFACE, INTERFACE_METHODREF, "java/util/List", "size", "()I"),
            c.dynamic("I", "Ljava/lang/Class;", c.handle(INVOKE_STATIC, METHODREF, CB, "primitiveClass",
                    BOOTSTRAP + "Ljava/lang/Class;")),
            c.dynamic("_", "Ljava/lang/Object;", c.handle(INVOKE_STATIC, METHODREF, CB, "nullConstant",
                    BOOTSTRAP + "Ljava/lang/Object;")),
            c.dynamic("GREEN", "LLoadableConstants$Color;", c.handle(INVOKE_STATIC, METHODREF, CB, "enumConstant",
                    BOOTSTRAP + "Ljava/lang/Enum;")),
            c.dynamic("LABEL", "Ljava/lang/String;", c.handle(INVOKE_STATIC, METHODREF, CB, "getStaticFinal",
                    BOOTSTRAP.replace(")", "Ljava/lang/Class;)") + "Ljava/lang/Object;"), c.cls(SELF)),
            c.dynamic("_", "Ljava/lang/String;", c.handle(INVOKE_STATIC, METHODREF, CB, "invoke",
                    "(Ljava/lang/invoke/MethodHandles$Lookup;Ljava/lang/String;Ljava/lang/Class;"
                    + "Ljava/lang/invoke/MethodHandle;[Ljava/lang/Object;)Ljava/lang/Object;"),
                    c.handle(INVOKE_STATIC, METHODREF, SELF, "join", "(Ljava/lang/String;I)Ljava/lang/String;"),
                    c.string("n"), c.integer(7)),
            c.dynamic("mixed", "Ljava/lang/String;", userDescribe, c.wide(5, 5L),
                    c.wide(6, Double.doubleToLongBits(2.5)), c.string("s"), c.cls("java/lang/Runnable"),
                    c.methodType("()V"),
                    c.dynamic("J", "Ljava/lang/Class;", c.handle(INVOKE_STATIC, METHODREF, CB, "primitiveClass",
                            BOOTSTRAP + "Ljava/lang/Class;"))),
            c.dynamic("counted", "Ljava/lang/String;",
                    c.handle(INVOKE_STATIC, METHODREF, SELF, "counted", BOOTSTRAP + "Ljava/lang/Object;")),
        };
        c.method("run", "()[Ljava/lang/Object;", 4, arrayOf(c, constants));
        c.method("answer", "()I", 1, loadAndReturn(0x13, c.dynamic("answer", "I",
                c.handle(INVOKE_STATIC, METHODREF, SELF, "answer", BOOTSTRAP + "Ljava/lang/Object;")), 0xAC));
        c.method("wide", "()J", 2, loadAndReturn(0x14, c.dynamic("wide", "J",
                c.handle(INVOKE_STATIC, METHODREF, SELF, "wide", BOOTSTRAP + "Ljava/lang/Object;")), 0xAD));
        c.method("failing", "()Ljava/lang/Object;", 1, loadAndReturn(0x13, c.dynamic("failing", "Ljava/lang/Object;",
                c.handle(INVOKE_STATIC, METHODREF, SELF, "failing", BOOTSTRAP + "Ljava/lang/Object;")), 0xB0));
        c.method("wrongType", "()Ljava/lang/Object;", 1, loadAndReturn(0x13, c.dynamic("wrongType",
                "Ljava/lang/Integer;",
                c.handle(INVOKE_STATIC, METHODREF, SELF, "wrongType", BOOTSTRAP + "Ljava/lang/Object;")), 0xB0));
        c.method("missing", "()Ljava/lang/Object;", 1, loadAndReturn(0x13,
                c.handle(INVOKE_STATIC, METHODREF, SELF, "absent", "()V"), 0xB0));
        return c.finish("Generated");
    }

    static final class Loader extends ClassLoader {
        Loader() { super(LoadableConstants.class.getClassLoader()); }
        Class<?> define(byte[] bytes) { return defineClass("Generated", bytes, 0, bytes.length); }
    }

    static Object call(Class<?> cls, String name) throws Exception {
        try {
            return cls.getMethod(name).invoke(null);
        } catch (java.lang.reflect.InvocationTargetException e) {
            Throwable t = e.getCause();
            Throwable cause = t.getCause();
            return t.getClass().getName() + (cause == null ? "" : " caused by " + cause.getClass().getName()
                    + (cause instanceof IllegalStateException ? ": " + cause.getMessage() : ""));
        }
    }

    public static void main(String[] args) throws Throwable {
        Class<?> generated = new Loader().define(generate());
        Object[] first = (Object[]) generated.getMethod("run").invoke(null);
        System.out.println("method type " + first[0]);
        for (int i = 1; i <= 5; i++) System.out.println("handle " + ((MethodHandle) first[i]).type());
        System.out.println("twice(21) " + ((MethodHandle) first[1]).invokeWithArguments(21));
        System.out.println("concat " + ((MethodHandle) first[2]).invokeWithArguments("a", "b"));
        System.out.println("new " + ((MethodHandle) first[3]).invokeWithArguments("built").getClass().getName());
        System.out.println("get static " + ((MethodHandle) first[4]).invokeWithArguments());
        System.out.println("size " + ((MethodHandle) first[5]).invokeWithArguments((Object) Arrays.asList(1, 2, 3)));
        for (int i = 6; i < first.length; i++) System.out.println("dynamic " + first[i]);
        Object[] second = (Object[]) generated.getMethod("run").invoke(null);
        boolean same = true;
        for (int i = 0; i < first.length; i++) same &= first[i] == second[i];
        System.out.println("same objects on the second run " + same + ", bootstrap runs " + bootstrapRuns);
        System.out.println("answer " + call(generated, "answer") + " wide " + call(generated, "wide"));
        System.out.println("failing " + call(generated, "failing"));
        System.out.println("failing again " + call(generated, "failing"));
        System.out.println("wrong type " + call(generated, "wrongType"));
        System.out.println("missing " + call(generated, "missing"));
    }
}
