import java.lang.reflect.Constructor;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Methods, constructors and fields through java.lang.reflect: listing,
 * invocation with unboxing and widening, virtual dispatch, exceptions
 * wrapped in InvocationTargetException, and Java's messages for wrong
 * arguments and refused access.
 */
public class Invocation {

    public static class Shape {
        public static int made;
        public String name = "shape";
        protected double size;
        private int secret = 42;
        public final int fixed = 7;
        public static final String KIND = "figure";
        public long big;
        public char letter;
        public float ratio;

        public Shape() {
            made++;
        }

        public Shape(String name, double size) {
            this.name = name;
            this.size = size;
            made++;
        }

        private Shape(int secret) {
            this.secret = secret;
        }

        public double area() {
            return 0;
        }

        public String describe(String prefix, int times, long extra) {
            return prefix + name + "x" + times + "+" + extra;
        }

        public static int twice(int v) {
            return v * 2;
        }

        public static double mix(double d, float f, long l, short s, byte b, char c, boolean z) {
            return d + f + l + s + b + c + (z ? 1000 : 0);
        }

        public void fail(String why) throws java.io.IOException {
            throw new java.io.IOException(why);
        }

        private String hidden() {
            return "hidden " + secret;
        }

        public static void nothing() {
        }

        public int[] numbers(int... values) {
            return values;
        }
    }

    public static class Square extends Shape implements Comparable<Square> {
        public double side;

        public Square(double side) {
            super("square", side);
            this.side = side;
        }

        public double area() {
            return side * side;
        }

        public int compareTo(Square o) {
            return Double.compare(side, o.side);
        }
    }

    abstract static class Abstract {
        public Abstract() {
        }
    }

    static List<String> names(Method[] ms) {
        List<String> out = new ArrayList<String>();
        for (Method m : ms) {
            // javac's accessors for private members (before nestmates) are synthetic.
            if (m.getDeclaringClass() != Object.class && !m.isSynthetic()) {
                out.add(m.getName() + "/" + m.getParameterCount());
            }
        }
        java.util.Collections.sort(out);
        return out;
    }

