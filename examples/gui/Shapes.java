import kiv.fx.Brush;
import kiv.fx.Color;
import kiv.fx.Graphics;
import kiv.fx.Pen;
import kiv.fx.gui.NativeWindowSurface;
import kiv.fx.gui.RawEvent;
import kiv.fx.gui.SurfaceEvents;

/**
 * A window with a few shapes and a word. A click prints "click X Y", a typed
 * character prints "key C"; q or closing the window ends the program.
 *
 *   javac -bootclasspath build/classlib/classes -source 8 -target 8 -d out examples/gui/Shapes.java
 *   build/kiv -classpath out Shapes
 */
public class Shapes {
    static void paint(Graphics g) {
        g.setPen(new Pen(Color.WHITE));
        g.setBrush(new Brush(Color.WHITE));
        g.fillRect(0, 0, 320, 200);
        g.setBrush(new Brush(Color.RED));
        g.fillRect(20, 20, 100, 60);                  // (20,20) .. (119,79)
        g.setPen(new Pen(Color.BLUE));
        g.drawLine(20, 100, 300, 100);
        g.setBrush(new Brush(new Color(0, 128, 0)));
        g.fillEllipse(200, 120, 100, 60);
        g.setPen(new Pen(Color.BLACK));
        g.drawText("kiv", 150, 30);
    }

    public static void main(String[] args) {
        NativeWindowSurface window = new NativeWindowSurface();
        window.create("Shapes", 320, 200);
        Graphics g = new Graphics(window);
        paint(g);
        RawEvent ev = new RawEvent();
        while (window.getRawEvent(ev, -1)) {
            switch (ev.rawEventType) {
            case RawEvent.POINTER_EVENT:
                if (ev.surfaceEventType == SurfaceEvents.PEN_DOWN) System.out.println("click " + ev.x + " " + ev.y);
                break;
            case RawEvent.KEY_EVENT:
                if (ev.surfaceEventType != SurfaceEvents.KEY_PRESS || (ev.modifiers & SurfaceEvents.SPECIAL) != 0) break;
                System.out.println("key " + (char) ev.key);
                if (ev.key == 'q') {
                    window.close();
                    return;
                }
                break;
            case RawEvent.WINDOW_EVENT:
                if (ev.surfaceEventType == SurfaceEvents.CLOSE) {
                    window.close();
                    return;
                }
                break;
            case RawEvent.RESIZE_EVENT:
                paint(g);
                break;
            default:
                break;
            }
        }
    }
}
