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

    private Registry() {
    }

    public static native boolean initializeNative();

    public static native int nativeGetPlatform();

    public static native String nativeGetSpecialFolder(int folder);

    public static native int nativeProgramHasAdminRights();

    public static native int nativeWindowsShellExecute(String file, String verb, String parameters, String directory)
        throws java.io.IOException;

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
