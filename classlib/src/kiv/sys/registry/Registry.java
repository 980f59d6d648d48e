package kiv.sys.registry;

/** The roots of the registry and the shell services that go with it. */
public class Registry {

    public static final int HKEY_CLASSES_ROOT = 1;
    public static final int HKEY_CURRENT_USER = 2;
    public static final int HKEY_LOCAL_MACHINE = 3;
    public static final int HKEY_USERS = 4;
    public static final int HKEY_CURRENT_CONFIG = 5;
    public static final int HKEY_DYN_DATA = 6;

    public static final int PLATFORM_WIN32s = 0;
    public static final int PLATFORM_WIN32_WINDOWS = 1;
    public static final int PLATFORM_WIN32_NT = 2;

    public static final int FOLDER_PROGRAMS = 2;
    public static final int FOLDER_STARTMENU = 11;
    public static final int FOLDER_DESKTOPDIRECTORY = 16;
    public static final int FOLDER_APP_DATA = 22;
    public static final int FOLDER_ALL_USERS = 0x80000000;

    /** Mail options: show the mail program's dialog; 2 only checks that mail can be sent. */
    public static final int SENDMAIL_OPTION_SHOW_DIALOG = 1;
    public static final int SENDMAIL_OPTION_CHECK_ONLY = 2;
    /** Shortcut option: use the file name as given, without adding the shortcut ending. */
    public static final int SHORTCUT_OPTION_USE_EXACT_NAME = 1;

    private Registry() {
    }

    public static native boolean initializeNative();

    public static native int nativeGetPlatform();

    public static native String nativeGetSpecialFolder(int folder);

    public static native int nativeProgramHasAdminRights();

    public static native int nativeWindowsShellExecute(String file, String verb, String parameters, String directory)
        throws java.io.IOException;

    /**
     * Creates a shortcut (a desktop entry) that runs target with the given
     * argument text. settings is a description, or "key=value" pairs
     * separated by "|" (keys description, workingdirectory, hotkey; "%XX"
     * escapes). Returns 0.
     */
    public static native int createShortcut(String target, String arguments, String file, String settings, int options)
        throws java.io.IOException;

    /**
     * Opens the desktop's mail program with a message: subject, recipient
     * addresses, attachments as (path, file name) pairs, text.
     */
    public static native void nativeMapiSendMail(String subject, String[] recipients, String[] attachments, String text,
        int options) throws java.io.IOException;

    /** The file createShortcut writes for a shortcut name. */
    public static String shortcutFile(String name, int options) {
        if (name.length() >= 2 && name.startsWith("\"") && name.endsWith("\"")) {
            name = name.substring(1, name.length() - 1);
        }
        if ((options & SHORTCUT_OPTION_USE_EXACT_NAME) != 0) return name;
        String lower = name.toLowerCase();
        if (lower.endsWith(".lnk")) {
            name = name.substring(0, name.length() - 4);
            lower = lower.substring(0, lower.length() - 4);
        }
        return lower.endsWith(".desktop") ? name : name + ".desktop";
    }

    /** Removes the shortcut createShortcut made under that name; true when it was there. */
    public static boolean removeShortcut(String name, int options) {
        return new java.io.File(shortcutFile(name, options)).delete();
    }

    /**
     * Opens a file or address with the desktop's program for it; the Process
     * of the opener, or null when none was started.
     */
    public static Process shellExecute(String file, String verb, String parameters, String directory)
        throws java.io.IOException {
        return Runtime.makeProcess(nativeWindowsShellExecute(file, verb, parameters, directory));
    }

    public static void sendMail(String subject, String[] recipients, String[] attachments, String text)
        throws java.io.IOException {
        nativeMapiSendMail(subject, recipients, attachments, text, 0);
    }

    public static RegistryKey getKey(int root, String path, boolean fullAccess, boolean create) {
        RegistryKey k = new RegistryKey(root, path, fullAccess, create);
        return k.isOpen() ? k : null;
    }

    public static String getSpecialFolder(int folder) {
        return nativeGetSpecialFolder(folder);
    }

    public static boolean programHasAdminRights() {
        return nativeProgramHasAdminRights() != 0;
    }
}
