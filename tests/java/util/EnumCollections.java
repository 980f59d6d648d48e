import java.util.*;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;

/** EnumMap, EnumSet, atomics, ThreadLocal and ConcurrentHashMap. */
public class EnumCollections {
    enum Day { MON, TUE, WED, THU, FRI, SAT, SUN }

    public static void main(String[] args) throws InterruptedException {
        EnumMap<Day, String> plans = new EnumMap<Day, String>(Day.class);
        plans.put(Day.FRI, "party");
        plans.put(Day.MON, "work");
        plans.put(Day.SUN, "rest");
        System.out.println(plans + " " + plans.size() + " " + plans.get(Day.MON) + " " + plans.containsKey(Day.TUE));
        plans.remove(Day.MON);
        System.out.println(plans.keySet() + " " + plans.values());

        EnumSet<Day> weekend = EnumSet.of(Day.SAT, Day.SUN);
        EnumSet<Day> weekdays = EnumSet.complementOf(weekend);
        System.out.println(weekend + " " + weekdays + " " + EnumSet.range(Day.TUE, Day.THU) + " "
                + EnumSet.noneOf(Day.class) + " " + EnumSet.allOf(Day.class).size());
        weekdays.remove(Day.WED);
        System.out.println(weekdays.contains(Day.WED) + " " + weekdays.contains(Day.THU) + " " + weekdays);

        final AtomicInteger counter = new AtomicInteger();
        final AtomicLong total = new AtomicLong(100);
        Thread[] threads = new Thread[3];
        for (int i = 0; i < threads.length; i++) {
            threads[i] = new Thread(new Runnable() {
                public void run() {
                    for (int k = 0; k < 500; k++) {
                        counter.incrementAndGet();
                        total.addAndGet(2);
                    }
                }
            });
            threads[i].start();
        }
        for (Thread t : threads) {
            t.join();
        }
        System.out.println("atomics " + counter.get() + " " + total.get() + " " + counter.compareAndSet(1500, 7) + " "
                + counter.getAndIncrement() + " " + counter);

        final ThreadLocal<Integer> local = new ThreadLocal<Integer>() {
            protected Integer initialValue() {
                return 5;
            }
        };
        local.set(1);
        final int[] seen = new int[1];
        Thread other = new Thread(new Runnable() {
            public void run() {
                seen[0] = local.get();
                local.set(99);
            }
        });
        other.start();
        other.join();
        System.out.println("thread local main " + local.get() + " other saw " + seen[0]);

        ConcurrentHashMap<String, Integer> chm = new ConcurrentHashMap<String, Integer>();
        chm.put("a", 1);
        chm.putIfAbsent("a", 2);
        chm.putIfAbsent("b", 3);
        System.out.println("chm " + chm.get("a") + " " + chm.get("b") + " " + chm.size());
        try {
            chm.put("c", null);
        } catch (NullPointerException e) {
            System.out.println("chm refuses null");
        }
    }
}
