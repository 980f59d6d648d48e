package kiv.fx;

/**
 * A colour of 8-bit red, green, blue and alpha channels. The null colour
 * (isNull) stands for "no colour" where an operation allows one.
 */
public class Color {
    public final int red, green, blue, alpha;
    public final boolean isNull;

    public static final Color BLACK = new Color(0, 0, 0);
    public static final Color WHITE = new Color(255, 255, 255);
    public static final Color RED = new Color(255, 0, 0);
    public static final Color GREEN = new Color(0, 128, 0);
    public static final Color BLUE = new Color(0, 0, 255);
    public static final Color NULL_COLOR = new Color(0, 0, 0, 0, true);

    public Color(int red, int green, int blue) {
        this(red, green, blue, 255, false);
    }

    public Color(int red, int green, int blue, int alpha) {
        this(red, green, blue, alpha, false);
    }

    private Color(int red, int green, int blue, int alpha, boolean isNull) {
        this.red = red & 0xFF;
        this.green = green & 0xFF;
        this.blue = blue & 0xFF;
        this.alpha = alpha & 0xFF;
        this.isNull = isNull;
    }

    /** The colour as 0xAARRGGBB. */
    public int toInt() {
        return alpha << 24 | red << 16 | green << 8 | blue;
    }

    public boolean equals(Object o) {
        if (!(o instanceof Color)) return false;
        Color c = (Color) o;
        return c.toInt() == toInt() && c.isNull == isNull;
    }

    public int hashCode() {
        return toInt();
    }

    public String toString() {
        return isNull ? "Color[null]" : "Color[" + red + ", " + green + ", " + blue + "]";
    }
}
