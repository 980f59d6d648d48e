package java.io;

/** Chooses files in a directory listing. */
public interface FileFilter {

    boolean accept(File pathname);
}
