import java.lang.ref.WeakReference;

// The collector keeps what a frame still uses and nothing more: a variable
// set to null, or a temporary that was passed to a call and is gone from the
// expression, no longer keeps its object alive, while a value waiting on a
// caller's expression stack for the call in progress does.
public class DeadTemporaries {
    static WeakReference<Object> ref;

    static int consume(Object o) {
        ref = new WeakReference<>(o);
        return 1;
    }

    static Object make() {
        Object o = new Object();
        ref = new WeakReference<>(o);
        return o;
    }

    static boolean collectAndCheck() {
        return deeper();
    }

    static boolean deeper() {
        System.gc();
        return ref.get() != null;
    }

    static String pair(Object kept, boolean alive) {
        return (kept != null) + " " + alive;
    }

    public static void main(String[] args) {
        Object o = new Object();
        WeakReference<Object> w = new WeakReference<>(o);
        o = null;
        System.gc();
        System.out.println("variable set to null: " + (w.get() == null ? "cleared" : "kept"));

        int n = consume(new Object());
        System.gc();
        System.out.println("temporary passed to a call: " + (ref.get() == null ? "cleared" : "kept") + " " + n);

        System.out.println("argument waiting for a call: " + pair(make(), collectAndCheck()));
        System.gc();
        System.out.println("after that call: " + (ref.get() == null ? "cleared" : "kept"));
    }
}
