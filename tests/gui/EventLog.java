import kiv.fx.gui.NativeWindowSurface;
import kiv.fx.gui.RawEvent;
import kiv.fx.gui.SurfaceEvents;

/** Prints every pointer-button and key record its window receives; Escape ends it. */
public class EventLog {
    public static void main(String[] args) {
        NativeWindowSurface window = new NativeWindowSurface();
        window.create("EventLog", 200, 100);
        RawEvent ev = new RawEvent();
        while (window.getRawEvent(ev, -1)) {
            if (ev.rawEventType == RawEvent.POINTER_EVENT && ev.surfaceEventType != SurfaceEvents.MOUSE_MOVE
                    && ev.surfaceEventType != SurfaceEvents.MOVED_OFF)
                System.out.println("pointer " + ev.surfaceEventType + " " + ev.x + " " + ev.y + " " + ev.modifiers);
            if (ev.rawEventType == RawEvent.KEY_EVENT) {
                System.out.println("key " + ev.surfaceEventType + " " + ev.key + " " + ev.modifiers);
                if (ev.key == SurfaceEvents.ESCAPE && ev.surfaceEventType == SurfaceEvents.KEY_RELEASE) break;
            }
        }
        window.close();
    }
}
