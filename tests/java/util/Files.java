import java.io.*;
import java.util.Arrays;
import java.util.Scanner;

/** Files: create, write, append, read back, list, rename and delete, through java.io.File and the file streams. */
public class Files {
    static void deleteTree(File f) {
        File[] children = f.listFiles();
        if (children != null) {
            for (File c : children) {
                deleteTree(c);
            }
        }
        f.delete();
    }

    public static void main(String[] args) throws IOException {
        File dir = new File(System.getProperty("java.io.tmpdir"), "kiv-files-test");
        deleteTree(dir);
        System.out.println("exists before: " + dir.exists() + ", mkdir: " + dir.mkdir() + ", isDirectory: "
                + dir.isDirectory() + ", isFile: " + dir.isFile() + ", mkdir again: " + dir.mkdir());
        File text = new File(dir, "notes.txt");
        System.out.println("name " + text.getName() + " parent ends with dir " + text.getParent().endsWith("kiv-files-test")
                + " absolute " + text.isAbsolute());

        PrintWriter out = new PrintWriter(new FileWriter(text));
        out.println("first line");
        out.printf("%d squared is %d%n", 12, 144);
        out.print("caf\u00e9");
        out.close();
        System.out.println("length after write: " + text.length() + " isFile " + text.isFile());

        FileWriter append = new FileWriter(text.getPath(), true);
        append.write("\nappended line\n");
        append.close();

        BufferedReader in = new BufferedReader(new FileReader(text));
        String line;
        while ((line = in.readLine()) != null) {
            System.out.println("read: [" + line + "]");
        }
        in.close();

        File data = new File(dir, "data.bin");
        DataOutputStream dos = new DataOutputStream(new BufferedOutputStream(new FileOutputStream(data)));
        for (int i = 0; i < 1000; i++) {
            dos.writeInt(i * i);
        }
        dos.close();
        DataInputStream dis = new DataInputStream(new BufferedInputStream(new FileInputStream(data)));
        long sum = 0;
        for (int i = 0; i < 1000; i++) {
            sum += dis.readInt();
        }
        System.out.println("binary: " + data.length() + " bytes, sum " + sum + ", available at end " + dis.available());
        dis.close();

        FileOutputStream truncate = new FileOutputStream(data);
        truncate.write(new byte[] {1, 2, 3});
        truncate.close();
        FileInputStream raw = new FileInputStream(data);
        byte[] buf = new byte[10];
        int n = raw.read(buf);
        System.out.println("truncated: " + n + " " + Arrays.toString(Arrays.copyOf(buf, n)) + " then " + raw.read());
        raw.close();

        Scanner sc = new Scanner(text);
        System.out.println("scanner: " + sc.next() + " " + sc.next() + " / " + sc.nextLine().trim());
        sc.close();

        File sub = new File(dir, "a/b/c");
        System.out.println("mkdirs: " + sub.mkdirs() + " " + sub.isDirectory());
        File renamed = new File(dir, "renamed.txt");
        System.out.println("rename: " + text.renameTo(renamed) + " old exists " + text.exists() + " new exists "
                + renamed.exists());
        String[] names = dir.list();
        Arrays.sort(names);
        System.out.println("list: " + Arrays.toString(names));
        System.out.println("list of a file: " + renamed.list());
        try {
            new FileInputStream(new File(dir, "missing.txt"));
        } catch (FileNotFoundException e) {
            System.out.println("missing file: FileNotFoundException");
        }
        System.out.println("delete non-empty dir: " + new File(dir, "a").delete());
        deleteTree(dir);
        System.out.println("exists after cleanup: " + dir.exists() + " " + renamed.exists());
    }
}
