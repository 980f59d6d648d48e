package java.nio.file.attribute;

/** The attributes every file system keeps for a file. */
public interface BasicFileAttributes {

    FileTime lastModifiedTime();

    FileTime lastAccessTime();

    FileTime creationTime();

    boolean isRegularFile();

    boolean isDirectory();

    boolean isSymbolicLink();

    boolean isOther();

    long size();

    Object fileKey();
}
