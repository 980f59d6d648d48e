package java.nio.file;

import java.io.BufferedReader;
import java.io.BufferedWriter;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.UncheckedIOException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileAttribute;
import java.nio.file.attribute.FileTime;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;
import java.util.Spliterator;
import java.util.Spliterators;
import java.util.function.BiPredicate;
import java.util.stream.Stream;
import java.util.stream.StreamSupport;

/**
 * File operations on paths, over java.io.File and the file streams. Text is
 * read and written in UTF-8 unless a charset is given; bytes that do not
 * decode, or chars the charset cannot hold, raise a CharacterCodingException
 * rather than being replaced. Failures raise the FileSystemException kind
 * that names the cause (NoSuchFileException, FileAlreadyExistsException,
 * DirectoryNotEmptyException, AccessDeniedException) with the path.
 */
public final class Files {

    private static final int BUFFER = 8192;

    private Files() {
    }

    // ---- facts

    public static boolean exists(Path path, LinkOption... options) {
        return path.toFile().exists();
    }

    public static boolean notExists(Path path, LinkOption... options) {
        return !path.toFile().exists();
    }

    public static boolean isDirectory(Path path, LinkOption... options) {
        return path.toFile().isDirectory();
    }

    public static boolean isRegularFile(Path path, LinkOption... options) {
        return path.toFile().isFile();
    }

    public static boolean isReadable(Path path) {
        return path.toFile().canRead();
    }

    public static boolean isWritable(Path path) {
        return path.toFile().canWrite();
    }

    public static boolean isExecutable(Path path) {
        return path.toFile().canExecute();
    }

    public static boolean isHidden(Path path) {
        Path name = path.getFileName();
        return name != null && name.toString().startsWith(".");
    }

    public static boolean isSameFile(Path a, Path b) throws IOException {
        if (a.equals(b)) {
            return true;
        }
        mustExist(a);
        mustExist(b);
        return a.toRealPath().equals(b.toRealPath());
    }

    public static long size(Path path) throws IOException {
        mustExist(path);
        return path.toFile().length();
    }

    public static FileTime getLastModifiedTime(Path path, LinkOption... options) throws IOException {
        mustExist(path);
        return FileTime.fromMillis(path.toFile().lastModified());
    }

    public static Path setLastModifiedTime(Path path, FileTime time) throws IOException {
        mustExist(path);
        if (!path.toFile().setLastModified(time.toMillis())) {
            throw new FileSystemException(path.toString(), null, "Cannot set the modification time");
        }
        return path;
    }

    // ---- streams

    public static InputStream newInputStream(Path path, OpenOption... options) throws IOException {
        for (OpenOption o : options) {
            if (o == StandardOpenOption.WRITE || o == StandardOpenOption.APPEND) {
                throw new IllegalArgumentException(o + " not allowed");
            }
        }
        File f = path.toFile();
        mustExist(path);
        if (f.isDirectory()) {
            throw new IOException("Is a directory");
        }
        try {
            return new FileInputStream(f);
        } catch (FileNotFoundException e) {
            throw translate(path, e);
        }
    }

    public static OutputStream newOutputStream(Path path, OpenOption... options) throws IOException {
        boolean append = false, create = false, createNew = false, truncate = false;
        if (options.length == 0) {
            create = true;
            truncate = true;
        }
        for (OpenOption o : options) {
            if (o == StandardOpenOption.APPEND) {
                append = true;
            } else if (o == StandardOpenOption.CREATE) {
                create = true;
            } else if (o == StandardOpenOption.CREATE_NEW) {
                createNew = true;
            } else if (o == StandardOpenOption.TRUNCATE_EXISTING) {
                truncate = true;
            } else if (o == StandardOpenOption.READ) {
                throw new IllegalArgumentException("READ not allowed");
            }
        }
        if (append && truncate) {
            throw new IllegalArgumentException("READ + APPEND not allowed");
        }
        File f = path.toFile();
        boolean exists = f.exists();
        if (createNew && exists) {
            throw new FileAlreadyExistsException(path.toString());
        }
        if (!exists && !create && !createNew) {
            throw new NoSuchFileException(path.toString());
        }
        if (f.isDirectory()) {
            throw new FileSystemException(path.toString(), null, "Is a directory");
        }
        try {
            if (!append && !truncate && exists) {
                // WRITE alone: overwrite from the start, keep the rest.
                return new RandomAccessStream(new java.io.RandomAccessFile(f, "rw"));
            }
            return new FileOutputStream(f, append);
        } catch (FileNotFoundException e) {
            throw translate(path, e);
        }
    }

