package java.lang.reflect;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;

import kiv.sys.Wrapper;

/**
 * Classes made at run time that implement a list of interfaces by handing
 * every call to an InvocationHandler. Each proxy class is generated here as
 * class-file bytes: a constructor taking the handler and, per method, the
 * VM-private body
 *     packargs h; invokevirtual Proxy.invoke(Method, Object[]); unboxret r
 * where h is the handle of the method's Method object (kept alive in
 * `methodsOf` for the life of the class) and r the method's return opcode.
 */
public class Proxy implements java.io.Serializable {
    private static final long serialVersionUID = -2222568056686623797L;

    protected InvocationHandler h;

    private static int counter;
    private static final HashMap<String, Class<?>> classes = new HashMap<String, Class<?>>();
    private static final HashMap<Class<?>, Method[]> methodsOf = new HashMap<Class<?>, Method[]>();

    protected Proxy(InvocationHandler h) {
        if (h == null) {
            throw new NullPointerException();
        }
        this.h = h;
    }

    /** Defines a class from bytes for the loader (null: as one of the VM's own classes). */
    private static native Class<?> createClass(ClassLoader loader, String name, byte[] data, int offset, int length);

    public static Class<?> getProxyClass(ClassLoader loader, Class<?>... interfaces) {
        synchronized (classes) {
            return proxyClass(loader, interfaces);
        }
    }

    public static Object newProxyInstance(ClassLoader loader, Class<?>[] interfaces, InvocationHandler h) {
        if (h == null) {
            throw new NullPointerException();
        }
        Class<?> c;
        synchronized (classes) {
            c = proxyClass(loader, interfaces);
        }
        kiv.reflect.Constructor make = new kiv.reflect.Constructor();
        kiv.reflect.Reflect r = new kiv.reflect.Reflect();
        r.nativeSetup(c);
        if (!r.nativeGetMethodConstructor("<init>", "(Ljava/lang/reflect/InvocationHandler;)V",
                kiv.reflect.Reflect.DECLARED, make, true)) {
            throw new InternalError("proxy class without constructor");
        }
        return make.nativeNewInstance(new Wrapper[] {new Wrapper(h)});
    }

    public static boolean isProxyClass(Class<?> cl) {
        synchronized (classes) {
            return methodsOf.containsKey(cl);
        }
    }

    public static InvocationHandler getInvocationHandler(Object proxy) {
        if (proxy == null || !isProxyClass(proxy.getClass())) {
            throw new IllegalArgumentException("not a proxy instance");
        }
        return ((Proxy) proxy).h;
    }

    /**
     * Called by every generated method: hands the call to the handler and
     * checks its answer against the method's return type, as Java's proxies do.
     */
    protected Object invoke(Method m, Object[] args) throws Throwable {
        Object result;
        try {
            // Java hands a method without parameters null, not an empty array.
            result = h.invoke(this, m, args != null && args.length == 0 ? null : args);
        } catch (RuntimeException e) {
            throw e;
        } catch (Error e) {
            throw e;
        } catch (Throwable t) {
            Class<?>[] declared = m.getExceptionTypes();
            for (int i = 0; i < declared.length; i++) {
                if (declared[i].isInstance(t)) {
                    throw t;
                }
            }
            throw new UndeclaredThrowableException(t);
        }
        Class<?> type = m.getReturnType();
        if (type == void.class) {
            return null;
        }
        if (type.isPrimitive()) {
            if (result == null) {
                throw new NullPointerException("null returned for a method of primitive type " + type.getName());
            }
            type = boxOf(type);
        }
        if (result != null && !type.isInstance(result)) {
            throw new ClassCastException("class " + result.getClass().getName() + " cannot be cast to class "
                    + type.getName());
        }
        return result;
    }

    private static Class<?> boxOf(Class<?> p) {
        if (p == int.class) return Integer.class;
        if (p == long.class) return Long.class;
        if (p == boolean.class) return Boolean.class;
        if (p == double.class) return Double.class;
        if (p == float.class) return Float.class;
        if (p == char.class) return Character.class;
        if (p == short.class) return Short.class;
        return Byte.class;
    }

