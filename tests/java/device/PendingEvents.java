import kiv.fx.gui.NativeWindowSurface;
import kiv.fx.gui.RawEvent;
import kiv.sys.Device;

// Device.pendingEvents: events waiting in any window's queue (no display is
// needed: the queue exists before the window is shown), and the event-handler
// mark of a thread, which a later thread never inherits. kiv's own class, so
// the expectations are written by hand.
public class PendingEvents {
    static class InInitialiser {
        static final boolean YIELD = Device.yieldToEvents();
    }

    static boolean seen;

    public static void main(String[] args) throws Exception {
        System.out.println("no window: " + Device.hasPendingEvents());
        NativeWindowSurface first = new NativeWindowSurface();
        NativeWindowSurface second = new NativeWindowSurface();
        System.out.println("empty windows: " + Device.hasPendingEvents());
        RawEvent ev = new RawEvent();
        ev.rawEventType = RawEvent.CUSTOM_EVENT;
        ev.modifiers = RawEvent.POST_AT_END;
        second.postRawEvent(ev);
        System.out.println("posted to the second: " + Device.hasPendingEvents() + " " + first.hasPendingEvents() + " "
                + second.hasPendingEvents());
        RawEvent got = new RawEvent();
        System.out.println("taken: " + second.getRawEvent(got, 0) + " type " + got.rawEventType + ", pending "
                + Device.hasPendingEvents());
        first.close();
        second.close();

        System.out.println("main yields: " + Device.yieldToEvents());
        System.out.println("main marked: " + Device.setThreadIsEventHandler() + ", yields " + Device.yieldToEvents());
        Thread marked = new Thread() {
            public void run() {
                seen = Device.yieldToEvents();
                Device.setThreadIsEventHandler();
            }
        };
        marked.start();
        marked.join();
        System.out.println("new thread yields: " + seen);
        for (int i = 0; i < 3; i++) {
            Thread later = new Thread() {
                public void run() {
                    seen = Device.yieldToEvents();
                }
            };
            later.start();
            later.join();
            System.out.println("later thread " + i + " yields: " + seen);
        }
        System.out.println("class initialiser yields: " + InInitialiser.YIELD);
    }
}
