import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.GenericArrayType;
import java.lang.reflect.Method;
import java.lang.reflect.ParameterizedType;
import java.lang.reflect.Type;
import java.lang.reflect.TypeVariable;
import java.lang.reflect.WildcardType;
import java.util.Arrays;
import java.util.Collection;
import java.util.Iterator;
import java.util.List;
import java.util.Map;

/**
 * Generic signatures read through reflection: the type-token pattern, type
 * variables with recursive bounds, wildcards, generic arrays, member types
 * of generic classes, and toGenericString of classes, fields, methods and
 * constructors. A class whose signature text is damaged (defined from
 * patched bytes) gives GenericSignatureFormatError when asked.
 */
public class GenericTypes {

    abstract static class TypeRef<T> {
        final Type type;

        protected TypeRef() {
            type = ((ParameterizedType) getClass().getGenericSuperclass()).getActualTypeArguments()[0];
        }
    }

    static class Node<T extends Comparable<? super T>> implements Comparable<Node<T>>, Iterable<T> {
        T value;
        T[] values;
        List<? extends Number> numbers;
        Map<String, List<T>[]> table;
        Map.Entry<String, ? super Integer> entry;
        Node<T>.Inner inner;
        int plain;
        List raw;

        Node(Collection<? extends T> items, int count) {
        }

        public int compareTo(Node<T> o) {
            return 0;
        }

        public Iterator<T> iterator() {
            return null;
        }

        public <E extends Exception & Runnable> void consume(List<? super E> sink, T... items) throws E, IOException {
        }

        public static <K, V extends K> Map<K, V> make(Class<K> key) {
            return null;
        }

        class Inner {
        }
    }

    static class Holder {
        java.util.List<java.lang.String> field;
    }

    static String describe(Type t) {
        if (t instanceof Class) {
            return "Class " + ((Class<?>) t).getTypeName();
        }
        if (t instanceof ParameterizedType) {
            ParameterizedType p = (ParameterizedType) t;
            StringBuilder sb = new StringBuilder("Parameterized raw=" + ((Class<?>) p.getRawType()).getName() + " owner="
                    + (p.getOwnerType() == null ? "null" : p.getOwnerType().getTypeName()) + " args=[");
            Type[] args = p.getActualTypeArguments();
            for (int i = 0; i < args.length; i++) {
                sb.append(i > 0 ? "; " : "").append(describe(args[i]));
            }
            return sb.append("]").toString();
        }
        if (t instanceof TypeVariable) {
            TypeVariable<?> v = (TypeVariable<?>) t;
            Object d = v.getGenericDeclaration();
            String where = d instanceof Class ? ((Class<?>) d).getName() : ((Method) d).getName();
            return "Variable " + v.getName() + " of " + where + " bounds " + Arrays.toString(v.getBounds());
        }
        if (t instanceof WildcardType) {
            WildcardType w = (WildcardType) t;
            return "Wildcard " + w + " upper " + Arrays.toString(w.getUpperBounds()) + " lower "
                    + Arrays.toString(w.getLowerBounds());
        }
        if (t instanceof GenericArrayType) {
            return "Array of " + describe(((GenericArrayType) t).getGenericComponentType());
        }
        return "?" + t;
    }

    static byte[] patched(String className, String from, String to) throws IOException {
        InputStream in = GenericTypes.class.getResourceAsStream("/" + className + ".class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = in.read(buf)) > 0; ) {
            out.write(buf, 0, n);
        }
        byte[] b = out.toByteArray();
        byte[] f = from.getBytes("UTF-8");
        byte[] t = to.getBytes("UTF-8");
        for (int i = 0; i + f.length <= b.length; i++) {
            boolean match = true;
            for (int j = 0; j < f.length && match; j++) {
                match = b[i + j] == f[j];
            }
            if (match) {
                System.arraycopy(t, 0, b, i, t.length);
            }
        }
        return b;
    }

