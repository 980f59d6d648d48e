package kiv.text;

/**
 * Unicode properties of code points, as java.lang.Character and
 * java.util.regex answer them: the general category, the binary properties,
 * case mappings, numeric values, scripts and blocks. The VM answers from its
 * Unicode database in the version Java follows; the categories of Latin-1 are
 * kept here because text is mostly Latin-1 and asked about often.
 */
public final class CharacterData {

    private CharacterData() {
    }

    // Operation codes understood by the native property().
    public static final int TYPE = 0;
    public static final int LOWERCASE = 1;
    public static final int UPPERCASE = 2;
    public static final int ALPHABETIC = 3;
    public static final int IDEOGRAPHIC = 4;
    public static final int MIRRORED = 5;
    public static final int TO_UPPER = 6;
    public static final int TO_LOWER = 7;
    public static final int TO_TITLE = 8;
    public static final int DECIMAL_VALUE = 9;
    public static final int NUMERIC_VALUE = 10;
    public static final int SCRIPT = 11;
    public static final int BLOCK = 12;
    public static final int WHITE_SPACE = 13;
    public static final int HEX_DIGIT = 14;
    public static final int JOIN_CONTROL = 15;
    public static final int NONCHARACTER = 16;
    public static final int ID_START = 17;
    public static final int ID_CONTINUE = 18;
    public static final int IGNORABLE = 19;

    // Name kinds of valueCode().
    public static final int SCRIPT_NAME = 0;
    public static final int BLOCK_NAME = 1;

    /**
     * The answer of operation op for a code point: a category (numbered as
     * Character.getType), 1 or 0 for a property, a mapped code point, a
     * value, or a script or block code. A value that is no code point is
     * answered as an unassigned one.
     */
    public static native int property(int codePoint, int op);

    /** The code of a script or block name (any alias, loosely matched), -1 when unknown. */
    public static native int valueCode(int kind, String name);

    private static final byte[] LATIN1_TYPES = new byte[256];

    static {
        for (int c = 0; c < 256; c++) {
            LATIN1_TYPES[c] = (byte) property(c, TYPE);
        }
    }

    /** The general category, numbered as Character.getType. */
    public static int type(int codePoint) {
        if (codePoint >= 0 && codePoint < 256) {
            return LATIN1_TYPES[codePoint];
        }
        return property(codePoint, TYPE);
    }

    public static boolean is(int codePoint, int op) {
        return property(codePoint, op) != 0;
    }
}
