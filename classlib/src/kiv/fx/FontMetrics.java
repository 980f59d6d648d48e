package kiv.fx;

/** Measurements of a font as drawn on a kind of surface. */
public class FontMetrics {
    int nativeFontMetrics;   // first field: the native metrics, released with this object
    public int ascent, descent, leading;
    public boolean isUneven;
    public final Font font;

    public FontMetrics(Font font, ISurface surface) {
        this.font = font;
        nativeCreate(surface == null ? Graphics.WINDOW_SURFACE : surface.getSurfaceType(), surface, font);
    }

    public int getHeight() {
        return ascent + descent;
    }

    public int getLineHeight() {
        return ascent + descent + leading;
    }

    private native void nativeCreate(int surfaceType, Object surface, Font font);

    public native int getTextWidth(String text);

    public native int getTextWidth(char[] text, int start, int length);

    public native int getCharWidth(char c);

    public native void getFormattedTextPositions(String text, FormattedTextSpecs specs, int[] positions, int tabWidth);

    public native void getFormattedTextPositions(char[] text, int start, int length, FormattedTextSpecs specs,
            int[] positions, int tabWidth);
}
