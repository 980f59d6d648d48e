import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.atomic.AtomicInteger;

// ThreadLocal.withInitial: the supplier runs lazily, once per thread, again
// after remove(), and not at all when set() comes first.
public class ThreadLocalInitial {
    public static void main(String[] args) throws Exception {
        AtomicInteger calls = new AtomicInteger();
        ThreadLocal<List<String>> local = ThreadLocal.withInitial(() -> {
            calls.incrementAndGet();
            return new ArrayList<>();
        });
        System.out.println("calls before first get " + calls.get());
        local.get().add("main");
        local.get().add("again");
        System.out.println("main " + local.get() + " calls " + calls.get());

        List<String> seen = new ArrayList<>();
        Thread other = new Thread(() -> {
            local.get().add("other");
            synchronized (seen) {
                seen.addAll(local.get());
            }
        });
        other.start();
        other.join();
        System.out.println("other thread saw " + seen + ", main still " + local.get() + " calls " + calls.get());

        local.remove();
        System.out.println("after remove " + local.get() + " calls " + calls.get());

        ThreadLocal<String> preset = ThreadLocal.withInitial(() -> {
            calls.incrementAndGet();
            return "initial";
        });
        preset.set("set first");
        System.out.println(preset.get() + " calls " + calls.get());
        preset.remove();
        System.out.println(preset.get() + " calls " + calls.get());

        ThreadLocal<Object> nothing = ThreadLocal.withInitial(() -> null);
        System.out.println("null supplier value " + nothing.get());
        try {
            ThreadLocal.withInitial(null);
            System.out.println("no exception");
        } catch (NullPointerException e) {
            System.out.println("null supplier: NullPointerException");
        }
    }
}
