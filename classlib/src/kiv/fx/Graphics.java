package kiv.fx;

/**
 * Draws on a surface with a pen (lines, outlines, text colour), a brush
 * (fills), a font, a translation, a clip rectangle and a draw op. A new
 * context draws with a black one-pixel pen, a white brush and the font
 * "helvetica" 12 plain.
 */
public class Graphics {
    int nativeGraphics;   // first field: the native context, released with this object
    protected final Object glock = new Object();

    public static final int WINDOW_SURFACE = 1, IMAGE_SURFACE = 2, PRINTERJOB_SURFACE = 3;
    public static final int DRAW_OVER = 1, DRAW_AND = 2, DRAW_OR = 3, DRAW_XOR = 4;
    public static final int CAPABILITY_CAN_TRANSFORM = 1;

    private Pen pen;
    private Brush brush;
    private Font font;
    private FontMetrics metrics;
    private final ISurface surface;

    public Graphics(ISurface surface) {
        this.surface = surface;
        nativeSetup(surface.getSurfaceType(), surface, false);
        setPen(new Pen(Color.BLACK));
        setBrush(new Brush(Color.WHITE));
        setFont(new Font("helvetica", Font.PLAIN, 12));
    }

    public void setPen(Pen p) {
        synchronized (glock) {
            pen = p;
            nativeSetPen(p == null || (p.style & 0xFF) == Pen.NULL ? null : p);
        }
    }

    public Pen getPen() {
        return pen;
    }

    public void setBrush(Brush b) {
        synchronized (glock) {
            brush = b;
            nativeSetBrush(b == null || b.style == Brush.NULL ? null : b);
        }
    }

    public Brush getBrush() {
        return brush;
    }

    /** Sets a one-pixel solid pen and a solid brush of the colour. */
    public void setColor(Color c) {
        setPen(new Pen(c));
        setBrush(new Brush(c));
    }

    public void setFont(Font f) {
        synchronized (glock) {
            font = f;
            metrics = null;
            nativeSetFont(f);
        }
    }

    public Font getFont() {
        return font;
    }

    public FontMetrics getFontMetrics() {
        synchronized (glock) {
            if (metrics == null) metrics = new FontMetrics(font, surface);
            return metrics;
        }
    }

    public void setDrawOp(int op) {
        synchronized (glock) {
            nativeSetDrawOp(op);
        }
    }

    public void fillRect(int x, int y, int width, int height) {
        synchronized (glock) {
            paintRect(x, y, width, height, true, false);
        }
    }

    public void drawRect(int x, int y, int width, int height) {
        synchronized (glock) {
            paintRect(x, y, width, height, false, true);
        }
    }

    public void fillEllipse(int x, int y, int width, int height) {
        synchronized (glock) {
            paintEllipse(x, y, width, height, true, false);
        }
    }

    public void drawEllipse(int x, int y, int width, int height) {
        synchronized (glock) {
            paintEllipse(x, y, width, height, false, true);
        }
    }

    public void fillPolygon(int[] xs, int[] ys, int count) {
        synchronized (glock) {
            paintPolygon(xs, ys, 0, 0, count, true, false);
        }
    }

    public void drawText(String text, int x, int y) {
        if (text == null) return;
        synchronized (glock) {
            drawRawText(text.toCharArray(), 0, text.length(), x, y);
        }
    }

    /** Releases the native context now rather than when collected. */
    public void free() {
        synchronized (glock) {
            int peer = nativeGraphics;
            nativeGraphics = 0;
            if (peer != 0) kiv.nativeaccess.NativeAccess.unref(peer);
        }
    }

    private native void nativeSetup(int surfaceType, Object target, boolean flag);

    private native void nativeSetPen(Pen p);

    private native void nativeSetBrush(Brush b);

    private native void nativeSetFont(Font f);

    private native void nativeSetDrawOp(int op);

    public static native void nativeSetGamma(double gamma);

    public native int nativeCheckCapabilities(int which);

    public native void translate(int dx, int dy);

    public native void setClip(int x, int y, int width, int height);

    public native void clearClip();

    public native Rect getClip(Rect r);

    private native void nativeReset();

    public void reset() {
        synchronized (glock) {
            nativeReset();
        }
    }

    public native void drawLine(int x1, int y1, int x2, int y2);

    public native void paintRect(int x, int y, int width, int height, boolean fill, boolean outline);

    public native void paintEllipse(int x, int y, int width, int height, boolean fill, boolean outline);

    public native void paintPolygon(int[] xs, int[] ys, int xOffset, int yOffset, int count, boolean fill, boolean outline);

    public native void drawLines(int[] xs, int[] ys, int xOffset, int yOffset, int count, boolean separateSegments);

    public native void drawRawText(char[] chars, int start, int length, int x, int y);

    public native void moveRect(int x, int y, int width, int height, int destX, int destY);

    /** Draws the image's colours with its top left at (x, y); its alpha is not used. */
    public native void drawImage(Image image, int x, int y);

    /** Draws the picture's opaque pixels with its top left at (x, y). */
    public native void drawPicture(Picture picture, int x, int y);

    /**
     * Draws width x height ARGB pixels from pixels (offset, rows scanLineLength
     * apart) at (x, y); with blend their alpha mixes them with the surface.
     */
    public native void drawRGB(int[] pixels, int offset, int scanLineLength, int x, int y, int width, int height,
            boolean blend);

    public native boolean getRGB(int[] pixels, int offset, int x, int y, int width, int height, int scanLineLength);
}
