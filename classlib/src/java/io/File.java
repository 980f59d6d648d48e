package java.io;

import java.util.ArrayList;

/**
 * A file system path. Questions about the file itself go to the VM through
 * kiv.io.File; the path text is handled here, with "/" as the separator.
 */
public class File implements Serializable, Comparable<File> {

    public static final char separatorChar = '/';
    public static final String separator = "/";
    public static final char pathSeparatorChar = ':';
    public static final String pathSeparator = ":";

    private static final long serialVersionUID = 301077366599181567L;

    // Not final only so that reading from a stream can set it.
    private String path;
    private transient kiv.io.File peer;

    public File(String pathname) {
        if (pathname == null) {
            throw new NullPointerException();
        }
        path = normalize(pathname);
    }

    public File(String parent, String child) {
        if (child == null) {
            throw new NullPointerException();
        }
        path = parent == null ? normalize(child) : join(normalize(parent), normalize(child));
    }

    /** The file a file: URI names. */
    public File(java.net.URI uri) {
        this(fileUriPath(uri));
    }

    private static String fileUriPath(java.net.URI uri) {
        if (!uri.isAbsolute()) {
            throw new IllegalArgumentException("URI is not absolute");
        }
        if (uri.isOpaque()) {
            throw new IllegalArgumentException("URI is not hierarchical");
        }
        if (!"file".equalsIgnoreCase(uri.getScheme())) {
            throw new IllegalArgumentException("URI scheme is not \"file\"");
        }
        if (uri.getRawAuthority() != null) {
            throw new IllegalArgumentException("URI has an authority component");
        }
        if (uri.getRawFragment() != null) {
            throw new IllegalArgumentException("URI has a fragment component");
        }
        if (uri.getRawQuery() != null) {
            throw new IllegalArgumentException("URI has a query component");
        }
        String p = uri.getPath();
        if (p.length() == 0) {
            throw new IllegalArgumentException("URI path component is empty");
        }
        if (p.length() > 1 && p.endsWith("/")) {
            p = p.substring(0, p.length() - 1);
        }
        return p;
    }

    /** A file: URI of the absolute path, ending in '/' for a directory. */
    public java.net.URI toURI() {
        String p = getAbsolutePath();
        if (!p.endsWith("/") && isDirectory()) {
            p += "/";
        }
        return java.net.URI.create(kiv.net.UrlPaths.fileUrl(p));
    }

    @Deprecated
    public java.net.URL toURL() throws java.net.MalformedURLException {
        return new java.net.URL(kiv.net.UrlPaths.fileUrl(getAbsolutePath() + (isDirectory() ? "/" : "")));
    }

    public File(File parent, String child) {
        this(parent == null ? null : parent.path, child);
    }

    /** Drops repeated and trailing separators. */
    private static String normalize(String p) {
        StringBuilder sb = new StringBuilder(p.length());
        char prev = 0;
        for (int i = 0; i < p.length(); i++) {
            char c = p.charAt(i);
            if (c == '/' && prev == '/') {
                continue;
            }
            sb.append(c);
            prev = c;
        }
        if (sb.length() > 1 && sb.charAt(sb.length() - 1) == '/') {
            sb.setLength(sb.length() - 1);
        }
        return sb.toString();
    }

    private static String join(String parent, String child) {
        if (parent.length() == 0) {
            return child.startsWith("/") ? child : "/" + child;
        }
        if (child.length() == 0) {
            return parent;
        }
        if (parent.endsWith("/")) {
            return parent + (child.startsWith("/") ? child.substring(1) : child);
        }
        return child.startsWith("/") ? parent + child : parent + "/" + child;
    }

    private kiv.io.File peer() {
        if (peer == null) {
            peer = new kiv.io.File(path.length() == 0 ? "." : path);
        }
        return peer;
    }

    public String getName() {
        int slash = path.lastIndexOf('/');
        return path.substring(slash + 1);
    }

    public String getParent() {
        int slash = path.lastIndexOf('/');
        if (slash < 0) {
            return null;
        }
        if (slash == 0) {
            return path.length() > 1 ? "/" : null;
        }
        return path.substring(0, slash);
    }

    public File getParentFile() {
        String p = getParent();
        return p == null ? null : new File(p);
    }

    public String getPath() {
        return path;
    }

    public boolean isAbsolute() {
        return path.startsWith("/");
    }

    public String getAbsolutePath() {
        if (isAbsolute()) {
            return path;
        }
        String dir = System.getProperty("user.dir");
        if (dir == null) {
            dir = peer().getFullPath();
            return dir != null ? dir : path;
        }
        return path.length() == 0 ? dir : join(dir, path);
    }

