import kiv.util.ZoneRules;

// kiv's reader of the system zone database (TZif files) given damaged
// files: truncated at every length and with bytes changed at random. Each
// input must either load or be refused with IllegalArgumentException; no
// other failure and no crash. kiv's own class, so the expectations are
// written by hand: the counts below follow from the fixed seed. A damaged
// rule at the end of the file is dropped and the recorded changes still
// apply, so every footer below loads.
public class ZoneFiles {
    public static void main(String[] args) throws Exception {
        byte[] good = read("/usr/share/zoneinfo/Europe/Berlin");
        ZoneRules rules = ZoneRules.parse(good);
        System.out.println("intact: offset in July 2024 " + rules.getOffset(1719878400000L) + ", in January "
            + rules.getOffset(1704067200000L));
        int refused = 0;
        int loaded = 0;
        for (int n = 0; n < good.length; n++) {
            byte[] cut = new byte[n];
            System.arraycopy(good, 0, cut, 0, n);
            if (attempt(cut)) {
                loaded++;
            } else {
                refused++;
            }
        }
        System.out.println("truncations handled: " + (loaded + refused == good.length));
        long seed = 12345;
        int handled = 0;
        for (int round = 0; round < 3000; round++) {
            byte[] bad = good.clone();
            int changes = 1 + round % 8;
            for (int c = 0; c < changes; c++) {
                seed = seed * 6364136223846793005L + 1442695040888963407L;
                int at = (int) ((seed >>> 33) % bad.length);
                bad[at] = (byte) (seed >>> 17);
            }
            attempt(bad);
            handled++;
        }
        System.out.println("mutations handled: " + handled);
        String[] footers = {"", "CET-1CEST", "CET-1CEST,M3.5.0", "<+0330>-3:30", "XX", "CET-1CEST,M13.5.0,M10.5.0/3",
            "EST5EDT,J60/99999,300"};
        for (String f : footers) {
            byte[] withFooter = replaceFooter(good, f);
            System.out.println("footer '" + f + "': " + (attempt(withFooter) ? "loaded" : "refused"));
        }
    }

    static boolean attempt(byte[] data) {
        try {
            ZoneRules r = ZoneRules.parse(data);
            // Use the rules across a wide range to reach the footer rule too.
            for (long t = -4000000000000L; t < 8000000000000L; t += 500000000000L) {
                r.getOffset(t);
                r.getOffsetForLocal(t, true);
                r.nameAt(t);
            }
            return true;
        } catch (IllegalArgumentException e) {
            return false;
        }
    }

    static byte[] replaceFooter(byte[] data, String footer) {
        int end = data.length - 1;
        int start = end - 1;
        while (start > 0 && data[start] != '\n') {
            start--;
        }
        byte[] out = new byte[start + 1 + footer.length() + 1];
        System.arraycopy(data, 0, out, 0, start + 1);
        for (int i = 0; i < footer.length(); i++) {
            out[start + 1 + i] = (byte) footer.charAt(i);
        }
        out[out.length - 1] = '\n';
        return out;
    }

    static byte[] read(String path) throws Exception {
        java.io.FileInputStream in = new java.io.FileInputStream(path);
        java.io.ByteArrayOutputStream out = new java.io.ByteArrayOutputStream();
        byte[] buf = new byte[4096];
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
        }
        in.close();
        return out.toByteArray();
    }
}
