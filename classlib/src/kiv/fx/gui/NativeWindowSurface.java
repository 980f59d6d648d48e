package kiv.fx.gui;

import kiv.fx.Graphics;
import kiv.fx.Rect;

/**
 * A window of the desktop. Create it with create(), draw on it with a
 * Graphics, and take its events with getRawEvent. Closing it by the window
 * manager only delivers a WINDOW_EVENT CLOSE; close() removes it.
 */
public class NativeWindowSurface extends WindowSurface {
    public static final int STATE_MINIMIZED = 3, STATE_TO_FRONT = 5, STATE_ACCEPT_DROPPED_FILES = 65536,
            STATE_REJECT_DROPPED_FILES = 131072;
    public static final int GUI_FLAG_HAS_TASKBAR = 1, GUI_FLAG_REVERSE_OK_CANCEL = 2,
            GUI_FLAG_DONT_REPAINT_ON_RESIZE = 4, GUI_FLAG_REPAINT_FULL_CONTROL = 256;
    public static final int OP_DRAW = 1, OP_CAN_CAPTURE = 2, OP_CAPTURE = 3, OP_CAN_MOVE = 4, OP_MOVE = 5;

    public NativeWindowSurface() {
        nativeInit();
    }

    public int getSurfaceType() {
        return Graphics.WINDOW_SURFACE;
    }

    /** Shows a new window with the title and a drawing area of width x height pixels. */
    public void create(String title, int width, int height) {
        create(new WindowCreationData(title, width, height));
    }

    public void create(WindowCreationData data) {
        doCreate(data);
        if (mainSurface == null) mainSurface = this;
    }

    public void close() {
        doClose();
    }

    public String getTitle() {
        return getSetTitle(null, true);
    }

    public void setTitle(String title) {
        getSetTitle(title, false);
    }

    public Rect getClientRect() {
        Rect r = new Rect();
        getClientRect(r);
        return r;
    }

    private native void nativeInit();

    private native void doCreate(WindowCreationData data);

    public native int setFlags(int flagsToSet, int flagsToClear);

    public static native int setGuiFlags(int flagsToSet, int flagsToClear);

    public native int getFlagsForSize(int x, int y, int width, int height);

    public native int getSetState(int state);

    public native void setVisible(boolean visible);

    private native void doClose();

    public native boolean getBounds(Rect r);

    public native boolean getClientRect(Rect r);

    public native boolean setBounds(int x, int y, int width, int height);

    public native boolean setClientRect(int x, int y, int width, int height);

    public native boolean getScreenRect(int screen, Rect r, boolean flag);

    private native boolean doGetDPI(double[] dpi);

    public double[] getDPI() {
        double[] d = new double[2];
        return doGetDPI(d) ? d : null;
    }

    private native String getSetTitle(String title, boolean get);

    public native void requestRepaint(int x, int y, int width, int height, boolean flag);

    public native void postRawEvent(RawEvent ev);

    /**
     * Waits for the next event: timeout 0 only looks, a negative timeout waits
     * without limit. False when none came in time or the window was closed.
     */
    public native boolean getRawEvent(RawEvent ev, long timeout);

    public native boolean hasPendingEvents();

    public static native int nativeGetSetSIP(WindowSurface surface, int value);
}
