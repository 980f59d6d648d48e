package java.nio.file;

import java.io.File;

/** A path in the file system: an optional root "/" and a list of names. */
public interface Path extends Comparable<Path>, Iterable<Path> {

    static Path of(String first, String... more) {
        StringBuilder sb = new StringBuilder(first);
        for (String m : more) {
            if (m.length() == 0) {
                continue;
            }
            if (sb.length() > 0) {
                sb.append('/');
            }
            sb.append(m);
        }
        return UnixPath.parse(sb.toString());
    }

    boolean isAbsolute();

    Path getRoot();

    Path getFileName();

    Path getParent();

    int getNameCount();

    Path getName(int index);

    Path subpath(int beginIndex, int endIndex);

    boolean startsWith(Path other);

    boolean startsWith(String other);

    boolean endsWith(Path other);

    boolean endsWith(String other);

    Path normalize();

    Path resolve(Path other);

    Path resolve(String other);

    Path resolveSibling(Path other);

    Path resolveSibling(String other);

    Path relativize(Path other);

    Path toAbsolutePath();

    Path toRealPath(LinkOption... options) throws java.io.IOException;

    File toFile();

    int compareTo(Path other);

    boolean equals(Object other);

    int hashCode();

    String toString();
}
