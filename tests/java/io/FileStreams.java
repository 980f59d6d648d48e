import java.io.*;

/** File streams: write and read back, append, truncate, skip, missing files and use after close. */
public class FileStreams {
    static String hide(String text, File dir) {
        return text.replace(dir.getPath(), "<dir>");
    }

    public static void main(String[] args) throws IOException {
        File dir = new File(System.getProperty("java.io.tmpdir"), "kiv-io-streams");
        File[] old = dir.listFiles();
        if (old != null) {
            for (File f : old) {
                f.delete();
            }
        }
        dir.delete();
        System.out.println("mkdir " + dir.mkdir());

        File f = new File(dir, "bytes.bin");
        FileOutputStream out = new FileOutputStream(f);
        byte[] all = new byte[256];
        for (int i = 0; i < 256; i++) {
            all[i] = (byte) i;
        }
        out.write(all, 0, 200);
        out.write(all, 200, 56);
        out.write(0x1ff);   // only the low byte counts
        out.flush();
        out.close();
        out.close();        // a second close is harmless
        System.out.println("length " + f.length());

        FileInputStream in = new FileInputStream(f);
        System.out.println("available " + in.available() + " first " + in.read() + " " + in.read());
        System.out.println("skip " + in.skip(250) + " then " + in.read() + " available " + in.available());
        System.out.println("skip rest " + in.skip(in.available()));
        byte[] buf = new byte[10];
        System.out.println("read at end " + in.read(buf, 0, 10) + " " + in.read());
        in.close();

        in = new FileInputStream(f);
        byte[] back = new byte[300];
        int total = 0;
        int n;
        while ((n = in.read(back, total, Math.min(64, back.length - total))) > 0) {
            total += n;
        }
        in.close();
        boolean same = total == 257;
        for (int i = 0; i < 256 && same; i++) {
            same = back[i] == (byte) i;
        }
        System.out.println("round trip " + total + " " + same + " last " + (back[256] & 0xff));

        FileOutputStream app = new FileOutputStream(f.getPath(), true);
        app.write(new byte[] {7, 8, 9});
        app.close();
        System.out.println("after append " + f.length());
        in = new FileInputStream(f);
        in.skip(257);
        System.out.println("appended " + in.read() + " " + in.read() + " " + in.read() + " " + in.read());
        in.close();

        FileOutputStream trunc = new FileOutputStream(f);
        System.out.println("truncated to " + f.length());
        trunc.write('z');
        trunc.close();
        System.out.println("rewritten " + f.length());

        try {
            new FileInputStream(new File(dir, "missing.txt"));
            System.out.println("no exception");
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException: " + hide(e.getMessage(), dir));
        }
        try {
            new FileOutputStream(new File(dir, "no/such/dir.txt"));
            System.out.println("no exception");
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException: " + hide(e.getMessage(), dir));
        }
        try {
            new FileInputStream(dir);
            System.out.println("no exception");
        } catch (FileNotFoundException e) {
            System.out.println("directory: FileNotFoundException");
        }

        in = new FileInputStream(f);
        in.close();
        try {
            in.read();
        } catch (IOException e) {
            System.out.println("read after close: " + e.getMessage());
        }

        System.out.println("delete " + f.delete() + " " + f.exists() + " " + dir.delete());
    }
}