    public File getAbsoluteFile() {
        return new File(getAbsolutePath());
    }

    /**
     * The absolute path with "." and ".." steps taken as text first (so
     * "link/.." is the directory holding the link), then the symbolic links
     * of its existing part resolved.
     */
    public String getCanonicalPath() throws IOException {
        String[] parts = getAbsolutePath().split("/");
        ArrayList<String> kept = new ArrayList<String>();
        for (int i = 0; i < parts.length; i++) {
            String p = parts[i];
            if (p.length() == 0 || p.equals(".")) {
                continue;
            }
            if (p.equals("..")) {
                if (!kept.isEmpty()) {
                    kept.remove(kept.size() - 1);
                }
                continue;
            }
            kept.add(p);
        }
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < kept.size(); i++) {
            sb.append('/').append(kept.get(i));
        }
        String collapsed = sb.length() == 0 ? "/" : sb.toString();
        String resolved = kiv.io.FileAccess.resolveLinks(collapsed);
        return resolved != null ? resolved : collapsed;
    }

    public File getCanonicalFile() throws IOException {
        return new File(getCanonicalPath());
    }

    /**
     * The file's existence bits. The empty path names no file (Java answers
     * false for it everywhere), though it resolves to the current directory.
     */
    private int bitFlags() {
        return path.length() == 0 ? 0 : peer().getBitFlags();
    }

    public boolean exists() {
        return (bitFlags() & 1) != 0;
    }

    public boolean isDirectory() {
        return (bitFlags() & 3) == 3;
    }

    public boolean isFile() {
        return (bitFlags() & 3) == 1;
    }

    /** A name starting with "." is hidden, whether or not the file exists. */
    public boolean isHidden() {
        return getName().startsWith(".");
    }

    /** The path the system checks; the empty path names no file. */
    private String accessPath() {
        return path.length() == 0 ? null : path;
    }

    /** Whether this process may read the file, as the system's access check answers. */
    public boolean canRead() {
        return kiv.io.FileAccess.check(accessPath(), kiv.io.FileAccess.READ);
    }

    /** Whether this process may write the file; true for root even without write bits. */
    public boolean canWrite() {
        return kiv.io.FileAccess.check(accessPath(), kiv.io.FileAccess.WRITE);
    }

    /** Whether this process may execute the file (or enter the directory). */
    public boolean canExecute() {
        return kiv.io.FileAccess.check(accessPath(), kiv.io.FileAccess.EXECUTE);
    }

    public long length() {
        if (path.length() == 0) {
            return 0;
        }
        long n = peer().fileLongOp(kiv.io.File.GETLENGTH_OP, 0, null);
        return n < 0 ? 0 : n;
    }

    public long lastModified() {
        if (path.length() == 0) {
            return 0;
        }
        try {
            return peer().getSetModified(0, true);
        } catch (IOException e) {
            return 0;
        }
    }

    public boolean setLastModified(long time) {
        if (time < 0) {
            throw new IllegalArgumentException("Negative time");
        }
        if (path.length() == 0) {
            return false;
        }
        try {
            peer().getSetModified(time, false);
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    public boolean createNewFile() throws IOException {
        return peer().fileLongOp(kiv.io.File.CREATENEW_OP, 0, null) != 0;
    }

    public boolean delete() {
        return exists() && peer().fileLongOp(kiv.io.File.DELETE_OP, 0, null) != 0;
    }

    public boolean mkdir() {
        return !exists() && peer().fileLongOp(kiv.io.File.CREATEDIR_OP, 0, null) != 0;
    }

    public boolean mkdirs() {
        if (exists()) {
            return false;
        }
        File parent = getParentFile();
        if (parent != null && !parent.exists()) {
            parent.mkdirs();
        }
        return mkdir();
    }

    public boolean renameTo(File dest) {
        return peer().fileLongOp(kiv.io.File.MOVE_OP, 0, dest.path) != 0;
    }

    public String[] list() {
        if (path.length() == 0) {
            return null;
        }
        return peer().list();
    }

    public File[] listFiles() {
        String[] names = list();
        if (names == null) {
            return null;
        }
        File[] files = new File[names.length];
        for (int i = 0; i < names.length; i++) {
            files[i] = new File(this, names[i]);
        }
        return files;
    }

    public String[] list(FilenameFilter filter) {
        String[] names = list();
        if (names == null || filter == null) {
            return names;
        }
        ArrayList<String> kept = new ArrayList<String>();
        for (String n : names) {
            if (filter.accept(this, n)) {
                kept.add(n);
            }
        }
        return kept.toArray(new String[kept.size()]);
    }

    public File[] listFiles(FilenameFilter filter) {
        String[] names = list(filter);
        if (names == null) {
            return null;
        }
        File[] files = new File[names.length];
        for (int i = 0; i < names.length; i++) {
            files[i] = new File(this, names[i]);
        }
        return files;
    }

    public File[] listFiles(FileFilter filter) {
        File[] all = listFiles();
        if (all == null || filter == null) {
            return all;
        }
        ArrayList<File> kept = new ArrayList<File>();
        for (File f : all) {
            if (filter.accept(f)) {
                kept.add(f);
            }
        }
        return kept.toArray(new File[kept.size()]);
    }

    /** Deletes the file or empty directory when the process ends normally. */
    public void deleteOnExit() {
        peer().fileLongOp(kiv.io.File.DELETEONEXIT_OP, 0, null);
    }

    public java.nio.file.Path toPath() {
        return java.nio.file.Paths.get(path);
    }

    private static final java.util.Random tempNames = new java.util.Random();

    public static File createTempFile(String prefix, String suffix, File directory) throws IOException {
        if (prefix.length() < 3) {
            throw new IllegalArgumentException("Prefix string \"" + prefix + "\" too short: length must be at least 3");
        }
        if (suffix == null) {
            suffix = ".tmp";
        }
        File dir = directory != null ? directory : new File(System.getProperty("java.io.tmpdir", "/tmp"));
        for (int attempt = 0; attempt < 1000; attempt++) {
            long n = tempNames.nextLong() & Long.MAX_VALUE;
            File f = new File(dir, prefix + n + suffix);
            if (f.createNewFile()) {
                return f;
            }
            if (!dir.isDirectory()) {
                throw new IOException("No such file or directory");
            }
        }
        throw new IOException("Unable to create temporary file");
    }

    public static File createTempFile(String prefix, String suffix) throws IOException {
        return createTempFile(prefix, suffix, null);
    }

    /** Takes away the write permission of owner, group and others. */
    public boolean setReadOnly() {
        return kiv.io.FileAccess.setPermission(accessPath(), kiv.io.FileAccess.WRITE, false, false);
    }

    public boolean setWritable(boolean writable, boolean ownerOnly) {
        return kiv.io.FileAccess.setPermission(accessPath(), kiv.io.FileAccess.WRITE, writable, ownerOnly);
    }

    public boolean setWritable(boolean writable) {
        return setWritable(writable, true);
    }

    public boolean setReadable(boolean readable, boolean ownerOnly) {
        return kiv.io.FileAccess.setPermission(accessPath(), kiv.io.FileAccess.READ, readable, ownerOnly);
    }

    public boolean setReadable(boolean readable) {
        return setReadable(readable, true);
    }

    public boolean setExecutable(boolean executable, boolean ownerOnly) {
        return kiv.io.FileAccess.setPermission(accessPath(), kiv.io.FileAccess.EXECUTE, executable, ownerOnly);
    }

    public boolean setExecutable(boolean executable) {
        return setExecutable(executable, true);
    }

    /** Size of the partition holding the file, 0 when the file does not exist. */
    public long getTotalSpace() {
        return kiv.io.FileAccess.space(accessPath(), kiv.io.FileAccess.SPACE_TOTAL);
    }

    public long getFreeSpace() {
        return kiv.io.FileAccess.space(accessPath(), kiv.io.FileAccess.SPACE_FREE);
    }

    /** Free bytes this user may take (less than the free space when some are kept for root). */
    public long getUsableSpace() {
        return kiv.io.FileAccess.space(accessPath(), kiv.io.FileAccess.SPACE_USABLE);
    }

    /** The one root of this host's file system. */
    public static File[] listRoots() {
        return new File[] { new File("/") };
    }

    public int compareTo(File other) {
        return path.compareTo(other.path);
    }

    public boolean equals(Object obj) {
        return obj instanceof File && ((File) obj).path.equals(path);
    }

    public int hashCode() {
        return path.hashCode() ^ 1234321;
    }

    public String toString() {
        return path;
    }

    /** Streams carry the path and the separator it was written with. */
    private synchronized void writeObject(java.io.ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        out.writeChar(separatorChar);
    }

    private synchronized void readObject(java.io.ObjectInputStream in) throws IOException, ClassNotFoundException {
        java.io.ObjectInputStream.GetField fields = in.readFields();
        Object p = fields.get("path", null);
        char sep = in.readChar();
        if (!(p instanceof String)) {
            throw new java.io.InvalidObjectException("no path");
        }
        String text = (String) p;
        if (sep != separatorChar) {
            text = text.replace(sep, separatorChar);
        }
        path = normalize(text);
        peer = null;
    }
}
