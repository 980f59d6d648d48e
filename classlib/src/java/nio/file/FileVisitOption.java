package java.nio.file;

/** Options for walking a file tree. */
public enum FileVisitOption {
    FOLLOW_LINKS
}