    public static BufferedReader newBufferedReader(Path path) throws IOException {
        return newBufferedReader(path, StandardCharsets.UTF_8);
    }

    public static BufferedReader newBufferedReader(Path path, Charset cs) throws IOException {
        CharsetDecoder dec = cs.newDecoder();
        return new BufferedReader(new InputStreamReader(newInputStream(path), dec));
    }

    public static BufferedWriter newBufferedWriter(Path path, OpenOption... options) throws IOException {
        return newBufferedWriter(path, StandardCharsets.UTF_8, options);
    }

    public static BufferedWriter newBufferedWriter(Path path, Charset cs, OpenOption... options) throws IOException {
        CharsetEncoder enc = cs.newEncoder();
        return new BufferedWriter(new OutputStreamWriter(newOutputStream(path, options), enc));
    }

    // ---- whole files

    public static byte[] readAllBytes(Path path) throws IOException {
        InputStream in = newInputStream(path);
        try {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buf = new byte[BUFFER];
            int n;
            while ((n = in.read(buf)) > 0) {
                out.write(buf, 0, n);
            }
            return out.toByteArray();
        } finally {
            in.close();
        }
    }

    public static String readString(Path path) throws IOException {
        return readString(path, StandardCharsets.UTF_8);
    }

    public static String readString(Path path, Charset cs) throws IOException {
        byte[] b = readAllBytes(path);
        return cs.newDecoder().decode(java.nio.ByteBuffer.wrap(b)).toString();
    }

    public static List<String> readAllLines(Path path) throws IOException {
        return readAllLines(path, StandardCharsets.UTF_8);
    }

    public static List<String> readAllLines(Path path, Charset cs) throws IOException {
        BufferedReader r = newBufferedReader(path, cs);
        try {
            List<String> lines = new ArrayList<String>();
            String line;
            while ((line = r.readLine()) != null) {
                lines.add(line);
            }
            return lines;
        } finally {
            r.close();
        }
    }

    /** The lines of a file, read as the stream is consumed; closing the stream closes the file. */
    public static Stream<String> lines(Path path) throws IOException {
        return lines(path, StandardCharsets.UTF_8);
    }

    public static Stream<String> lines(Path path, Charset cs) throws IOException {
        final BufferedReader r = newBufferedReader(path, cs);
        try {
            return r.lines().onClose(new Runnable() {
                public void run() {
                    try {
                        r.close();
                    } catch (IOException e) {
                        throw new UncheckedIOException(e);
                    }
                }
            });
        } catch (RuntimeException e) {
            r.close();
            throw e;
        }
    }

    public static Path write(Path path, byte[] bytes, OpenOption... options) throws IOException {
        OutputStream out = newOutputStream(path, options);
        try {
            out.write(bytes, 0, bytes.length);
        } finally {
            out.close();
        }
        return path;
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, OpenOption... options)
            throws IOException {
        return write(path, lines, StandardCharsets.UTF_8, options);
    }

    public static Path write(Path path, Iterable<? extends CharSequence> lines, Charset cs, OpenOption... options)
            throws IOException {
        BufferedWriter w = newBufferedWriter(path, cs, options);
        try {
            for (CharSequence line : lines) {
                w.write(line.toString());
                w.write('\n');
            }
        } finally {
            w.close();
        }
        return path;
    }

    public static Path writeString(Path path, CharSequence text, OpenOption... options) throws IOException {
        return writeString(path, text, StandardCharsets.UTF_8, options);
    }