    static void attempt(String label, Action a) {
        try {
            System.out.println(label + ": " + a.run());
        } catch (InvocationTargetException e) {
            System.out.println(label + ": InvocationTargetException cause " + e.getCause() + " target "
                    + (e.getTargetException() == e.getCause()));
        } catch (Exception e) {
            System.out.println(label + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    interface Action {
        Object run() throws Exception;
    }

    public static void main(String[] args) throws Exception {
        final Class<Shape> c = Shape.class;
        System.out.println("declared methods: " + names(c.getDeclaredMethods()));
        System.out.println("public methods of Square: " + names(Square.class.getMethods()));
        System.out.println("constructors: " + c.getConstructors().length + " declared " + c.getDeclaredConstructors().length);
        List<String> fields = new ArrayList<String>();
        for (Field f : Square.class.getFields()) {
            fields.add(f.getName());
        }
        System.out.println("public fields of Square: " + fields);
        List<String> declared = new ArrayList<String>();
        for (Field f : c.getDeclaredFields()) {
            declared.add(f.toString());
        }
        System.out.println("declared fields: " + declared);

        final Method describe = c.getMethod("describe", String.class, int.class, long.class);
        System.out.println(describe);
        System.out.println(c.getMethod("mix", double.class, float.class, long.class, short.class, byte.class,
                char.class, boolean.class));
        System.out.println(c.getMethod("fail", String.class));
        System.out.println(c.getDeclaredMethod("hidden"));
        System.out.println(c.getConstructor(String.class, double.class));
        System.out.println(c.getMethod("numbers", int[].class) + " varargs " + c.getMethod("numbers", int[].class).isVarArgs());
        System.out.println("return types: " + describe.getReturnType() + " " + c.getMethod("twice", int.class).getReturnType()
                + " " + c.getMethod("nothing").getReturnType() + " params " + Arrays.toString(describe.getParameterTypes()));
        System.out.println("modifiers: " + Modifier.toString(c.getMethod("twice", int.class).getModifiers()) + " / "
                + Modifier.toString(c.getModifiers()) + " / " + Modifier.toString(c.getField("KIND").getModifiers()));

        final Shape s = new Shape("blob", 2.5);
        // widening: Integer for long, Short for int, Character for int
        attempt("describe", new Action() { public Object run() throws Exception { return describe.invoke(s, ">", Short.valueOf((short) 3), Integer.valueOf(9)); } });
        attempt("static twice", new Action() { public Object run() throws Exception { return c.getMethod("twice", int.class).invoke(null, Character.valueOf('A')); } });
        attempt("mix", new Action() { public Object run() throws Exception { return c.getMethod("mix", double.class, float.class, long.class, short.class, byte.class,
                char.class, boolean.class).invoke(null, 1, 2.5f, 3L, (short) 4, (byte) 5, 'a', true); } });
        attempt("void result", new Action() { public Object run() throws Exception { return c.getMethod("nothing").invoke(null); } });
        attempt("virtual area", new Action() { public Object run() throws Exception { return Shape.class.getMethod("area").invoke(new Square(3)); } });
        attempt("interface method", new Action() { public Object run() throws Exception { return Comparable.class.getMethod("compareTo", Object.class)
                .invoke(new Square(1), new Square(2)); } });
        attempt("varargs array", new Action() { public Object run() throws Exception { return Arrays.toString((int[]) c.getMethod("numbers", int[].class)
                .invoke(s, (Object) new int[] {1, 2})); } });
        attempt("thrown", new Action() { public Object run() throws Exception { return c.getMethod("fail", String.class).invoke(s, "disk full"); } });
        attempt("wrong count", new Action() { public Object run() throws Exception { return describe.invoke(s, ">"); } });
        attempt("wrong type", new Action() { public Object run() throws Exception { return describe.invoke(s, ">", "three", 1L); } });
        attempt("narrowing refused", new Action() { public Object run() throws Exception { return describe.invoke(s, ">", 3L, 1L); } });
        attempt("null for primitive", new Action() { public Object run() throws Exception { return describe.invoke(s, ">", null, 1L); } });
        attempt("wrong receiver", new Action() { public Object run() throws Exception { return describe.invoke("text", ">", 1, 1L); } });
        attempt("private refused", new Action() { public Object run() throws Exception { return Other.callHidden(s); } });
        attempt("private allowed", new Action() { public Object run() throws Exception {
            Method m = c.getDeclaredMethod("hidden");
            m.setAccessible(true);
            return Other.call(m, s);
        } });
        attempt("missing method", new Action() { public Object run() throws Exception { return c.getMethod("absent", int.class, String[].class); } });
        attempt("missing declared", new Action() { public Object run() throws Exception { return c.getDeclaredMethod("area", int.class); } });
        attempt("private via getMethod", new Action() { public Object run() throws Exception { return c.getMethod("hidden"); } });
        attempt("missing constructor", new Action() { public Object run() throws Exception { return c.getConstructor(int.class); } });
        attempt("missing field", new Action() { public Object run() throws Exception { return c.getField("secret"); } });

        // constructors
        attempt("construct", new Action() { public Object run() throws Exception {
            Constructor<Shape> k = c.getConstructor(String.class, double.class);
            Shape made = k.newInstance("made", 4);
            return made.name + " " + made.size + " count " + Shape.made;
        } });
        attempt("construct abstract", new Action() { public Object run() throws Exception { return Abstract.class.getConstructor().newInstance(); } });
        attempt("construct wrong args", new Action() { public Object run() throws Exception { return c.getConstructor(String.class, double.class).newInstance("x"); } });
        attempt("private constructor", new Action() { public Object run() throws Exception { return Other.construct(c.getDeclaredConstructor(int.class)); } });
        attempt("private constructor allowed", new Action() { public Object run() throws Exception {
            Constructor<Shape> k = c.getDeclaredConstructor(int.class);
            k.setAccessible(true);
            return Other.construct(k).hidden();
        } });

        // fields
        final Field name = c.getField("name");
        final Field size = c.getDeclaredField("size");
        final Field big = c.getField("big");
        attempt("get name", new Action() { public Object run() throws Exception { return name.get(s); } });
        attempt("set name", new Action() { public Object run() throws Exception {
            name.set(s, "renamed");
            return s.name;
        } });
        attempt("size as double", new Action() { public Object run() throws Exception { return size.getDouble(s); } });
        attempt("size as int", new Action() { public Object run() throws Exception { return size.getInt(s); } });
        attempt("big from int", new Action() { public Object run() throws Exception {
            big.setInt(s, 77);
            return big.getLong(s) + " " + big.getFloat(s);
        } });
        attempt("big from string", new Action() { public Object run() throws Exception {
            big.set(s, "x");
            return null;
        } });
        attempt("big from null", new Action() { public Object run() throws Exception {
            big.set(s, null);
            return null;
        } });
        attempt("letter", new Action() { public Object run() throws Exception {
            c.getField("letter").setChar(s, 'q');
            return c.getField("letter").getInt(s) + " " + c.getField("letter").get(s);
        } });
        attempt("ratio from long", new Action() { public Object run() throws Exception {
            c.getField("ratio").setLong(s, 3L);
            return c.getField("ratio").get(s);
        } });
        attempt("int into char refused", new Action() { public Object run() throws Exception {
            c.getField("letter").setInt(s, 65);
            return null;
        } });
        attempt("static field", new Action() { public Object run() throws Exception { return c.getField("made").getInt(null) > 0; } });
        attempt("final field", new Action() { public Object run() throws Exception {
            c.getField("fixed").setInt(s, 8);
            return null;
        } });
        attempt("static final field", new Action() { public Object run() throws Exception {
            Field k = c.getField("KIND");
            k.setAccessible(true);
            k.set(null, "other");
            return null;
        } });
        attempt("final field accessible", new Action() { public Object run() throws Exception {
            Field f = c.getField("fixed");
            f.setAccessible(true);
            f.setInt(s, 8);
            return f.getInt(s);
        } });
        attempt("field wrong receiver", new Action() { public Object run() throws Exception { return name.get("text"); } });
        attempt("private field refused", new Action() { public Object run() throws Exception { return Other.read(c.getDeclaredField("secret"), s); } });
        attempt("private field allowed", new Action() { public Object run() throws Exception {
            Field f = c.getDeclaredField("secret");
            f.setAccessible(true);
            return Other.read(f, s);
        } });
        System.out.println("equal methods: " + describe.equals(c.getMethod("describe", String.class, int.class, long.class))
                + " " + name.equals(c.getField("name")) + " " + c.getField("big").getType() + " "
                + c.getDeclaredField("secret").getType() + " " + c.getField("name").getDeclaringClass().getSimpleName());
    }
}

/** A class of its own (not a nestmate of Invocation), so private members of Shape stay out of its reach. */
class Other {
    static Object callHidden(Invocation.Shape s) throws Exception {
        return Invocation.Shape.class.getDeclaredMethod("hidden").invoke(s);
    }

    static Object call(Method m, Object target) throws Exception {
        return m.invoke(target);
    }

    static Invocation.Shape construct(Constructor<Invocation.Shape> k) throws Exception {
        return k.newInstance(5);
    }

    static Object read(Field f, Object target) throws Exception {
        return f.get(target);
    }
}
