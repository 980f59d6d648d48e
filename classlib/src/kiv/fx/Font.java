package kiv.fx;

/** A font by family name, style bits and size (cell height in pixels). */
public class Font {
    public static final int PLAIN = 0, BOLD = 1, ITALIC = 2, UNDERLINE = 4, OUTLINE = 8, STRIKETHROUGH = 16;
    public static final int SYSTEM_FONT_DEFAULT = 1, SYSTEM_FONT_GUI = 2, SYSTEM_FONT_MONOSPACED = 3,
            SYSTEM_FONT_SERIF = 4, SYSTEM_FONT_SANS_SERIF = 5;

    public String name;
    public int style;
    public int size;

    public Font(String name, int style, int size) {
        this.name = name;
        this.style = style;
        this.size = size;
    }

    /** The family names of the installed fonts. */
    public static String[] listFonts() {
        String[] names = nativeListFonts(null);
        return names == null ? new String[0] : names;
    }

    /** A system font of the given kind, or null when the system has none of that kind. */
    public static Font getSystemFont(int which) {
        Font f = new Font("", PLAIN, 0);
        return getSystemFont(which, f) ? f : null;
    }

    public boolean equals(Object o) {
        if (!(o instanceof Font)) return false;
        Font f = (Font) o;
        return f.style == style && f.size == size && (name == null ? f.name == null : name.equals(f.name));
    }

    public int hashCode() {
        return (name == null ? 0 : name.hashCode()) ^ style * 31 ^ size;
    }

    public String toString() {
        return "Font[" + name + ", " + style + ", " + size + "]";
    }

    static native String[] nativeListFonts(ISurface surface);

    static native boolean getSystemFont(int which, Font font);
}