    public static Path writeString(Path path, CharSequence text, Charset cs, OpenOption... options)
            throws IOException {
        java.nio.ByteBuffer bb = cs.newEncoder().encode(java.nio.CharBuffer.wrap(text));
        byte[] b = new byte[bb.remaining()];
        bb.get(b);
        return write(path, b, options);
    }

    // ---- creating, copying, moving, deleting

    public static Path createFile(Path path, FileAttribute<?>... attrs) throws IOException {
        File f = path.toFile();
        if (f.exists()) {
            throw new FileAlreadyExistsException(path.toString());
        }
        parentMustExist(path);
        if (!f.createNewFile()) {
            throw new FileSystemException(path.toString(), null, "Cannot create the file");
        }
        return path;
    }

    public static Path createDirectory(Path dir, FileAttribute<?>... attrs) throws IOException {
        File f = dir.toFile();
        if (f.exists()) {
            throw new FileAlreadyExistsException(dir.toString());
        }
        parentMustExist(dir);
        if (!f.mkdir()) {
            throw new AccessDeniedException(dir.toString());
        }
        return dir;
    }

    public static Path createDirectories(Path dir, FileAttribute<?>... attrs) throws IOException {
        File f = dir.toFile();
        if (f.isDirectory()) {
            return dir;
        }
        if (f.exists()) {
            throw new FileAlreadyExistsException(dir.toString());
        }
        Path parent = dir.toAbsolutePath().getParent();
        if (parent != null) {
            createDirectories(parent);
        }
        if (!f.mkdir() && !f.isDirectory()) {
            throw new AccessDeniedException(dir.toString());
        }
        return dir;
    }

    private static final java.util.Random tempNames = new java.util.Random();

    private static Path tempPath(Path dir, String prefix, String suffix) {
        if (dir == null) {
            dir = Paths.get(System.getProperty("java.io.tmpdir", "/tmp"));
        }
        long n = tempNames.nextLong() & Long.MAX_VALUE;
        return dir.resolve((prefix == null ? "" : prefix) + n + (suffix == null ? "" : suffix));
    }

    public static Path createTempFile(Path dir, String prefix, String suffix, FileAttribute<?>... attrs)
            throws IOException {
        for (int i = 0; i < 100; i++) {
            Path p = tempPath(dir, prefix, suffix == null ? ".tmp" : suffix);
            if (!exists(p)) {
                return createFile(p);
            }
        }
        throw new IOException("Unable to create temporary file");
    }

    public static Path createTempFile(String prefix, String suffix, FileAttribute<?>... attrs) throws IOException {
        return createTempFile(null, prefix, suffix);
    }

    public static Path createTempDirectory(Path dir, String prefix, FileAttribute<?>... attrs) throws IOException {
        for (int i = 0; i < 100; i++) {
            Path p = tempPath(dir, prefix, null);
            if (!exists(p)) {
                return createDirectory(p);
            }
        }
        throw new IOException("Unable to create temporary directory");
    }

    public static Path createTempDirectory(String prefix, FileAttribute<?>... attrs) throws IOException {
        return createTempDirectory(null, prefix);
    }

    public static void delete(Path path) throws IOException {
        File f = path.toFile();
        mustExist(path);
        if (f.isDirectory()) {
            String[] names = f.list();
            if (names != null && names.length > 0) {
                throw new DirectoryNotEmptyException(path.toString());
            }
        }
        if (!f.delete()) {
            throw new AccessDeniedException(path.toString());
        }
    }

    public static boolean deleteIfExists(Path path) throws IOException {
        if (!path.toFile().exists()) {
            return false;
        }
        delete(path);
        return true;
    }

    private static boolean has(CopyOption[] options, CopyOption wanted) {
        for (CopyOption o : options) {
            if (o == wanted) {
                return true;
            }
        }
        return false;
    }

    // A target that exists is replaced only when asked, and only when it is
    // a file or an empty directory.
    private static void clearTarget(Path target, CopyOption[] options) throws IOException {
        if (!target.toFile().exists()) {
            return;
        }
        if (!has(options, StandardCopyOption.REPLACE_EXISTING)) {
            throw new FileAlreadyExistsException(target.toString());
        }
        delete(target);
    }

