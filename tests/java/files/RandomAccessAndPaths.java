import java.io.*;
import java.nio.file.*;
import java.util.*;

// RandomAccessFile in every mode with every primitive, FileOutputStream
// append, temporary files, Path arithmetic and the Files operations with
// the exceptions their failures raise.
public class RandomAccessAndPaths {
    static void randomAccess(File dir) throws IOException {
        System.out.println("RandomAccessFile");
        File f = new File(dir, "raf.bin");
        RandomAccessFile raf = new RandomAccessFile(f, "rw");
        raf.writeBoolean(true);
        raf.writeByte(-2);
        raf.writeShort(-300);
        raf.writeChar('\u20ac');
        raf.writeInt(0x12345678);
        raf.writeLong(-1234567890123L);
        raf.writeFloat(1.5f);
        raf.writeDouble(Math.PI);
        raf.writeUTF("h\u00e9llo");
        raf.writeBytes("AB\n");
        raf.writeChars("xy");
        System.out.println("  length " + raf.length() + " pointer " + raf.getFilePointer());
        raf.seek(0);
        System.out.println("  " + raf.readBoolean() + " " + raf.readByte() + " " + raf.readShort() + " "
            + (int) raf.readChar() + " " + Integer.toHexString(raf.readInt()) + " " + raf.readLong() + " "
            + raf.readFloat() + " " + raf.readDouble() + " " + raf.readUTF() + " " + raf.readLine() + " "
            + raf.readChar() + raf.readChar());
        try {
            raf.readInt();
        } catch (EOFException e) {
            System.out.println("  EOFException at the end");
        }
        raf.seek(1);
        System.out.println("  unsigned " + raf.readUnsignedByte() + " " + raf.readUnsignedShort());
        raf.seek(10);
        System.out.println("  skipBytes " + raf.skipBytes(5) + " then " + raf.getFilePointer() + " skip past end " + raf.skipBytes(1000) + " at " + raf.getFilePointer());
        raf.seek(50);
        raf.setLength(10);
        System.out.println("  shortened: length " + raf.length() + " pointer " + raf.getFilePointer());
        raf.seek(5);
        raf.setLength(200);
        System.out.println("  extended: length " + raf.length() + " pointer " + raf.getFilePointer());
        raf.seek(300);
        raf.write(7);
        System.out.println("  write past end: length " + raf.length() + " read at end " + raf.read());
        try {
            raf.seek(-1);
        } catch (IOException e) {
            System.out.println("  " + e.getMessage());
        }
        raf.close();
        raf.close();
        try {
            raf.read();
        } catch (IOException e) {
            System.out.println("  closed: " + e.getMessage());
        }
        for (String mode : new String[] {"rws", "rwd"}) {
            RandomAccessFile r = new RandomAccessFile(f, mode);
            r.seek(r.length());
            r.write(mode.getBytes());
            System.out.println("  " + mode + " length " + r.length());
            r.close();
        }
        RandomAccessFile ro = new RandomAccessFile(f, "r");
        try {
            ro.write(1);
        } catch (IOException e) {
            System.out.println("  read-only write refused");
        }
        ro.close();
        String[] bad = {"w", "", "rwx"};
        for (String mode : bad) {
            try {
                new RandomAccessFile(f, mode);
            } catch (IllegalArgumentException e) {
                System.out.println("  " + e.getMessage());
            }
        }
        try {
            new RandomAccessFile(new File(dir, "missing"), "r");
        } catch (FileNotFoundException e) {
            System.out.println("  missing: FileNotFoundException " + e.getMessage().endsWith("(No such file or directory)"));
        }
        try {
            new RandomAccessFile(dir, "r");
        } catch (FileNotFoundException e) {
            System.out.println("  directory: FileNotFoundException " + e.getMessage().endsWith("(Is a directory)"));
        }
    }

