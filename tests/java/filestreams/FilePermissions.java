// File permissions, syncing and file-system facts of java.io.File.
// CI runs as root, whose access checks pass for reading and writing any file
// but need an execute bit for executing. So the program shows the mode bits
// through `stat` (the same for any user), checks canExecute directly, and
// checks canRead/canWrite of a protected file against whether it runs as root.
import java.io.*;
import java.nio.file.Path;

public class FilePermissions {
    static boolean root = "root".equals(System.getProperty("user.name"));

    static String run(String... command) throws Exception {
        Process p = new ProcessBuilder(command).redirectErrorStream(true).start();
        BufferedReader r = new BufferedReader(new InputStreamReader(p.getInputStream()));
        StringBuilder sb = new StringBuilder();
        for (String line; (line = r.readLine()) != null; ) {
            sb.append(line);
        }
        p.waitFor();
        return sb.toString();
    }

    static String mode(File f) throws Exception {
        return run("stat", "-c", "%a", f.getPath());
    }

    interface Change {
        boolean apply(File f);
    }

    static void row(File f, String start, String name, Change change) throws Exception {
        run("chmod", start, f.getPath());
        boolean ok = change.apply(f);
        System.out.println(start + " " + name + " -> " + ok + " " + mode(f) + " canExecute " + f.canExecute());
    }

    public static void main(String[] args) throws Exception {
        File dir = File.createTempFile("kivperm", "");
        dir.delete();
        dir.mkdir();
        String base = dir.getCanonicalPath();
        try {
            permissions(dir);
            canonical(dir, base);
            facts(dir);
            syncing(dir);
        } finally {
            run("rm", "-rf", base);
        }
    }

    static void permissions(File dir) throws Exception {
        File f = new File(dir, "f");
        new FileOutputStream(f).close();
        row(f, "644", "setReadable(false)", x -> x.setReadable(false));
        row(f, "644", "setReadable(false,false)", x -> x.setReadable(false, false));
        row(f, "000", "setReadable(true,false)", x -> x.setReadable(true, false));
        row(f, "000", "setReadable(true)", x -> x.setReadable(true));
        row(f, "644", "setWritable(false)", x -> x.setWritable(false));
        row(f, "644", "setWritable(false,false)", x -> x.setWritable(false, false));
        row(f, "444", "setWritable(true)", x -> x.setWritable(true));
        row(f, "444", "setWritable(true,false)", x -> x.setWritable(true, false));
        row(f, "666", "setReadOnly()", x -> x.setReadOnly());
        row(f, "644", "setExecutable(true)", x -> x.setExecutable(true));
        row(f, "644", "setExecutable(true,false)", x -> x.setExecutable(true, false));
        row(f, "755", "setExecutable(false)", x -> x.setExecutable(false));
        row(f, "755", "setExecutable(false,false)", x -> x.setExecutable(false, false));
        row(f, "701", "setExecutable(false)", x -> x.setExecutable(false));

        // Root reads and writes anything; others need the bits.
        run("chmod", "000", f.getPath());
        System.out.println("mode 000: canRead as root only " + (f.canRead() == root)
            + ", canWrite as root only " + (f.canWrite() == root) + ", canExecute " + f.canExecute());
        run("chmod", "644", f.getPath());
        System.out.println("mode 644: canRead " + f.canRead() + " canWrite " + f.canWrite() + " canExecute " + f.canExecute());
        System.out.println("directory: canRead " + dir.canRead() + " canWrite " + dir.canWrite() + " canExecute " + dir.canExecute());

        File missing = new File(dir, "missing");
        File empty = new File("");
        for (File m : new File[] { missing, empty }) {
            System.out.println("'" + m.getName() + "': can " + m.canRead() + " " + m.canWrite() + " " + m.canExecute()
                + " set " + m.setReadable(true) + " " + m.setWritable(true) + " " + m.setExecutable(true)
                + " " + m.setReadOnly() + " " + m.setLastModified(0)
                + " length " + m.length() + " lastModified " + m.lastModified());
        }
    }

    static String shown(File f, String base) throws IOException {
        String p = f.getCanonicalPath();
        return p.startsWith(base) ? "T" + p.substring(base.length()) : p;
    }