    // ---- Class generation

    private static boolean isSystemLoader(ClassLoader loader) {
        return loader == null || loader == ClassLoader.getSystemClassLoader();
    }

    private static Class<?> proxyClass(ClassLoader loader, Class<?>[] interfaces) {
        StringBuilder key = new StringBuilder();
        key.append(isSystemLoader(loader) ? 0 : System.identityHashCode(loader));
        String pkg = null;
        for (int i = 0; i < interfaces.length; i++) {
            Class<?> c = interfaces[i];
            if (!c.isInterface()) {
                throw new IllegalArgumentException(c.getName() + " is not an interface");
            }
            for (int j = 0; j < i; j++) {
                if (interfaces[j] == c) {
                    throw new IllegalArgumentException("repeated interface: " + c.getName());
                }
            }
            if (!Modifier.isPublic(c.getModifiers())) {
                String p = c.getPackageName();
                if (pkg != null && !pkg.equals(p)) {
                    throw new IllegalArgumentException("non-public interfaces from different packages");
                }
                pkg = p;
            }
            key.append(',').append(c.getName());
        }
        Class<?> made = classes.get(key.toString());
        if (made != null) {
            return made;
        }
        String name = (pkg == null || pkg.length() == 0 ? "" : pkg.replace('.', '/') + "/") + "$Proxy" + counter++;
        Method[] methods = methodsFor(interfaces);
        byte[] bytes = generate(name, interfaces, methods);
        made = createClass(isSystemLoader(loader) ? null : loader, name, bytes, 0, bytes.length);
        if (made == null) {
            throw new IllegalArgumentException("proxy class could not be defined");
        }
        classes.put(key.toString(), made);
        methodsOf.put(made, methods);
        return made;
    }

    /** Object's hashCode, equals and toString, then each interface's methods, one per signature. */
    private static Method[] methodsFor(Class<?>[] interfaces) {
        List<Method> list = new ArrayList<Method>();
        HashMap<String, Method> seen = new HashMap<String, Method>();
        try {
            add(list, seen, Object.class.getMethod("hashCode"));
            add(list, seen, Object.class.getMethod("equals", Object.class));
            add(list, seen, Object.class.getMethod("toString"));
        } catch (NoSuchMethodException e) {
            throw new InternalError(e.toString());
        }
        for (int i = 0; i < interfaces.length; i++) {
            Method[] ms = interfaces[i].getMethods();
            for (int j = 0; j < ms.length; j++) {
                if (!Modifier.isStatic(ms[j].getModifiers())) {
                    add(list, seen, ms[j]);
                }
            }
        }
        return list.toArray(new Method[list.size()]);
    }

    private static void add(List<Method> list, HashMap<String, Method> seen, Method m) {
        String key = m.getName() + Support.parameterDescriptor(m.getParameterTypes());
        if (!seen.containsKey(key)) {
            seen.put(key, m);
            list.add(m);
        }
    }

    /** The constant pool as it is built: entries keyed by their text. */
    private static final class Pool {
        final ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        final DataOutputStream out = new DataOutputStream(bytes);
        final HashMap<String, Integer> indexes = new HashMap<String, Integer>();
        int count = 1;

        int utf8(String s) throws IOException {
            Integer known = indexes.get("U" + s);
            if (known != null) {
                return known.intValue();
            }
            out.writeByte(1);
            out.writeUTF(s);
            indexes.put("U" + s, Integer.valueOf(count));
            return count++;
        }

        int classRef(String internalName) throws IOException {
            Integer known = indexes.get("C" + internalName);
            if (known != null) {
                return known.intValue();
            }
            int name = utf8(internalName);
            out.writeByte(7);
            out.writeShort(name);
            indexes.put("C" + internalName, Integer.valueOf(count));
            return count++;
        }

        int methodRef(String owner, String name, String descriptor) throws IOException {
            int c = classRef(owner);
            int n = utf8(name);
            int d = utf8(descriptor);
            out.writeByte(12);
            out.writeShort(n);
            out.writeShort(d);
            int nameAndType = count++;
            out.writeByte(10);
            out.writeShort(c);
            out.writeShort(nameAndType);
            return count++;
        }
    }

