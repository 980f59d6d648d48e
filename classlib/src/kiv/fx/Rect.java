package kiv.fx;

/** A rectangle of whole pixels. */
public class Rect {
    public int x, y, width, height;

    public Rect() {}

    public Rect(int x, int y, int width, int height) {
        this.x = x;
        this.y = y;
        this.width = width;
        this.height = height;
    }

    public boolean contains(int px, int py) {
        return px >= x && py >= y && px < x + width && py < y + height;
    }

    public String toString() {
        return "Rect[" + x + ", " + y + ", " + width + ", " + height + "]";
    }
}
