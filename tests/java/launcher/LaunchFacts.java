import java.io.File;

/**
 * What a program learns about its launch: -D properties (LaunchFacts.options
 * sets them), the platform properties, the class path it was started with,
 * nanoTime's resolution, the heap figures, and a stack deep enough for the
 * -Xss given. Values that differ between machines are printed as checks.
 */
public class LaunchFacts {

    static int depth(int n) {
        return n == 0 ? 0 : 1 + depth(n - 1);
    }

    static int overflow(int n) {
        return overflow(n + 1) + 1;
    }

    static void check(String what, boolean ok) {
        System.out.println(what + ": " + ok);
    }

    static boolean present(String key) {
        String v = System.getProperty(key);
        return v != null && v.length() > 0;
    }

    public static void main(String[] args) throws Exception {
        System.out.println("kiv.test=[" + System.getProperty("kiv.test") + "]");
        System.out.println("empty=[" + System.getProperty("empty") + "]");
        System.out.println("flag=[" + System.getProperty("flag") + "]");
        System.out.println("path.separator=" + System.getProperty("path.separator"));

        String[] keys = {"os.name", "os.arch", "user.name", "user.home", "user.dir", "java.home", "java.version",
            "java.specification.version", "java.vendor", "java.vm.name"};
        for (int i = 0; i < keys.length; i++) {
            check(keys[i] + " set", present(keys[i]));
        }
        File dir = new File(System.getProperty("user.dir"));
        check("user.dir is an absolute directory", dir.isAbsolute() && dir.isDirectory());
        check("java.home is a directory", new File(System.getProperty("java.home")).isDirectory());

        // The class path is exactly the one directory given with -cp: the
        // working directory does not join it.
        String[] parts = System.getProperty("java.class.path").split(System.getProperty("path.separator"));
        check("class path has one part", parts.length == 1);
        check("class path holds this class", new File(parts[0], "LaunchFacts.class").exists());

        boolean finer = false;
        long last = System.nanoTime();
        for (int i = 0; i < 200 && !finer; i++) {
            long now = System.nanoTime();
            check(now >= last, "nanoTime goes back");
            finer = now % 1000000L != 0;
            last = now;
        }
        check("nanoTime finer than milliseconds", finer);
        long start = System.nanoTime();
        Thread.sleep(30);
        long slept = System.nanoTime() - start;
        check("nanoTime measures a 30 ms sleep", slept >= 25000000L && slept < 5000000000L);

        Runtime rt = Runtime.getRuntime();
        long total = rt.totalMemory(), free = rt.freeMemory(), max = rt.maxMemory();
        check("heap figures in order", total > 0 && free > 0 && free <= total && total <= max);
        check("maximum heap follows -Xmx64m", max > (32L << 20) && max <= (64L << 20));

        System.out.println("depth " + depth(20000));
        try {
            overflow(0);
            System.out.println("no overflow");
        } catch (StackOverflowError e) {
            System.out.println("caught StackOverflowError");
        }
    }

    static void check(boolean ok, String failure) {
        if (!ok) {
            System.out.println("FAILED: " + failure);
        }
    }
}