    static class Patcher extends ClassLoader {
        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        Type[] tokens = {
            new TypeRef<List<String>>() { }.type,
            new TypeRef<Map<String, int[]>>() { }.type,
            new TypeRef<List<?>[]>() { }.type,
            new TypeRef<Map.Entry<? extends Number, ? super Long>>() { }.type,
            new TypeRef<String>() { }.type,
        };
        for (Type t : tokens) {
            System.out.println(t.getTypeName() + " :: " + describe(t));
        }

        Type listOfString = Holder.class.getDeclaredField("field").getGenericType();
        System.out.println("equal to token " + listOfString.equals(tokens[0]) + " " + tokens[0].equals(listOfString)
                + " hash " + (listOfString.hashCode() == tokens[0].hashCode()));
        System.out.println("not equal " + listOfString.equals(tokens[1]));

        Class<?> node = Node.class;
        System.out.println(node.toGenericString());
        TypeVariable<?>[] params = node.getTypeParameters();
        System.out.println("type parameters " + Arrays.toString(params) + " " + describe(params[0]));
        System.out.println("superclass " + describe(node.getGenericSuperclass()));
        for (Type t : node.getGenericInterfaces()) {
            System.out.println("interface " + describe(t));
        }
        for (String name : new String[] {"value", "values", "numbers", "table", "entry", "inner", "plain", "raw"}) {
            Field f = node.getDeclaredField(name);
            System.out.println("field " + f.toGenericString() + " :: " + describe(f.getGenericType()));
        }
        TypeVariable<?> fromField = (TypeVariable<?>) node.getDeclaredField("value").getGenericType();
        System.out.println("variable equal " + fromField.equals(params[0]) + " hash "
                + (fromField.hashCode() == params[0].hashCode()) + " declaration " + (fromField.getGenericDeclaration() == node));

        Method consume = node.getDeclaredMethod("consume", List.class, Comparable[].class);
        System.out.println(consume.toGenericString());
        System.out.println("  plain " + consume);
        System.out.println("  type parameters " + describe(consume.getTypeParameters()[0]));
        for (Type t : consume.getGenericParameterTypes()) {
            System.out.println("  parameter " + describe(t));
        }
        for (Type t : consume.getGenericExceptionTypes()) {
            System.out.println("  throws " + describe(t));
        }
        Method make = node.getDeclaredMethod("make", Class.class);
        System.out.println(make.toGenericString());
        System.out.println("  returns " + describe(make.getGenericReturnType()));
        Method compareTo = node.getDeclaredMethod("compareTo", Node.class);
        System.out.println(compareTo.toGenericString() + " returns " + describe(compareTo.getGenericReturnType()));
        Method plainMethod = Object.class.getDeclaredMethod("toString");
        System.out.println(plainMethod.toGenericString() + " " + Arrays.toString(plainMethod.getGenericParameterTypes()));
        Constructor<?> ctor = node.getDeclaredConstructor(Collection.class, int.class);
        System.out.println(ctor.toGenericString());
        for (Type t : ctor.getGenericParameterTypes()) {
            System.out.println("  parameter " + describe(t));
        }
        System.out.println(Holder.class.toGenericString() + " " + TypeRef.class.toGenericString() + " "
                + int[][].class.toGenericString() + " " + Holder.class.getTypeParameters().length
                + " " + Runnable.class.toGenericString());

        Class<?> bad = new Patcher().define("GenericTypes$Holder",
                patched("GenericTypes$Holder", "Ljava/util/List<Ljava/lang/String;>;", "Ljava/util/List<Ljava/lang/String;>X"));
        Field damaged = bad.getDeclaredField("field");
        System.out.println("damaged field type " + damaged.getType().getName());
        try {
            System.out.println("damaged " + damaged.getGenericType());
        } catch (java.lang.reflect.GenericSignatureFormatError e) {
            System.out.println("damaged signature: " + e.getClass().getName());
        }
    }
}
