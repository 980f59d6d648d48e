import java.io.InputStream;

// Which class loader a class answers, and that the loaders programs usually
// reach for find the program's own resources.
public class ClassLoaders {
    public static void main(String[] args) throws Exception {
        ClassLoader system = ClassLoader.getSystemClassLoader();
        System.out.println("app class: " + (ClassLoaders.class.getClassLoader() == system));
        System.out.println("app array: " + (ClassLoaders[][].class.getClassLoader() == system));
        System.out.println("String: " + String.class.getClassLoader());
        System.out.println("int: " + int.class.getClassLoader());
        System.out.println("int[]: " + int[].class.getClassLoader());
        System.out.println("context: " + (Thread.currentThread().getContextClassLoader() == system));
        String me = "ClassLoaders.class";
        try (InputStream in = ClassLoaders.class.getClassLoader().getResourceAsStream(me)) {
            System.out.println("own class bytes via loader: " + (in != null && in.read() >= 0));
        }
        try (InputStream in = Thread.currentThread().getContextClassLoader().getResourceAsStream(me)) {
            System.out.println("own class bytes via context: " + (in != null && in.read() >= 0));
        }
        System.out.println("missing: " + system.getResource("no/such/thing.txt"));
        Thread t = new Thread();
        t.setContextClassLoader(null);
        System.out.println("after set null: " + t.getContextClassLoader());
    }
}
