import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.StringReader;
import java.io.StringWriter;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Base64;
import java.util.Collections;
import java.util.IdentityHashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Timer;
import java.util.TimerTask;
import java.util.UUID;
import java.util.WeakHashMap;

/**
 * java.util classes programs reach for: UUID, Base64, IdentityHashMap,
 * WeakHashMap, LinkedHashMap in access order as an LRU cache, Timer, and
 * Properties written and read back with Java's escapes.
 */
public class UtilApis {

    static void uuids() {
        String[] texts = {"123e4567-e89b-12d3-a456-426614174000", "00000000-0000-0000-0000-000000000000",
            "ffffffff-ffff-ffff-ffff-ffffffffffff", "1-2-3-4-5"};
        for (String t : texts) {
            UUID u = UUID.fromString(t);
            System.out.println("uuid " + t + " -> " + u + " version " + u.version() + " msb " + u.getMostSignificantBits());
        }
        UUID r = UUID.randomUUID();
        System.out.println("random: version " + r.version() + " variant " + r.variant() + " length "
                + r.toString().length() + " round trip " + UUID.fromString(r.toString()).equals(r) + " distinct "
                + !r.equals(UUID.randomUUID()));
        System.out.println("compare " + UUID.fromString(texts[1]).compareTo(UUID.fromString(texts[0])) + " "
                + UUID.fromString(texts[2]).compareTo(UUID.fromString(texts[0])));
        for (String bad : new String[] {"not-a-uuid", "123e4567e89b12d3a456426614174000", "1-2-3-4-x"}) {
            try {
                UUID.fromString(bad);
            } catch (IllegalArgumentException e) {
                System.out.println("bad uuid " + bad + ": " + e.getClass().getSimpleName() + " " + e.getMessage());
            }
        }
    }

    static void base64() throws Exception {
        String[] inputs = {"", "f", "fo", "foo", "foob", "fooba", "foobar", "\u00ff\u00fe\u00fd~?>"};
        for (String in : inputs) {
            byte[] b = in.getBytes("ISO-8859-1");
            String basic = Base64.getEncoder().encodeToString(b);
            String url = Base64.getUrlEncoder().withoutPadding().encodeToString(b);
            System.out.println("base64 [" + in.length() + "] " + basic + " url " + url + " back "
                    + new String(Base64.getDecoder().decode(basic), "ISO-8859-1").equals(in) + " "
                    + new String(Base64.getUrlDecoder().decode(url), "ISO-8859-1").equals(in));
        }
        byte[] many = new byte[100];
        for (int i = 0; i < many.length; i++) {
            many[i] = (byte) (i * 7);
        }
        String mime = Base64.getMimeEncoder().encodeToString(many);
        System.out.println("mime lines " + mime.split("\r\n").length + " first " + mime.split("\r\n")[0].length()
                + " back " + Arrays.equals(Base64.getMimeDecoder().decode(mime), many));
        for (String bad : new String[] {"abc$", "a", "ab=c", "YQ==YQ=="}) {
            try {
                Base64.getDecoder().decode(bad);
                System.out.println("decoded " + bad);
            } catch (IllegalArgumentException e) {
                System.out.println("bad base64 " + bad + ": IllegalArgumentException");
            }
        }
    }

    static void maps() {
        IdentityHashMap<String, Integer> identity = new IdentityHashMap<String, Integer>();
        String a = new String("key");
        String b = new String("key");
        identity.put(a, 1);
        identity.put(b, 2);
        identity.put(a, 3);
        System.out.println("identity size " + identity.size() + " a " + identity.get(a) + " b " + identity.get(b)
                + " literal " + identity.get("key") + " containsValue(3) " + identity.containsValue(3));

        WeakHashMap<Object, String> weak = new WeakHashMap<Object, String>();
        Object kept = new Object();
        weak.put(kept, "kept");
        weak.put(new String("equal"), "by equals");
        weak.put(null, "null key");
        // (When the collector clears an unreachable key is up to it, so the test does not wait for it.)
        System.out.println("weak " + weak.get(kept) + " / " + weak.get("equal") + " / " + weak.get(null) + " / remove "
                + weak.remove(null) + " / contains " + weak.containsKey(null) + " " + weak.containsKey(kept));

        LinkedHashMap<String, Integer> lru = new LinkedHashMap<String, Integer>(16, 0.75f, true) {
            protected boolean removeEldestEntry(Map.Entry<String, Integer> eldest) {
                return size() > 3;
            }
        };
        lru.put("a", 1);
        lru.put("b", 2);
        lru.put("c", 3);
        lru.get("a");
        lru.put("d", 4);
        lru.get("c");
        lru.put("e", 5);
        System.out.println("lru " + lru);
    }

    static void timer() throws Exception {
        final List<String> events = Collections.synchronizedList(new ArrayList<String>());
        Timer timer = new Timer(true);
        timer.schedule(new TimerTask() {
            public void run() {
                events.add("late");
            }
        }, 120);
        timer.schedule(new TimerTask() {
            public void run() {
                events.add("early");
            }
        }, 20);
        final int[] ticks = {0};
        TimerTask repeating = new TimerTask() {
            public void run() {
                if (++ticks[0] == 3) {
                    cancel();
                }
            }
        };
        timer.scheduleAtFixedRate(repeating, 10, 15);
        TimerTask never = new TimerTask() {
            public void run() {
                events.add("never");
            }
        };
        timer.schedule(never, 60);
        System.out.println("cancel scheduled task " + never.cancel());
        Thread.sleep(400);
        System.out.println("timer events " + events + " ticks " + ticks[0]);
        try {
            timer.schedule(repeating, 5);
        } catch (IllegalStateException e) {
            System.out.println("reschedule: " + e.getMessage());
        }
        timer.cancel();
        try {
            timer.schedule(new TimerTask() {
                public void run() {
                }
            }, 5);
        } catch (IllegalStateException e) {
            System.out.println("after cancel: " + e.getMessage());
        }
    }

    static void properties() throws Exception {
        Properties p = new Properties();
        p.setProperty("plain", "value");
        p.setProperty("with space", " leading and = colon: #hash !bang");
        p.setProperty("tabs", "a\tb\nc\\d");
        p.setProperty("unicode", "caf\u00e9 \u20ac");
        p.setProperty("empty", "");
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        p.store(bytes, "first line\nsecond line");
        String text = bytes.toString("ISO-8859-1");
        String[] lines = text.split("\n");
        System.out.println("comments: " + lines[0] + " | " + lines[1] + " | date line " + lines[2].startsWith("#"));
        List<String> body = new ArrayList<String>(Arrays.asList(lines).subList(3, lines.length));
        Collections.sort(body);
        for (String line : body) {
            System.out.println("stored: " + line);
        }
        Properties back = new Properties();
        back.load(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println("round trip " + back.equals(p));
        StringWriter w = new StringWriter();
        p.store(w, null);
        Properties viaReader = new Properties();
        viaReader.load(new StringReader(w.toString()));
        System.out.println("writer keeps unicode " + w.toString().contains("caf\u00e9") + " round trip "
                + viaReader.equals(p));
    }

    public static void main(String[] args) throws Exception {
        uuids();
        base64();
        maps();
        timer();
        properties();
    }
}