    private static final String PROXY = "java/lang/reflect/Proxy";

    private static byte[] generate(String name, Class<?>[] interfaces, Method[] methods) {
        try {
            Pool pool = new Pool();
            int thisClass = pool.classRef(name);
            int superClass = pool.classRef(PROXY);
            int init = pool.methodRef(PROXY, "<init>", "(Ljava/lang/reflect/InvocationHandler;)V");
            int invoke = pool.methodRef(PROXY, "invoke", "(Ljava/lang/reflect/Method;[Ljava/lang/Object;)Ljava/lang/Object;");
            int code = pool.utf8("Code");
            int[] itfs = new int[interfaces.length];
            for (int i = 0; i < interfaces.length; i++) {
                itfs[i] = pool.classRef(interfaces[i].getName().replace('.', '/'));
            }
            int initName = pool.utf8("<init>");
            int initDescriptor = pool.utf8("(Ljava/lang/reflect/InvocationHandler;)V");
            int[] names = new int[methods.length];
            int[] descriptors = new int[methods.length];
            for (int i = 0; i < methods.length; i++) {
                names[i] = pool.utf8(methods[i].getName());
                descriptors[i] = pool.utf8(methods[i].descriptor());
            }

            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            DataOutputStream out = new DataOutputStream(bytes);
            out.writeInt(0xCAFEBABE);
            out.writeShort(0);
            out.writeShort(49);
            out.writeShort(pool.count);
            pool.out.flush();
            out.write(pool.bytes.toByteArray());
            out.writeShort(0x0031);                  // public final super
            out.writeShort(thisClass);
            out.writeShort(superClass);
            out.writeShort(itfs.length);
            for (int i = 0; i < itfs.length; i++) {
                out.writeShort(itfs[i]);
            }
            out.writeShort(0);                       // fields
            out.writeShort(methods.length + 1);
            // public <init>(InvocationHandler h) { super(h); }
            out.writeShort(0x0001);
            out.writeShort(initName);
            out.writeShort(initDescriptor);
            out.writeShort(1);
            out.writeShort(code);
            out.writeInt(12 + 6);
            out.writeShort(2);
            out.writeShort(2);
            out.writeInt(6);
            out.writeByte(0x2A);                     // aload_0
            out.writeByte(0x2B);                     // aload_1
            out.writeByte(0xB7);                     // invokespecial
            out.writeShort(init);
            out.writeByte(0xB1);                     // return
            out.writeShort(0);
            out.writeShort(0);
            for (int i = 0; i < methods.length; i++) {
                Method m = methods[i];
                out.writeShort(0x0011);              // public final
                out.writeShort(names[i]);
                out.writeShort(descriptors[i]);
                out.writeShort(1);
                out.writeShort(code);
                out.writeInt(12 + 10);
                out.writeShort(4);
                out.writeShort(1 + argumentSlots(m.getParameterTypes()));
                out.writeInt(10);
                out.writeByte(0xFE);                 // packargs h
                out.writeInt(System.identityHashCode(m));
                out.writeByte(0xB6);                 // invokevirtual Proxy.invoke
                out.writeShort(invoke);
                out.writeByte(0xFF);                 // unboxret r
                out.writeByte(returnOpcode(m.getReturnType()));
                out.writeShort(0);
                out.writeShort(0);
            }
            out.writeShort(0);                       // class attributes
            out.flush();
            return bytes.toByteArray();
        } catch (IOException e) {
            throw new InternalError(e.toString());
        }
    }

    private static int argumentSlots(Class<?>[] types) {
        int slots = 0;
        for (int i = 0; i < types.length; i++) {
            slots += types[i] == long.class || types[i] == double.class ? 2 : 1;
        }
        return slots;
    }

    private static int returnOpcode(Class<?> t) {
        if (t == void.class) return 0xB1;
        if (t == long.class) return 0xAD;
        if (t == float.class) return 0xAE;
        if (t == double.class) return 0xAF;
        if (t.isPrimitive()) return 0xAC;
        return 0xB0;
    }
}