    static void appendAndTemp(File dir) throws IOException {
        System.out.println("Append and temporary files");
        File f = new File(dir, "log.txt");
        FileWriter w = new FileWriter(f);
        w.write("one\n");
        w.close();
        w = new FileWriter(f, true);
        w.write("two\n");
        w.close();
        FileOutputStream o = new FileOutputStream(f, true);
        o.write("three\n".getBytes());
        o.close();
        BufferedReader r = new BufferedReader(new FileReader(f));
        String line;
        while ((line = r.readLine()) != null) System.out.println("  " + line);
        r.close();
        File t = File.createTempFile("kivtest", ".dat", dir);
        System.out.println("  temp " + t.getName().startsWith("kivtest") + " " + t.getName().endsWith(".dat") + " exists " + t.exists() + " size " + t.length());
        File t2 = File.createTempFile("kivtest", null, dir);
        System.out.println("  default suffix " + t2.getName().endsWith(".tmp") + " distinct " + !t.equals(t2));
        try {
            File.createTempFile("ab", null);
        } catch (IllegalArgumentException e) {
            System.out.println("  " + e.getMessage());
        }
        System.out.println("  filters: " + Arrays.toString(sorted(dir.list(new FilenameFilter() {
            public boolean accept(File d, String name) { return name.endsWith(".txt"); }
        }))) + " " + dir.listFiles(new FileFilter() {
            public boolean accept(File p) { return p.getName().startsWith("kivtest"); }
        }).length);
        System.out.println("  toPath " + t.toPath().getFileName().toString().equals(t.getName()));
        t.delete();
        t2.delete();
    }

    static String[] sorted(String[] a) {
        Arrays.sort(a);
        return a;
    }

    static void paths() {
        System.out.println("Paths");
        String[][] cases = {{"/a/b/c.txt"}, {"a/b/"}, {"a//b"}, {"/"}, {"x"}, {""}, {"a/./b/../c"}};
        for (String[] c : cases) {
            Path p = Paths.get(c[0]);
            System.out.println("  '" + p + "' abs " + p.isAbsolute() + " name " + p.getFileName() + " parent " + p.getParent()
                + " root " + p.getRoot() + " count " + p.getNameCount() + " normal '" + p.normalize() + "'");
        }
        Path base = Paths.get("/home/user");
        System.out.println("  resolve " + base.resolve("docs/x") + " " + base.resolve("/etc") + " " + base.resolveSibling("other"));
        System.out.println("  relativize " + base.relativize(Paths.get("/home/user/a/b")) + " " + base.relativize(Paths.get("/home/other"))
            + " '" + base.relativize(base) + "'");
        Path p = Path.of("a", "b", "c");
        System.out.println("  of " + p + " sub " + p.subpath(1, 3) + " name1 " + p.getName(1) + " starts " + p.startsWith("a/b")
            + " " + p.startsWith("a/bc") + " ends " + p.endsWith("b/c") + " " + p.endsWith("/b/c"));
        StringBuilder sb = new StringBuilder();
        for (Path part : Paths.get("/x/y/z")) sb.append('[').append(part).append(']');
        System.out.println("  parts " + sb + " equal " + Paths.get("a/b").equals(Paths.get("a//b/")) + " compare " + (Paths.get("a").compareTo(Paths.get("b")) < 0));
        System.out.println("  absolute " + Paths.get("rel").toAbsolutePath().isAbsolute() + " file " + Paths.get("/tmp/f").toFile().getPath());
        try {
            Paths.get("bad\0name");
        } catch (InvalidPathException e) {
            System.out.println("  InvalidPathException");
        }
    }