    public static Path copy(Path source, Path target, CopyOption... options) throws IOException {
        mustExist(source);
        if (target.toFile().exists() && isSameFile(source, target)) {
            return target;
        }
        clearTarget(target, options);
        if (source.toFile().isDirectory()) {
            createDirectory(target);
            return target;
        }
        InputStream in = newInputStream(source);
        try {
            OutputStream out = newOutputStream(target, StandardOpenOption.CREATE_NEW);
            try {
                transfer(in, out);
            } finally {
                out.close();
            }
        } finally {
            in.close();
        }
        if (has(options, StandardCopyOption.COPY_ATTRIBUTES)) {
            target.toFile().setLastModified(source.toFile().lastModified());
        }
        return target;
    }

    public static long copy(InputStream in, Path target, CopyOption... options) throws IOException {
        clearTarget(target, options);
        OutputStream out = newOutputStream(target, StandardOpenOption.CREATE_NEW);
        try {
            return transfer(in, out);
        } finally {
            out.close();
        }
    }

    public static long copy(Path source, OutputStream out) throws IOException {
        InputStream in = newInputStream(source);
        try {
            return transfer(in, out);
        } finally {
            in.close();
        }
    }

    public static Path move(Path source, Path target, CopyOption... options) throws IOException {
        mustExist(source);
        if (target.toFile().exists() && isSameFile(source, target)) {
            return target;
        }
        clearTarget(target, options);
        if (source.toFile().renameTo(target.toFile())) {
            return target;
        }
        if (has(options, StandardCopyOption.ATOMIC_MOVE)) {
            throw new FileSystemException(source.toString(), target.toString(), "Atomic move not possible");
        }
        if (source.toFile().isDirectory()) {
            String[] names = source.toFile().list();
            if (names != null && names.length > 0) {
                throw new DirectoryNotEmptyException(source.toString());
            }
        }
        copy(source, target, StandardCopyOption.COPY_ATTRIBUTES);
        delete(source);
        return target;
    }

    private static long transfer(InputStream in, OutputStream out) throws IOException {
        byte[] buf = new byte[BUFFER];
        long total = 0;
        int n;
        while ((n = in.read(buf)) > 0) {
            out.write(buf, 0, n);
            total += n;
        }
        return total;
    }

    // ---- directories

    public static DirectoryStream<Path> newDirectoryStream(Path dir) throws IOException {
        return newDirectoryStream(dir, (DirectoryStream.Filter<Path>) null);
    }

    /** Names matched by a glob of "*", "?" and "{a,b}" alternatives. */
    public static DirectoryStream<Path> newDirectoryStream(Path dir, String glob) throws IOException {
        final String pattern = glob;
        return newDirectoryStream(dir, new DirectoryStream.Filter<Path>() {
            public boolean accept(Path entry) {
                Path name = entry.getFileName();
                return name != null && Glob.matches(pattern, name.toString());
            }
        });
    }

    public static DirectoryStream<Path> newDirectoryStream(final Path dir, final DirectoryStream.Filter<? super Path> filter)
            throws IOException {
        File f = dir.toFile();
        mustExist(dir);
        if (!f.isDirectory()) {
            throw new NotDirectoryException(dir.toString());
        }
        String[] names = f.list();
        if (names == null) {
            throw new AccessDeniedException(dir.toString());
        }
        final List<Path> entries = new ArrayList<Path>();
        for (String n : names) {
            Path p = dir.resolve(n);
            if (filter == null || filter.accept(p)) {
                entries.add(p);
            }
        }
        return new DirectoryStream<Path>() {
            private boolean used;
            private boolean closed;

            public Iterator<Path> iterator() {
                if (used || closed) {
                    throw new IllegalStateException("Iterator already obtained");
                }
                used = true;
                final Iterator<Path> it = entries.iterator();
                return new Iterator<Path>() {
                    public boolean hasNext() {
                        return !closed && it.hasNext();
                    }

                    public Path next() {
                        if (!hasNext()) {
                            throw new NoSuchElementException();
                        }
                        return it.next();
                    }
                };
            }

            public void close() {
                closed = true;
            }
        };
    }