    static void canonical(File dir, String base) throws Exception {
        File real = new File(dir, "real");
        new File(real, "sub").mkdirs();
        new FileOutputStream(new File(real, "file")).close();
        run("ln", "-s", real.getPath(), new File(dir, "link").getPath());
        run("ln", "-s", "real/file", new File(dir, "filelink").getPath());
        run("ln", "-s", "nowhere", new File(dir, "dangling").getPath());
        String[] cases = { "link", "link/file", "link/sub/../file", "link/..", "link/missing/x", "filelink",
            "dangling", "real/./sub/", "real/sub/../../real", "missing/../real" };
        for (String c : cases) {
            System.out.println("canonical " + c + " = " + shown(new File(dir, c), base));
        }
        System.out.println("canonical /../.. = " + new File("/../..").getCanonicalPath());
        File rel = new File("a/./b/../c");
        System.out.println("relative canonical " + rel.getCanonicalPath().equals(
            new File(System.getProperty("user.dir"), "a/c").getCanonicalPath()));
    }

    static void facts(File dir) throws Exception {
        long total = dir.getTotalSpace(), free = dir.getFreeSpace(), usable = dir.getUsableSpace();
        System.out.println("space total>0 " + (total > 0) + " free<=total " + (free <= total) + " usable<=free " + (usable <= free));
        File missing = new File(dir, "missing");
        System.out.println("missing space " + missing.getTotalSpace() + " " + missing.getFreeSpace() + " " + missing.getUsableSpace());

        File[] roots = File.listRoots();
        System.out.println("roots " + roots.length + " " + roots[0] + " isDirectory " + roots[0].isDirectory());

        File f = new File(dir, "timed");
        new FileOutputStream(f).close();
        System.out.println("setLastModified " + f.setLastModified(1234567890123L) + " -> " + f.lastModified());
        try {
            f.setLastModified(-1);
        } catch (IllegalArgumentException e) {
            System.out.println("negative time: " + e.getMessage());
        }

        for (String p : new String[] { "a/b", "/x/y", "", "." }) {
            File g = new File(p);
            Path path = g.toPath();
            System.out.println("toPath '" + p + "' -> '" + path + "' back equal " + path.toFile().equals(g)
                + " hash " + g.hashCode());
        }
        System.out.println("joined " + new File("a", "").getPath() + " " + new File("", "x").getPath()
            + " " + new File("/", "") + " " + new File("a/", "/b"));
        File[] order = { new File("b"), new File("a/b"), new File("a"), new File("B") };
        StringBuilder sb = new StringBuilder("compareTo");
        for (File x : order) {
            for (File y : order) {
                sb.append(' ').append(Integer.signum(x.compareTo(y)));
            }
        }
        System.out.println(sb);

        new FileOutputStream(new File(dir, ".hidden")).close();
        for (String name : new String[] { ".hidden", ".missing", "timed", ".", ".." }) {
            System.out.println("isHidden " + name + " " + new File(dir, name).isHidden());
        }
        System.out.println("isHidden bare . " + new File(".").isHidden() + " .. " + new File("..").isHidden());
    }

    static void syncing(File dir) throws Exception {
        for (String m : new String[] { "rws", "rwd" }) {
            File f = new File(dir, m);
            try (RandomAccessFile raf = new RandomAccessFile(f, m)) {
                raf.writeInt(42);
                raf.writeUTF("synced");
                raf.getFD().sync();
                raf.seek(0);
                System.out.println(m + " " + raf.readInt() + " " + raf.readUTF() + " length " + raf.length());
            }
            try (RandomAccessFile raf = new RandomAccessFile(f, m)) {
                System.out.println(m + " reopened keeps length " + raf.length());
            }
        }
        FileOutputStream out = new FileOutputStream(new File(dir, "out"));
        out.write(1);
        out.getFD().sync();
        FileDescriptor fd = out.getFD();
        out.close();
        for (FileDescriptor d : new FileDescriptor[] { fd, new FileDescriptor() }) {
            try {
                d.sync();
                System.out.println("sync passed");
            } catch (SyncFailedException e) {
                System.out.println("SyncFailedException " + e.getMessage());
            }
        }
    }
}
