import java.io.IOException;
import kiv.fx.Brush;
import kiv.fx.Color;
import kiv.fx.Graphics;
import kiv.fx.Pen;
import kiv.fx.Picture;
import kiv.fx.PixelBuffer;
import kiv.fx.Rect;
import kiv.fx.gui.NativeWindowSurface;
import kiv.fx.gui.RawEvent;
import kiv.fx.gui.SurfaceEvents;

/**
 * Shows a PNG, BMP or JPEG picture in a window, scaled to fit the window
 * with its proportions kept, centred on gray; resizing the window scales it
 * again. q or closing the window ends the program.
 *
 *   javac -bootclasspath build/classlib/classes -source 8 -target 8 -d out examples/gui/ImageViewer.java
 *   build/kiv -classpath out ImageViewer picture.png [width height]
 */
public class ImageViewer {
    static final Color BACKGROUND = new Color(128, 128, 128);

    static void paint(Graphics g, Picture picture, PixelBuffer pixels, int width, int height) {
        g.setPen(new Pen(BACKGROUND));
        g.setBrush(new Brush(BACKGROUND));
        g.fillRect(0, 0, width, height);
        int pw = pixels.width, ph = pixels.height;
        // The largest size of the picture's proportions inside the window.
        int w = width, h = (int) ((long) ph * width / pw);
        if (h > height) {
            h = height;
            w = (int) ((long) pw * height / ph);
        }
        w = Math.max(w, 1);
        h = Math.max(h, 1);
        int x = (width - w) / 2, y = (height - h) / 2;
        if (w == pw && h == ph) {
            g.drawPicture(picture, x, y);
        } else {
            PixelBuffer scaled = pixels.scale(w, h);
            g.drawRGB(scaled.buffer, 0, w, x, y, w, h, true);
        }
        System.out.println("shown " + pw + "x" + ph + " as " + w + "x" + h + " at " + x + "," + y);
    }

    public static void main(String[] args) {
        if (args.length != 1 && args.length != 3) {
            System.err.println("usage: ImageViewer FILE [WIDTH HEIGHT]");
            System.exit(2);
        }
        Picture picture;
        try {
            picture = new Picture(args[0]);
        } catch (IOException e) {
            System.err.println(args[0] + ": " + e.getMessage());
            System.exit(1);
            return;
        }
        int width = args.length == 3 ? Integer.parseInt(args[1]) : 480;
        int height = args.length == 3 ? Integer.parseInt(args[2]) : 360;
        PixelBuffer pixels = new PixelBuffer(picture);
        NativeWindowSurface window = new NativeWindowSurface();
        window.create("ImageViewer", width, height);
        Graphics g = new Graphics(window);
        paint(g, picture, pixels, width, height);
        RawEvent ev = new RawEvent();
        while (window.getRawEvent(ev, -1)) {
            if (ev.rawEventType == RawEvent.RESIZE_EVENT) {
                Rect r = window.getClientRect();
                if (r.width > 0 && r.height > 0 && (r.width != width || r.height != height)) {
                    width = r.width;
                    height = r.height;
                    paint(g, picture, pixels, width, height);
                }
            } else if ((ev.rawEventType == RawEvent.KEY_EVENT && ev.surfaceEventType == SurfaceEvents.KEY_PRESS && ev.key == 'q')
                    || (ev.rawEventType == RawEvent.WINDOW_EVENT && ev.surfaceEventType == SurfaceEvents.CLOSE)) {
                window.close();
                return;
            }
        }
    }
}
