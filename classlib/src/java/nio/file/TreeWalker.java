package java.nio.file;

import java.io.File;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;
import java.util.NoSuchElementException;

/**
 * Walks a file tree depth first, a directory before its entries, reading
 * each directory only when the walk reaches it. Links to directories are
 * entered only when following links, and then a directory already on the
 * current path raises FileSystemLoopException.
 */
final class TreeWalker implements Iterator<Path> {

    private final int maxDepth;
    private final boolean followLinks;
    private final List<Iterator<Path>> pending = new ArrayList<Iterator<Path>>();
    private final List<String> realPaths = new ArrayList<String>();
    private Path next;
    private boolean closed;

    TreeWalker(Path start, int maxDepth, boolean followLinks) throws IOException {
        if (maxDepth < 0) {
            throw new IllegalArgumentException("'maxDepth' is negative");
        }
        if (!start.toFile().exists()) {
            throw new NoSuchFileException(start.toString());
        }
        this.maxDepth = maxDepth;
        this.followLinks = followLinks;
        this.next = start;
        enter(start);
    }

    private void enter(Path dir) throws IOException {
        File f = dir.toFile();
        if (pending.size() >= maxDepth || !f.isDirectory()) {
            return;
        }
        if (FileAttributesOfFile.isLink(f) && !(followLinks || pending.isEmpty())) {
            return;
        }
        String real = f.getCanonicalPath();
        if (followLinks && realPaths.contains(real)) {
            throw new FileSystemLoopException(dir.toString());
        }
        String[] names = f.list();
        if (names == null) {
            throw new AccessDeniedException(dir.toString());
        }
        List<Path> entries = new ArrayList<Path>();
        for (String n : names) {
            entries.add(dir.resolve(n));
        }
        pending.add(entries.iterator());
        realPaths.add(real);
    }

    public boolean hasNext() {
        if (closed) {
            throw new IllegalStateException("stream closed");
        }
        if (next != null) {
            return true;
        }
        while (!pending.isEmpty()) {
            Iterator<Path> top = pending.get(pending.size() - 1);
            if (top.hasNext()) {
                Path p = top.next();
                try {
                    enter(p);
                } catch (IOException e) {
                    throw new UncheckedIOException(e);
                }
                next = p;
                return true;
            }
            pending.remove(pending.size() - 1);
            realPaths.remove(realPaths.size() - 1);
        }
        return false;
    }

    public Path next() {
        if (!hasNext()) {
            throw new NoSuchElementException();
        }
        Path p = next;
        next = null;
        return p;
    }

    void close() {
        closed = true;
        pending.clear();
    }
}
