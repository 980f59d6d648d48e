package java.io;

/** Chooses file names in a directory listing. */
public interface FilenameFilter {

    boolean accept(File dir, String name);
}
