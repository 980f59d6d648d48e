import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.Map;
import java.util.TreeMap;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.Queue;
import java.util.concurrent.BlockingQueue;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.ConcurrentSkipListMap;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.PriorityBlockingQueue;
import java.util.concurrent.Semaphore;
import java.util.concurrent.locks.ReentrantLock;
import java.util.zip.CRC32;

/**
 * Concurrent maps and locks in an object stream, one table row each: the
 * bytes (length and CRC; the hex too with the argument "hex") must equal
 * what the JDK writes, and the object read back must hold what the original
 * held.
 */
public class SerialConcurrent {

    static boolean hex;

    static void dump(String title, byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes, 0, bytes.length);
        System.out.println(title + ": " + bytes.length + " bytes, crc " + Long.toHexString(crc.getValue()));
        StringBuilder line = new StringBuilder();
        for (int i = 0; hex && i < bytes.length; i++) {
            line.append(String.format("%02x", bytes[i] & 0xFF));
            if (i % 48 == 47 || i == bytes.length - 1) {
                System.out.println("  " + line);
                line.setLength(0);
            }
        }
    }

    static byte[] write(Object o) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(o);
        out.close();
        return bytes.toByteArray();
    }

    static Object read(byte[] b) throws Exception {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    static Object[] row(String title, Object o) {
        return new Object[] {title, o};
    }

    static ConcurrentHashMap<Object, Object> map(int count, int capacity) {
        ConcurrentHashMap<Object, Object> m = capacity < 0
                ? new ConcurrentHashMap<Object, Object>() : new ConcurrentHashMap<Object, Object>(capacity);
        for (int i = 0; i < count; i++) {
            m.put(Integer.valueOf(i * 7), "v" + i);
        }
        return m;
    }

    static ReentrantLock held(ReentrantLock lock, int times) {
        for (int i = 0; i < times; i++) {
            lock.lock();
        }
        return lock;
    }

    /** What a read-back object shows: maps in key order, locks by their state. */
    static String shown(Object o) {
        if (o instanceof Map) {
            return (o instanceof ConcurrentSkipListMap ? o : new TreeMap<Object, Object>((Map<?, ?>) o)).toString();
        }
        if (o instanceof ReentrantLock) {
            ReentrantLock lock = (ReentrantLock) o;
            boolean free = lock.tryLock();
            if (free) {
                lock.unlock();
            }
            return "locked " + lock.isLocked() + " fair " + lock.isFair() + " free " + free;
        }
        if (o instanceof Queue) {
            // Drained, so a priority queue shows its order; a bounded queue its room.
            Queue<?> q = (Queue<?>) o;
            String room = o instanceof LinkedBlockingQueue || o instanceof PriorityBlockingQueue ? " room " + ((BlockingQueue<?>) o).remainingCapacity() : "";
            List<Object> drained = new ArrayList<Object>();
            for (Object e = q.poll(); e != null; e = q.poll()) {
                drained.add(e);
            }
            return drained + room;
        }
        if (o instanceof Semaphore) {
            Semaphore s = (Semaphore) o;
            return "permits " + s.availablePermits() + " fair " + s.isFair();
        }
        return String.valueOf(o);
    }

    static Semaphore taken(Semaphore s, int n) throws InterruptedException {
        s.acquire(n);
        return s;
    }

    static ConcurrentSkipListMap<String, Integer> sorted(ConcurrentSkipListMap<String, Integer> m, Map<String, Integer> from) {
        m.putAll(from);
        return m;
    }

    static <Q extends Queue<String>> Q filled(Q q, List<String> from, int taken) {
        q.addAll(from);
        for (int i = 0; i < taken; i++) {
            q.poll();
        }
        return q;
    }

    public static void main(String[] args) throws Exception {
        hex = args.length > 0 && args[0].equals("hex");
        Map<String, Integer> words = new TreeMap<String, Integer>();
        for (String w : new String[] {"pear", "apple", "fig", "kiwi", "plum", "quince"}) {
            words.put(w, Integer.valueOf(w.length()));
        }
        ConcurrentHashMap<Object, Object> removed = map(30, -1);
        for (int i = 0; i < 30; i += 3) {
            removed.remove(Integer.valueOf(i * 7));
        }
        List<String> fruit = Arrays.asList("pear", "apple", "fig", "kiwi", "plum", "quince", "date");
        Object[][] rows = {
            row("ConcurrentHashMap empty", new ConcurrentHashMap<String, String>()),
            row("ConcurrentHashMap strings", new ConcurrentHashMap<String, Integer>(words)),
            row("ConcurrentHashMap grown", map(40, -1)),
            row("ConcurrentHashMap capacity", map(5, 100)),
            row("ConcurrentHashMap removed", removed),
            row("ConcurrentSkipListMap", new ConcurrentSkipListMap<String, Integer>(words)),
            row("ConcurrentSkipListMap reversed",
                    sorted(new ConcurrentSkipListMap<String, Integer>(Collections.<String>reverseOrder()), words)),
            row("ConcurrentSkipListMap empty", new ConcurrentSkipListMap<String, Integer>()),
            row("LinkedBlockingQueue", filled(new LinkedBlockingQueue<String>(), fruit, 2)),
            row("LinkedBlockingQueue bounded", filled(new LinkedBlockingQueue<String>(10), fruit, 0)),
            row("ConcurrentLinkedQueue", filled(new ConcurrentLinkedQueue<String>(), fruit, 1)),
            row("ConcurrentLinkedQueue empty", new ConcurrentLinkedQueue<String>()),
            row("PriorityBlockingQueue", filled(new PriorityBlockingQueue<String>(), fruit, 1)),
            row("PriorityBlockingQueue reversed",
                    filled(new PriorityBlockingQueue<String>(3, Collections.<String>reverseOrder()), fruit, 0)),
            row("ReentrantLock", new ReentrantLock()),
            row("ReentrantLock fair held", held(new ReentrantLock(true), 2)),
            row("Semaphore", taken(new Semaphore(5), 2)),
            row("Semaphore fair negative", new Semaphore(-3, true)),
        };
        for (Object[] r : rows) {
            byte[] bytes = write(r[1]);
            dump((String) r[0], bytes);
            Object back = read(bytes);
            System.out.println("  " + shown(back) + " same class " + (back.getClass() == r[1].getClass())
                    + (back instanceof Map ? " equal " + back.equals(r[1]) : ""));
        }
    }
}
