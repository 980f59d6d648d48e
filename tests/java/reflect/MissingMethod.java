import java.io.ByteArrayOutputStream;
import java.io.InputStream;

/**
 * NoSuchMethodError names the class, the method and its types as Java does;
 * NoSuchFieldError names the field.
 * The calling class is defined from its own bytes with the method names
 * changed (same length), so its calls name methods that do not exist.
 */
public class MissingMethod {

    static byte[] patched(String className, String from, String to) throws Exception {
        InputStream in = MissingMethod.class.getResourceAsStream("/" + className + ".class");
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

    // Public, so that the caller defined by another loader (another runtime package) may use them.
    public static class Lib implements Source {
        public static int counter = 4;
        public long total = 6;

        public static int compute(String s, long[] values) {
            return s.length() + values.length;
        }

        public double measure(int[][] grid, char c) {
            return grid.length + c;
        }

        public String[] fetched() {
            return new String[] {"a"};
        }
    }

    public interface Source {
        String[] fetched();
    }

    static class Patcher extends ClassLoader {
        Class<?> define(String name, byte[] b) {
            return defineClass(name, b, 0, b.length);
        }
    }

    public static void main(String[] args) throws Exception {
        String[][] cases = {
            {"compute", "computX"},   // static, int Lib.computX(String, long[])
            {"measure", "measurX"},   // virtual, double Lib.measurX(int[][], char)
            {"fetched", "fetcheX"},   // interface, String[] Source.fetcheX()
            {"counter", "countex"},   // static field
            {"total", "totaX"},       // instance field
        };
        for (String[] c : cases) {
            Class<?> k = new Patcher().define("LinkCaller", patched("LinkCaller", c[0], c[1]));
            java.lang.reflect.Constructor<?> make = k.getDeclaredConstructor();
            make.setAccessible(true);
            Runnable r = (Runnable) make.newInstance();
            try {
                r.run();
                System.out.println(c[1] + ": ran");
            } catch (NoSuchMethodError e) {
                System.out.println(c[1] + ": NoSuchMethodError " + e.getMessage());
            } catch (NoSuchFieldError e) {
                System.out.println(c[1] + ": NoSuchFieldError " + e.getMessage());
            }
        }
        new LinkCaller().run();
    }
}

class LinkCaller implements Runnable {
    public void run() {
        MissingMethod.Lib lib = new MissingMethod.Lib();
        MissingMethod.Source source = lib;
        System.out.println("calls: " + MissingMethod.Lib.compute("abc", new long[2]) + " "
                + lib.measure(new int[3][], 'a') + " " + source.fetched().length + " "
                + MissingMethod.Lib.counter + " " + lib.total);
    }
}
