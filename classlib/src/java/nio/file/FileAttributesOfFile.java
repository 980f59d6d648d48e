package java.nio.file;

import java.io.File;
import java.io.IOException;
import java.nio.file.attribute.BasicFileAttributes;
import java.nio.file.attribute.FileTime;

/** The basic attributes of a file, read once when made. */
final class FileAttributesOfFile implements BasicFileAttributes {

    private final long modified;
    private final boolean file;
    private final boolean directory;
    private final boolean link;
    private final long size;

    FileAttributesOfFile(Path path, boolean followLinks) {
        File f = path.toFile();
        boolean isLink = isLink(f);
        this.link = isLink && !followLinks;
        this.modified = f.lastModified();
        this.file = !link && f.isFile();
        this.directory = !link && f.isDirectory();
        this.size = f.length();
    }

    /** A link is a file whose canonical path is not that of its parent plus its name. */
    static boolean isLink(File f) {
        try {
            File parent = f.getAbsoluteFile().getParentFile();
            if (parent == null) {
                return false;
            }
            File expected = new File(parent.getCanonicalFile(), f.getName());
            return !expected.getPath().equals(f.getCanonicalPath());
        } catch (IOException e) {
            return false;
        }
    }

    public FileTime lastModifiedTime() {
        return FileTime.fromMillis(modified);
    }

    public FileTime lastAccessTime() {
        return FileTime.fromMillis(modified);
    }

    public FileTime creationTime() {
        return FileTime.fromMillis(modified);
    }

    public boolean isRegularFile() {
        return file;
    }

    public boolean isDirectory() {
        return directory;
    }

    public boolean isSymbolicLink() {
        return link;
    }

    public boolean isOther() {
        return !file && !directory && !link;
    }

    public long size() {
        return size;
    }

    public Object fileKey() {
        return null;
    }
}
