package kiv.fx.gui;

/**
 * One input or window event of a window surface. The VM fills the nine
 * fields from rawEventType on in their declared order, so that order is fixed.
 */
public class RawEvent {
    public static final int PAINT_EVENT = 1, RESIZE_EVENT = 2, KEY_EVENT = 3, POINTER_EVENT = 4, WINDOW_EVENT = 5,
            INTERPROCESS_EVENT = 6, SIP_EVENT = 7, TEXT_EVENT = 8, CUSTOM_EVENT = 9, TASKBAR_ICON_EVENT = 10;
    /** In the modifiers of a posted event: queue it after the events already waiting. */
    public static final int POST_AT_END = 0x2000;

    public int rawEventType;
    public int surfaceEventType;
    public int x, y, width, height;
    public int key;
    public int modifiers;
    public Object data;

    public String toString() {
        return "RawEvent[" + rawEventType + ", " + surfaceEventType + ", " + x + ", " + y + ", " + width + ", " + height
                + ", " + key + ", " + modifiers + "]";
    }
}
