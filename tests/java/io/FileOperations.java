import kiv.io.File;
import kiv.sys.Wrapper;
import kiv.util.CharArray;

/** The VM's file operations through kiv.io.File: masks and listing flags, times, creation, deletion and permissions. */
public class FileOperations {
    static String list(File dir, String mask, int flags) {
        CharArray out = new CharArray();
        boolean ok = dir.doList(mask, flags, out);
        return ok + " [" + out + "]";
    }

    static void touch(String path, int size) throws Exception {
        java.io.FileOutputStream out = new java.io.FileOutputStream(path);
        out.write(new byte[size]);
        out.close();
    }

    public static void main(String[] args) throws Exception {
        String base = System.getProperty("java.io.tmpdir") + "/kiv-io-fileops";
        File dir = new File(base + "/");   // the trailing "/" is dropped
        System.out.println("full path ends with name: " + dir.getFullPath().endsWith("kiv-io-fileops"));
        System.out.println("create dir " + dir.fileLongOp(File.CREATEDIR_OP, 0, null) + " again "
                + dir.fileLongOp(File.CREATEDIR_OP, 0, null) + " flags " + dir.getBitFlags());
        touch(base + "/b.TXT", 30);
        touch(base + "/a.txt", 20);
        touch(base + "/c.txt.bak", 10);
        touch(base + "/noext", 5);
        new File(base + "/sub").fileLongOp(File.CREATEDIR_OP, 0, null);

        System.out.println("*.txt by name " + list(dir, "*.txt", 0));
        System.out.println("*.txt by size " + list(dir, "*.txt", File.LIST_BY_SIZE));
        System.out.println("*.* descending " + list(dir, "*.*", File.LIST_DESCENDING));
        System.out.println("files only " + list(dir, "*", File.LIST_FILES_ONLY));
        System.out.println("directories last " + list(dir, "?.*", File.LIST_ALWAYS_INCLUDE_DIRECTORIES | File.LIST_DIRECTORIES_LAST));
        System.out.println("any match " + list(dir, "*.txt", File.LIST_CHECK_FOR_ANY_MATCHING_CHILDREN).split("\\|").length);
        System.out.println("list of a file " + list(new File(base + "/noext"), "*", 0));

        File a = new File(base + "/a.txt");
        System.out.println("length " + a.fileLongOp(File.GETLENGTH_OP, 0, null) + " missing "
                + (new File(base + "/none").fileLongOp(File.GETLENGTH_OP, 0, null) < 0));
        System.out.println("set modified " + a.getSetModified(1500000000000L, false) + " get " + a.getSetModified(0, true));
        try {
            new File(base + "/none").getSetModified(0, true);
        } catch (java.io.IOException e) {
            System.out.println("modified of missing: " + e.getMessage());
        }
        File n = new File(base + "/new.txt");
        System.out.println("create new " + n.fileLongOp(File.CREATENEW_OP, 0, null) + " again "
                + n.fileLongOp(File.CREATENEW_OP, 0, null) + " can write " + n.fileLongOp(File.CANWRITE_OP, 0, null));
        System.out.println("create dir over file " + n.fileLongOp(File.CREATEDIR_OP, 0, null));
        System.out.println("supported " + n.fileLongOp(File.GETFLAGSPERMISSIONSUPPORTED_OP, -1, null));
        System.out.println("set read-only " + n.fileLongOp(File.SETFLAGSPERMISSION_OP, 32768L << 32, null)
                + " can write " + n.fileLongOp(File.CANWRITE_OP, 0, null)
                + " clear " + n.fileLongOp(File.SETFLAGSPERMISSION_OP, 32768L, null));
        System.out.println("hidden " + new File(base + "/.h").fileLongOp(File.ISHIDDEN_OP, 0, null) + " "
                + n.fileLongOp(File.ISHIDDEN_OP, 0, null));
        System.out.println("move " + n.fileLongOp(File.MOVE_OP, 0, base + "/sub/moved.txt") + " to null "
                + n.fileLongOp(File.MOVE_OP, 0, null) + " moved exists " + new File(base + "/sub/moved.txt").getBitFlags());
        System.out.println("delete full dir " + new File(base + "/sub").fileLongOp(File.DELETE_OP, 0, null));
        System.out.println("delete missing " + new File(base + "/none").fileLongOp(File.DELETE_OP, 0, null));
        System.out.println("unsupported op " + dir.fileLongOp(File.CREATE_TEMP_OP, 0, null));

        Wrapper w = new Wrapper();
        dir.doGetSetInfo(18, w, 0, false);
        System.out.println("system type " + w.intValue());
        dir.doGetSetInfo(2, w, 0, false);
        System.out.println("roots " + ((String[]) w.objValue).length + " " + ((String[]) w.objValue)[0]);
        dir.doGetSetInfo(7, null, 0, false);   // no Wrapper: nothing to fill

        String[] all = {"sub/moved.txt", "sub", "a.txt", "b.TXT", "c.txt.bak", "noext"};
        for (String name : all) {
            new File(base + "/" + name).fileLongOp(File.DELETE_OP, 0, null);
        }
        System.out.println("cleaned " + dir.fileLongOp(File.DELETE_OP, 0, null) + " flags " + dir.getBitFlags());
    }
}
