package kiv.io;

/**
 * Permission checks and changes, file-system space, link resolution and
 * syncing of the standard handles, for java.io.File and FileDescriptor.
 */
public final class FileAccess {

    public static final int READ = 4;
    public static final int WRITE = 2;
    public static final int EXECUTE = 1;

    public static final int SPACE_TOTAL = 0;
    public static final int SPACE_FREE = 1;
    public static final int SPACE_USABLE = 2;

    private FileAccess() {
    }

    /** Whether this process may access the path so, as the system decides (root may write read-only files). */
    public static native boolean check(String path, int access);

    /** Sets or clears READ, WRITE or EXECUTE for the owner alone or for everybody; false on failure. */
    public static native boolean setPermission(String path, int access, boolean enable, boolean ownerOnly);

    /** Bytes of the file system holding the path, 0 when it cannot be examined. */
    public static native long space(String path, int kind);

    /** The absolute path, free of "." and "..", with links in its existing part resolved. */
    public static native String resolveLinks(String path);

    /** Forces standard input, output or error (0, 1, 2) to the device; false when it cannot be synced. */
    public static native boolean syncStandard(int which);
}
