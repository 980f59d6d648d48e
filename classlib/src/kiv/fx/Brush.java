package kiv.fx;

/** How shapes are filled: a solid colour, or NULL for no filling. */
public class Brush {
    public static final int SOLID = 0, NULL = -1;
    public static final int RULE_ALTERNATE = 0, RULE_WINDING = 1;

    public Color color;
    public int style;
    public int rule;

    public Brush(Color color) {
        this.color = color;
    }

    public Brush(Color color, int style) {
        this.color = color;
        this.style = style;
    }
}
