import kiv.fx.Brush;
import kiv.fx.Color;
import kiv.fx.Graphics;
import kiv.fx.Pen;
import kiv.fx.gui.NativeWindowSurface;
import kiv.fx.gui.RawEvent;
import kiv.fx.gui.SurfaceEvents;

/**
 * A small paint program: drag with the left button to draw, keys 1-4 pick
 * black, red, green or blue, the right button clears; Escape or closing the
 * window ends it.
 */
public class Paint {
    static final Color[] COLORS = {Color.BLACK, Color.RED, new Color(0, 128, 0), Color.BLUE};

    public static void main(String[] args) {
        NativeWindowSurface window = new NativeWindowSurface();
        window.create("Paint", 480, 360);
        Graphics g = new Graphics(window);
        g.setPen(new Pen(Color.BLACK, Pen.CAP_ROUND, 3));
        RawEvent ev = new RawEvent();
        boolean drawing = false;
        int lastX = 0, lastY = 0;
        while (window.getRawEvent(ev, -1)) {
            if (ev.rawEventType == RawEvent.WINDOW_EVENT && ev.surfaceEventType == SurfaceEvents.CLOSE) break;
            if (ev.rawEventType == RawEvent.KEY_EVENT && ev.surfaceEventType == SurfaceEvents.KEY_PRESS) {
                if (ev.key == SurfaceEvents.ESCAPE) break;
                if (ev.key >= '1' && ev.key <= '4') g.setPen(new Pen(COLORS[ev.key - '1'], Pen.CAP_ROUND, 3));
            }
            if (ev.rawEventType != RawEvent.POINTER_EVENT) continue;
            boolean right = (ev.modifiers & SurfaceEvents.SPECIAL) != 0;
            switch (ev.surfaceEventType) {
            case SurfaceEvents.PEN_DOWN:
                if (right) {
                    Pen pen = g.getPen();
                    g.setBrush(new Brush(Color.WHITE));
                    g.fillRect(0, 0, 4000, 4000);
                    g.setPen(pen);
                    break;
                }
                drawing = true;
                lastX = ev.x;
                lastY = ev.y;
                g.drawLine(ev.x, ev.y, ev.x, ev.y);
                break;
            case SurfaceEvents.MOUSE_MOVE:
                if (!drawing) break;
                g.drawLine(lastX, lastY, ev.x, ev.y);
                lastX = ev.x;
                lastY = ev.y;
                break;
            case SurfaceEvents.PEN_UP:
                drawing = false;
                break;
            default:
                break;
            }
        }
        window.close();
    }
}