    static void files(Path dir) throws IOException {
        System.out.println("Files");
        Path a = dir.resolve("a.txt");
        Files.write(a, Arrays.asList("first", "second \u00e9"));
        System.out.println("  lines " + Files.readAllLines(a) + " size " + Files.size(a));
        Files.writeString(a, "third\n", StandardOpenOption.APPEND);
        System.out.println("  string " + Files.readString(a).replace("\n", "|") + " bytes " + Files.readAllBytes(a).length);
        Files.write(a, "XY".getBytes(), StandardOpenOption.WRITE);
        System.out.println("  overwrite start " + Files.readString(a).replace("\n", "|"));
        Files.write(a, "new".getBytes());
        System.out.println("  truncated " + Files.readString(a));
        BufferedWriter w = Files.newBufferedWriter(dir.resolve("b.txt"));
        w.write("buffered\nwriter");
        w.close();
        BufferedReader r = Files.newBufferedReader(dir.resolve("b.txt"));
        System.out.println("  reader " + r.readLine() + "," + r.readLine() + "," + r.readLine());
        r.close();
        Path deep = dir.resolve("x/y/z");
        Files.createDirectories(deep);
        Files.createDirectories(deep);
        System.out.println("  dirs " + Files.isDirectory(deep) + " " + Files.exists(deep) + " " + Files.isRegularFile(deep) + " " + Files.notExists(dir.resolve("nope")));
        Path copy = Files.copy(a, deep.resolve("copy.txt"));
        System.out.println("  copy " + Files.readString(copy));
        Path moved = Files.move(copy, dir.resolve("moved.txt"));
        System.out.println("  move " + Files.exists(copy) + " " + Files.readString(moved));
        Files.copy(dir.resolve("b.txt"), moved, StandardCopyOption.REPLACE_EXISTING);
        System.out.println("  replaced " + Files.readString(moved).length());
        long t = 1700000000000L;
        Files.setLastModifiedTime(moved, java.nio.file.attribute.FileTime.fromMillis(t));
        System.out.println("  time " + Files.getLastModifiedTime(moved) + " " + Files.getLastModifiedTime(moved).toMillis());
        List<String> names = new ArrayList<String>();
        DirectoryStream<Path> ds = Files.newDirectoryStream(dir);
        for (Path e : ds) names.add(e.getFileName().toString());
        ds.close();
        Collections.sort(names);
        System.out.println("  listing " + names);
        names.clear();
        ds = Files.newDirectoryStream(dir, "*.{txt,bin}");
        for (Path e : ds) names.add(e.getFileName().toString());
        Collections.sort(names);
        System.out.println("  glob " + names);
        Path tf = Files.createTempFile(dir, "pre", ".suf");
        Path td = Files.createTempDirectory(dir, "tmpd");
        System.out.println("  temps " + Files.isRegularFile(tf) + " " + Files.isDirectory(td) + " " + tf.getFileName().toString().startsWith("pre"));
        System.out.println("  deleteIfExists " + Files.deleteIfExists(tf) + " " + Files.deleteIfExists(tf));

        Object[][] failures = {
            {"readAllBytes missing", new Op() { void run() throws IOException { Files.readAllBytes(dir.resolve("missing")); } }},
            {"size missing", new Op() { void run() throws IOException { Files.size(dir.resolve("missing")); } }},
            {"delete missing", new Op() { void run() throws IOException { Files.delete(dir.resolve("missing")); } }},
            {"delete non-empty", new Op() { void run() throws IOException { Files.delete(dir.resolve("x")); } }},
            {"createDirectory exists", new Op() { void run() throws IOException { Files.createDirectory(dir.resolve("x")); } }},
            {"createDirectory no parent", new Op() { void run() throws IOException { Files.createDirectory(dir.resolve("q/r")); } }},
            {"createDirectories over file", new Op() { void run() throws IOException { Files.createDirectories(dir.resolve("a.txt")); } }},
            {"copy onto existing", new Op() { void run() throws IOException { Files.copy(dir.resolve("a.txt"), dir.resolve("b.txt")); } }},
            {"move onto existing", new Op() { void run() throws IOException { Files.move(dir.resolve("a.txt"), dir.resolve("b.txt")); } }},
            {"CREATE_NEW existing", new Op() { void run() throws IOException { Files.write(dir.resolve("a.txt"), new byte[1], StandardOpenOption.CREATE_NEW); } }},
            {"WRITE missing", new Op() { void run() throws IOException { Files.write(dir.resolve("none"), new byte[1], StandardOpenOption.WRITE); } }},
            {"read a directory", new Op() { void run() throws IOException { Files.readAllBytes(dir.resolve("x")); } }},
            {"list a file", new Op() { void run() throws IOException { Files.newDirectoryStream(dir.resolve("a.txt")); } }},
        };
        for (Object[] f : failures) {
            try {
                ((Op) f[1]).run();
                System.out.println("  " + f[0] + ": no exception");
            } catch (IOException e) {
                String m = e.getMessage();
                System.out.println("  " + f[0] + ": " + e.getClass().getName() + " " + (m == null ? null : m.replace(dir.toString(), "DIR")));
            }
        }
        Files.delete(dir.resolve("x/y/z"));
        System.out.println("  delete empty dir " + Files.exists(dir.resolve("x/y/z")));
    }

    abstract static class Op {
        abstract void run() throws IOException;
    }

    static void deleteTree(File f) {
        File[] kids = f.listFiles();
        if (kids != null) for (File k : kids) deleteTree(k);
        f.delete();
    }

    public static void main(String[] args) throws Exception {
        File dir = File.createTempFile("kivfiles", "");
        dir.delete();
        dir.mkdir();
        try {
            randomAccess(dir);
            appendAndTemp(dir);
            paths();
            files(dir.toPath());
        } finally {
            deleteTree(dir);
        }
        System.out.println("cleaned " + !dir.exists());
    }
}
