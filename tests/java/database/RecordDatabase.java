import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;

import kiv.database.DamagedRecordFileException;
import kiv.database.EntriesView;
import kiv.database.implement.RecordFile;
import kiv.database.implement.RecordFoundEntries;
import kiv.io.FileRandomStream;
import kiv.util.IntArray;

/**
 * The record database helpers: the compact encoding of found-entry lists
 * and their change records, ranges and index adjustment of views, and record
 * files, whole, truncated, damaged and with an append cut short.
 */
public class RecordDatabase {

    static IntArray ints(int... values) {
        IntArray a = new IntArray(values.length);
        for (int v : values) {
            a.append(v);
        }
        return a;
    }

    static String list(IntArray a) {
        StringBuilder sb = new StringBuilder("[");
        for (int i = 0; i < a.length; i++) {
            sb.append(i > 0 ? ", " : "").append(a.data[i]);
        }
        return sb.append(']').toString();
    }

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) {
            sb.append(sb.length() > 0 ? " " : "").append(Integer.toHexString((x & 0xff) | 0x100).substring(1));
        }
        return sb.toString();
    }

    static String list(int[] a) {
        StringBuilder sb = new StringBuilder("[");
        for (int i = 0; i < a.length; i++) {
            sb.append(i > 0 ? ", " : "").append(a[i]);
        }
        return sb.append(']').toString();
    }

    public static void main(String[] args) throws Exception {
        encoding();
        changes();
        views();
        String dir = System.getProperty("java.io.tmpdir") + "/kiv-records-" + System.currentTimeMillis();
        new File(dir).mkdirs();
        try {
            recordFiles(dir);
        } finally {
            for (String name : new File(dir).list()) {
                new File(dir, name).delete();
            }
            new File(dir).delete();
        }
    }

    static void encoding() throws IOException {
        int[] values = {0, 63, 64, 0x3fff, 0x4000, 0x3fffff, 0x400000, 0x1fffffff, 0x20000000, -1, -2};
        for (int v : values) {
            byte[] b = new RecordFoundEntries(ints(v)).toBytes();
            System.out.println("encode " + Integer.toHexString(v) + ": " + hex(b));
        }
        RecordFoundEntries all = new RecordFoundEntries(ints(values));
        System.out.println("round trip " + list(all.replay()));
        RecordFoundEntries empty = new RecordFoundEntries(ints());
        System.out.println("empty " + hex(empty.toBytes()) + " -> " + list(empty.replay()));
    }

    static void changes() throws IOException {
        RecordFoundEntries a = new RecordFoundEntries(ints(5, 6));
        a.inserted(0, 7);
        System.out.println("insert at 0: " + list(a.replay()));
        RecordFoundEntries b = new RecordFoundEntries(ints(5, 6));
        b.removed(1);
        System.out.println("remove 1: " + list(b.replay()));
        RecordFoundEntries c = new RecordFoundEntries(ints(5, 6));
        c.moved(0, 1, 9);
        System.out.println("move 0 to 1: " + list(c.replay()));
        RecordFoundEntries d = new RecordFoundEntries(ints(5, 6));
        d.replaced(1, 4);
        d.inserted(5, 1);
        d.replaced(7, 1);
        System.out.println("replace 1, ignored changes: " + list(d.replay()) + " stream " + hex(d.toBytes()));

        // A stream cut inside a number: the replay reports it, the list keeps what came before.
        byte[] whole = a.toBytes();
        byte[] cut = new byte[whole.length + 1];
        System.arraycopy(whole, 0, cut, 0, whole.length);
        cut[whole.length] = (byte) 0x40;
        RecordFoundEntries broken = new RecordFoundEntries(cut);
        try {
            broken.replay();
            System.out.println("cut stream replayed");
        } catch (IOException e) {
            System.out.println("cut stream: " + e.getMessage());
        }
        IntArray into = new IntArray(1);
        into.growSize = 10;
        System.out.println("replayInto " + broken.replayInto(into) + " " + list(into) + " capacity " + into.data.length);
    }

    static void views() {
        System.out.println("ranges " + list(new EntriesView(ints(3, 4, 5, 9, 10)).toRanges()) + " "
                + list(new EntriesView(ints(7)).toRanges()) + " " + list(new EntriesView(ints()).toRanges()));
        EntriesView deleted = new EntriesView(ints(1, 4, 6));
        int at = deleted.entryDeleted(4);
        System.out.println("delete 4: at " + at + " view size " + deleted.size() + " first " + deleted.get(0)
                + " then " + deleted.get(1));
        EntriesView inserted = new EntriesView(ints(1, 4, 6));
        inserted.entryInserted(4);
        EntriesView moved = new EntriesView(ints(1, 4, 6));
        moved.entryMoved(6, 2);
        System.out.println("insert at 4: " + inserted.get(0) + " " + inserted.get(1) + " " + inserted.get(2)
                + "; move 6 to 2: " + moved.get(0) + " " + moved.get(1) + " " + moved.get(2));
    }

    static void write(String path, byte[] bytes, int length) throws IOException {
        FileOutputStream out = new FileOutputStream(path);
        out.write(bytes, 0, length);
        out.close();
    }

    static byte[] read(String path) throws IOException {
        FileRandomStream in = new FileRandomStream(path, "r");
        byte[] b = new byte[(int) in.length()];
        in.readFully(b, 0, b.length);
        in.close();
        return b;
    }

    static void scan(String what, String path) throws IOException {
        RecordFile f = new RecordFile(path, false);
        try {
            System.out.println(what + ": " + list(f.getAllRecords()));
        } catch (DamagedRecordFileException e) {
            System.out.println(what + ": " + e.getMessage().replace(path, "FILE") + "; intact "
                    + list(e.getIntactRecords()) + " at " + e.getPosition());
        } finally {
            f.close();
        }
    }

    static void recordFiles(String dir) throws IOException {
        String path = dir + "/people.rec";
        RecordFile f = RecordFile.create(path);
        System.out.println("new file: " + list(f.getAllRecords()));
        int ann = f.appendRecord("Ann".getBytes("UTF-8"));
        int bob = f.appendRecord(new byte[40]);
        int cy = f.appendRecord("Cy".getBytes("UTF-8"));
        f.freeRecord(bob);
        System.out.println("appended at " + ann + " " + bob + " " + cy + "; in use " + list(f.getAllRecords())
                + "; first holds " + new String(f.readRecord(ann), "UTF-8").trim().length() + " chars, size "
                + f.recordSize(ann));
        f.close();
        byte[] good = read(path);
        System.out.println("file bytes " + good.length + " header " + hex(new byte[] {good[0], good[1], good[2], good[3]}));

        // Many records, written directly: more than the scanner's output holds at once.
        String many = dir + "/many.rec";
        byte[] chain = new byte[3000 * 32 + 16];
        for (int i = 0; i < 3000; i++) {
            chain[i * 32] = (byte) (i % 3 == 2 ? '1' : '0');
            chain[i * 32 + 3] = 2;
        }
        write(many, chain, chain.length);
        RecordFile m = new RecordFile(many, false);
        int[] all = m.getAllRecords();
        System.out.println("many: " + all.length + " first " + all[0] + " second " + all[1] + " third " + all[2]
                + " last " + all[all.length - 1]);
        m.close();

        // Truncations: inside a header, at a header, inside a record's data.
        write(dir + "/cut1.rec", good, good.length - 14);
        scan("end marker cut", dir + "/cut1.rec");
        write(dir + "/cut2.rec", good, 80);
        scan("cut at a header", dir + "/cut2.rec");
        write(dir + "/cut3.rec", good, 20);
        scan("cut inside the second record", dir + "/cut3.rec");
        write(dir + "/empty.rec", good, 0);
        scan("empty file", dir + "/empty.rec");

        // A header claiming no length.
        byte[] zero = good.clone();
        zero[cy * 16 + 1] = 0;
        zero[cy * 16 + 2] = 0;
        zero[cy * 16 + 3] = 0;
        write(dir + "/zero.rec", zero, zero.length);
        scan("zero-size header", dir + "/zero.rec");

        // An append cut short before its header was written: the old chain still reads.
        byte[] half = new byte[good.length + 48];
        System.arraycopy(good, 0, half, 0, good.length);
        for (int i = good.length; i < half.length; i++) {
            half[i] = (byte) 0x5a;
        }
        write(dir + "/half.rec", half, half.length);
        scan("append cut short", dir + "/half.rec");
        RecordFile again = new RecordFile(dir + "/half.rec", true);
        int next = again.appendRecord("Dee".getBytes("UTF-8"));
        System.out.println("append after that at " + next + ": " + list(again.getAllRecords()));
        again.close();
        try {
            new RecordFile(dir + "/missing.rec", false);
        } catch (IOException e) {
            System.out.println("missing file: " + e.getClass().getName());
        }
    }
}
