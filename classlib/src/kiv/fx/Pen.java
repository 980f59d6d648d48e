package kiv.fx;

/**
 * How lines and outlines are drawn: colour, thickness in pixels and a style
 * word made of a dash style (low byte), a cap (bits 8..9) and a join (bits 12..13).
 */
public class Pen {
    public static final int SOLID = 0, DASH = 1, DOT = 2, DASHDOT = 3, DASHDOTDOT = 4, NULL = 255;
    public static final int CAP_BUTT = 256, CAP_SQUARE = 512, CAP_ROUND = 768;
    public static final int JOIN_BEVEL = 4096, JOIN_MITER = 8192, JOIN_ROUND = 12288;

    public Color color;
    public int style;
    public int thickness;
    public float miterLimit;

    public Pen(Color color) {
        this(color, SOLID, 1);
    }

    public Pen(Color color, int style, int thickness) {
        this.color = color;
        this.style = style;
        this.thickness = thickness;
    }
}
