package kiv.sys;

/**
 * The device the program runs on, as the user meets it: message boxes and
 * beeps, the screen rotation, the battery, the idle timer, whether events
 * are waiting, and the resident VM another launch may have left loaded.
 */
public final class Device {

    /** Capability bits of getGUICapabilities. */
    public static final int GUI_CAN_MESSAGEBOX = 1;
    public static final int GUI_CAN_DISPLAYTEXT = 8;
    public static final int GUI_CAN_BEEP = 16;

    public static final int BATTERY_STATE_UNKNOWN = -1;

    /** Screen rotations (the launch option -R sets the first value). */
    public static final int ROTATION_NONE = 0;
    public static final int ROTATION_90 = 1;
    public static final int ROTATION_180 = 2;
    public static final int ROTATION_270 = 3;

    /** Message box buttons (the low four bits of the type). */
    public static final int MB_OK = 0;
    public static final int MB_OKCANCEL = 1;
    public static final int MB_ABORTRETRYIGNORE = 2;
    public static final int MB_YESNOCANCEL = 3;
    public static final int MB_YESNO = 4;
    public static final int MB_RETRYCANCEL = 5;
    /** Message box icons. */
    public static final int MB_ICONERROR = 0x10;
    public static final int MB_ICONQUESTION = 0x20;
    public static final int MB_ICONWARNING = 0x30;
    public static final int MB_ICONINFORMATION = 0x40;
    /** Which button is the default: the first unless one of these is given. */
    public static final int MB_DEFBUTTON2 = 0x100;
    public static final int MB_DEFBUTTON3 = 0x200;

    /** The button that closed a message box. */
    public static final int IDOK = 1;
    public static final int IDCANCEL = 2;
    public static final int IDABORT = 3;
    public static final int IDRETRY = 4;
    public static final int IDIGNORE = 5;
    public static final int IDYES = 6;
    public static final int IDNO = 7;

    /** Preload states: no resident VM, or one is loaded. */
    public static final int PRELOAD_NONE = 0;
    public static final int PRELOAD_FOUND = 1;

    private Device() {
    }

    /** Shows a message and waits for the user's answer: one of the ID constants. */
    public static int messageBox(String message, String title, int type) {
        return nativeMessageBox(message, title, type);
    }

    public static void beep(int type) {
        nativeMessageBeep(type);
    }

    public static void flashMessage(String message, int time) {
        nativeFlashMessage(message, time);
    }

    public static int getGUICapabilities() {
        return nativeGetGUICapabilities();
    }

    /** Tells the device that the user is active, so it does not blank the screen. */
    public static boolean resetIdleState() {
        return nativeResetIdleState();
    }

    /** Percentage of charge left, or BATTERY_STATE_UNKNOWN. */
    public static int getBatteryState(int which) {
        return nativeGetBatteryState(which);
    }

    /** True when some window has an event to deliver. */
    public static boolean hasPendingEvents() {
        return pendingEvents(0);
    }

    /** Marks the calling thread as one that handles window events. */
    public static boolean setThreadIsEventHandler() {
        return pendingEvents(2);
    }

    /**
     * Whether the calling thread should yield so that events are handled:
     * true unless it handles events itself (or is the VM's own thread).
     */
    public static boolean yieldToEvents() {
        return pendingEvents(1);
    }

    public static int getRotation() {
        return getSetRotation(0, true);
    }

    public static int setRotation(int rotation) {
        return getSetRotation(rotation, false);
    }

    /**
     * PRELOAD_FOUND when a resident VM of this user is loaded, else
     * PRELOAD_NONE; with unload true a found one is asked to end (PRELOAD_NONE).
     */
    public static native int getPreloadState(boolean unload);

    static native int nativeMessageBox(String message, String title, int type);

    static native void nativeMessageBeep(int type);

    static native void nativeFlashMessage(String message, int time);

    static native int nativeGetGUICapabilities();

    static native boolean nativeResetIdleState();

    static native int nativeGetBatteryState(int which);

    public static native boolean pendingEvents(int what);

    public static native int getSetRotation(int value, boolean get);
}
