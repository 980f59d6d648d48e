import java.io.ByteArrayOutputStream;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * User class loaders: a child-first loader defines classes from bytes it
 * reads itself, and the references of those classes resolve through it (not
 * the class path); defineClass with a null name; Class.forName with internal
 * names; Class.newInstance's access check; superclasses and interfaces of
 * array, interface and primitive types.
 */
public class Loaders {

    static byte[] read(String name) throws Exception {
        InputStream in = Loaders.class.getResourceAsStream("/" + name + ".class");
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        for (int n; (n = in.read(buf)) > 0; ) {
            out.write(buf, 0, n);
        }
        in.close();
        return out.toByteArray();
    }

    /** Defines every class whose name starts with "Plugin" itself. */
    static class ChildFirst extends ClassLoader {
        final List<String> asked = new ArrayList<String>();

        ChildFirst() {
            super(Loaders.class.getClassLoader());
        }

        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.startsWith("java.")) {
                asked.add(name);
            }
            if (!name.startsWith("Plugin")) {
                return super.loadClass(name, resolve);
            }
            Class<?> c = findLoadedClass(name);
            if (c == null) {
                try {
                    byte[] b = read(name);
                    c = defineClass(name, b, 0, b.length);
                } catch (ClassNotFoundException e) {
                    throw e;
                } catch (Exception e) {
                    throw new ClassNotFoundException(name);
                }
            }
            return c;
        }
    }

    static class Unnamed extends ClassLoader {
        Class<?> define(byte[] b) {
            return defineClass(null, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        ChildFirst loader = new ChildFirst();
        Class<?> main = loader.loadClass("PluginMain");
        System.out.println("defined by loader: " + (main.getClassLoader() == loader) + " same as class path: "
                + (main == PluginMain.class));
        // PluginMain is package-private in another runtime package (another loader).
        java.lang.reflect.Constructor<?> make = main.getDeclaredConstructor();
        make.setAccessible(true);
        Runnable r = (Runnable) make.newInstance();
        r.run();
        r.run();
        System.out.println("class path helper untouched: " + PluginHelper.count);
        System.out.println("asked: " + loader.asked);
        Class<?> helper = loader.loadClass("PluginHelper");
        System.out.println("helper defined once: " + (helper == loader.loadClass("PluginHelper")) + " by loader "
                + (helper.getClassLoader() == loader) + " forName through loader "
                + (Class.forName("PluginHelper", false, loader) == helper));

        Class<?> named = new Unnamed().define(read("PluginNamed"));
        java.lang.reflect.Constructor<?> makeNamed = named.getDeclaredConstructor();
        makeNamed.setAccessible(true);
        System.out.println("null name: " + named.getName() + " " + makeNamed.newInstance());

        String[] names = {"java/lang/Object", "[Ljava/lang/Object;", "[[Ljava/lang/String;", "java.lang.Object",
            "[Ljava.lang.String;", "[[I", "Loaders", "[I[", "int"};
        for (String n : names) {
            try {
                System.out.println("forName " + n + ": " + Class.forName(n).getName());
            } catch (ClassNotFoundException e) {
                System.out.println("forName " + n + ": ClassNotFoundException " + e.getMessage());
            }
        }

        Class<?>[] types = {int[].class, String[][].class, Runnable.class, Object.class, int.class, Loaders.class};
        for (Class<?> t : types) {
            System.out.println(t.getName() + ": super " + t.getSuperclass() + " interfaces "
                    + Arrays.toString(t.getInterfaces()));
        }

        try {
            Secretive.class.newInstance();
        } catch (IllegalAccessException e) {
            System.out.println("private constructor: " + e.getMessage());
        }
        System.out.println("nestmate may: " + Inner.class.newInstance().getClass().getSimpleName());
        try {
            Thrower.class.newInstance();
        } catch (IllegalStateException e) {
            System.out.println("constructor exception unwrapped: " + e.getMessage());
        }
    }

    static class Inner {
        private Inner() {
        }
    }
}

class PluginHelper {
    static int count;

    static int hit() {
        return ++count;
    }
}

class PluginMain implements Runnable {
    public void run() {
        System.out.println("plugin run: helper count " + PluginHelper.hit() + " same loader "
                + (PluginHelper.class.getClassLoader() == PluginMain.class.getClassLoader()));
    }
}

class PluginNamed {
    public String toString() {
        return "a PluginNamed";
    }
}

class Secretive {
    private Secretive() {
    }
}

class Thrower {
    public Thrower() {
        throw new IllegalStateException("from constructor");
    }
}