    private static <T> Stream<T> closingStream(final Iterator<T> it, Runnable onClose) {
        Stream<T> st = StreamSupport.stream(Spliterators.spliteratorUnknownSize(it, Spliterator.DISTINCT), false);
        return st.onClose(onClose);
    }

    /** The entries of a directory, not recursive. */
    public static Stream<Path> list(Path dir) throws IOException {
        final DirectoryStream<Path> ds = newDirectoryStream(dir);
        return closingStream(ds.iterator(), new Runnable() {
            public void run() {
                try {
                    ds.close();
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
            }
        });
    }

    public static Stream<Path> walk(Path start, FileVisitOption... options) throws IOException {
        return walk(start, Integer.MAX_VALUE, options);
    }

    /** The start and everything below it to maxDepth levels, each directory before its entries. */
    public static Stream<Path> walk(Path start, int maxDepth, FileVisitOption... options) throws IOException {
        final TreeWalker w = new TreeWalker(start, maxDepth, follows(options));
        return closingStream(w, new Runnable() {
            public void run() {
                w.close();
            }
        });
    }

    public static Stream<Path> find(Path start, int maxDepth,
            final BiPredicate<Path, BasicFileAttributes> matcher, FileVisitOption... options) throws IOException {
        final boolean follow = follows(options);
        return walk(start, maxDepth, options).filter(new java.util.function.Predicate<Path>() {
            public boolean test(Path p) {
                return matcher.test(p, new FileAttributesOfFile(p, follow));
            }
        });
    }

    private static boolean follows(FileVisitOption[] options) {
        for (FileVisitOption o : options) {
            if (o == FileVisitOption.FOLLOW_LINKS) {
                return true;
            }
        }
        return false;
    }

    @SuppressWarnings("unchecked")
    public static <A extends BasicFileAttributes> A readAttributes(Path path, Class<A> type, LinkOption... options)
            throws IOException {
        if (type != BasicFileAttributes.class) {
            throw new UnsupportedOperationException(type.getName());
        }
        mustExist(path);
        boolean follow = true;
        for (LinkOption o : options) {
            if (o == LinkOption.NOFOLLOW_LINKS) {
                follow = false;
            }
        }
        return (A) new FileAttributesOfFile(path, follow);
    }

    public static boolean isSymbolicLink(Path path) {
        return path.toFile().exists() && FileAttributesOfFile.isLink(path.toFile());
    }

    // ---- helpers

    private static void mustExist(Path path) throws NoSuchFileException {
        if (!path.toFile().exists()) {
            throw new NoSuchFileException(path.toString());
        }
    }

    private static void parentMustExist(Path path) throws IOException {
        Path parent = path.toAbsolutePath().getParent();
        if (parent != null && !parent.toFile().isDirectory()) {
            throw new NoSuchFileException(path.toString());
        }
    }

    // The open failure of a file stream as the exception Files gives.
    private static IOException translate(Path path, FileNotFoundException e) {
        String m = e.getMessage();
        if (m != null && m.indexOf("Permission denied") >= 0) {
            return new AccessDeniedException(path.toString());
        }
        if (m != null && m.indexOf("No such file") >= 0) {
            return new NoSuchFileException(path.toString());
        }
        int open = m == null ? -1 : m.lastIndexOf(" (");
        String reason = open >= 0 && m.endsWith(")") ? m.substring(open + 2, m.length() - 1) : m;
        return new FileSystemException(path.toString(), null, reason);
    }

    /** An output stream that writes through a RandomAccessFile from its start. */
    private static final class RandomAccessStream extends OutputStream {
        private final java.io.RandomAccessFile file;

        RandomAccessStream(java.io.RandomAccessFile file) {
            this.file = file;
        }

        public void write(int b) throws IOException {
            file.write(b);
        }

        public void write(byte[] b, int off, int len) throws IOException {
            file.write(b, off, len);
        }

        public void close() throws IOException {
            file.close();
        }
    }
}
