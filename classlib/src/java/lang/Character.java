package java.lang;

/**
 * The char box and the character tests. ASCII and Latin-1 are answered here
 * so that they agree with Java everywhere; other chars ask the platform
 * through charOperation. The box's only field is its value (the VM's
 * argument boxing writes it directly).
 */
public final class Character implements java.io.Serializable, Comparable<Character> {

    private static final long serialVersionUID = 3786198910865385080L;

    private final char value;

    public static final char MIN_VALUE = '\u0000';
    public static final char MAX_VALUE = '\uffff';
    public static final int MIN_RADIX = 2;
    public static final int MAX_RADIX = 36;
    public static final int MIN_CODE_POINT = 0;
    public static final int MAX_CODE_POINT = 0x10ffff;
    public static final int MIN_SUPPLEMENTARY_CODE_POINT = 0x10000;
    public static final char MIN_HIGH_SURROGATE = '\ud800';
    public static final char MAX_HIGH_SURROGATE = '\udbff';
    public static final char MIN_LOW_SURROGATE = '\udc00';
    public static final char MAX_LOW_SURROGATE = '\udfff';
    public static final char MIN_SURROGATE = MIN_HIGH_SURROGATE;
    public static final char MAX_SURROGATE = MAX_LOW_SURROGATE;
    public static final int SIZE = 16;
    public static final int BYTES = 2;
    public static final Class<Character> TYPE = (Class<Character>) Class.forPrimitive('C');

    // Op codes of charOperation.
    private static final int OP_IS_UPPER = 1;
    private static final int OP_IS_LOWER = 2;
    private static final int OP_IS_DIGIT = 5;
    private static final int OP_IS_LETTER = 6;
    private static final int OP_IS_LETTER_OR_DIGIT = 7;
    private static final int OP_TO_UPPER = 101;
    private static final int OP_TO_LOWER = 102;

    private static native int charOperation(char c, int op);

    private static final Character[] CACHE = new Character[128];

    public Character(char value) {
        this.value = value;
    }

    public static Character valueOf(char c) {
        if (c < 128) {
            Character box = CACHE[c];
            if (box == null) {
                box = new Character(c);
                CACHE[c] = box;
            }
            return box;
        }
        return new Character(c);
    }

    public char charValue() {
        return value;
    }

    public int hashCode() {
        return value;
    }

    public static int hashCode(char c) {
        return c;
    }

    public boolean equals(Object obj) {
        return obj instanceof Character && ((Character) obj).value == value;
    }

    public String toString() {
        return String.valueOf(value);
    }

    public static String toString(char c) {
        return String.valueOf(c);
    }

    public int compareTo(Character other) {
        return value - other.value;
    }

    public static int compare(char x, char y) {
        return x - y;
    }

    private static boolean latin1Upper(int c) {
        return (c >= 'A' && c <= 'Z') || (c >= 0xc0 && c <= 0xde && c != 0xd7);
    }

    private static boolean latin1Lower(int c) {
        return (c >= 'a' && c <= 'z') || (c >= 0xdf && c <= 0xff && c != 0xf7)
                || c == 0xaa || c == 0xb5 || c == 0xba;
    }

    public static boolean isUpperCase(char c) {
        return c < 256 ? latin1Upper(c) : charOperation(c, OP_IS_UPPER) != 0;
    }

    public static boolean isLowerCase(char c) {
        return c < 256 ? latin1Lower(c) : charOperation(c, OP_IS_LOWER) != 0;
    }

    public static boolean isTitleCase(char c) {
        return c == 0x1c5 || c == 0x1c8 || c == 0x1cb || c == 0x1f2;
    }

    public static boolean isDigit(char c) {
        if (c < 256) {
            return c >= '0' && c <= '9';
        }
        return charOperation(c, OP_IS_DIGIT) != 0;
    }

    public static boolean isDigit(int codePoint) {
        return codePoint < 0x10000 && isDigit((char) codePoint);
    }

    public static boolean isLetter(char c) {
        if (c < 256) {
            return latin1Upper(c) || latin1Lower(c);
        }
        return charOperation(c, OP_IS_LETTER) != 0;
    }

    public static boolean isLetter(int codePoint) {
        return codePoint < 0x10000 ? isLetter((char) codePoint) : codePoint <= MAX_CODE_POINT;
    }

    public static boolean isLetterOrDigit(char c) {
        if (c < 256) {
            return isLetter(c) || isDigit(c);
        }
        return charOperation(c, OP_IS_LETTER_OR_DIGIT) != 0;
    }

    public static boolean isLetterOrDigit(int codePoint) {
        return codePoint < 0x10000 ? isLetterOrDigit((char) codePoint) : codePoint <= MAX_CODE_POINT;
    }

    public static boolean isAlphabetic(int codePoint) {
        return isLetter(codePoint);
    }

    public static boolean isJavaIdentifierStart(char c) {
        return isLetter(c) || c == '$' || c == '_';
    }

    public static boolean isJavaIdentifierPart(char c) {
        return isLetterOrDigit(c) || c == '$' || c == '_';
    }

    /** Space separators (Unicode Zs), line and paragraph separators. */
    private static boolean isSeparator(char c) {
        return c == ' ' || c == 0xa0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200a)
                || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
    }

    public static boolean isSpaceChar(char c) {
        return isSeparator(c);
    }

    public static boolean isWhitespace(char c) {
        if ((c >= 9 && c <= 13) || (c >= 28 && c <= 31)) {
            return true;
        }
        return isSeparator(c) && c != 0xa0 && c != 0x2007 && c != 0x202f;
    }

    public static boolean isWhitespace(int codePoint) {
        return codePoint < 0x10000 && isWhitespace((char) codePoint);
    }

    public static boolean isISOControl(char c) {
        return c <= 0x1f || (c >= 0x7f && c <= 0x9f);
    }

    public static char toUpperCase(char c) {
        if (c < 128) {
            return c >= 'a' && c <= 'z' ? (char) (c - 32) : c;
        }
        if (c < 256) {
            if (c >= 0xe0 && c <= 0xfe && c != 0xf7) {
                return (char) (c - 32);
            }
            if (c == 0xff) {
                return '\u0178';
            }
            if (c == 0xb5) {
                return '\u039c';
            }
            return c;
        }
        return (char) charOperation(c, OP_TO_UPPER);
    }

    public static int toUpperCase(int codePoint) {
        return codePoint < 0x10000 ? toUpperCase((char) codePoint) : codePoint;
    }

    public static char toLowerCase(char c) {
        if (c < 128) {
            return c >= 'A' && c <= 'Z' ? (char) (c + 32) : c;
        }
        if (c < 256) {
            return latin1Upper(c) ? (char) (c + 32) : c;
        }
        return (char) charOperation(c, OP_TO_LOWER);
    }

    public static int toLowerCase(int codePoint) {
        return codePoint < 0x10000 ? toLowerCase((char) codePoint) : codePoint;
    }

    public static char toTitleCase(char c) {
        return toUpperCase(c);
    }

    /** The value of c as a digit in radix, or -1. */
    public static int digit(char c, int radix) {
        if (radix < MIN_RADIX || radix > MAX_RADIX) {
            return -1;
        }
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'z') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'Z') {
            d = c - 'A' + 10;
        } else if (c >= 0xff21 && c <= 0xff3a) {
            d = c - 0xff21 + 10;
        } else if (c >= 0xff41 && c <= 0xff5a) {
            d = c - 0xff41 + 10;
        } else {
            return -1;
        }
        return d < radix ? d : -1;
    }

    public static int digit(int codePoint, int radix) {
        return codePoint < 0x10000 ? digit((char) codePoint, radix) : -1;
    }

    public static int getNumericValue(char c) {
        return digit(c, MAX_RADIX);
    }

    public static char forDigit(int digit, int radix) {
        if (digit < 0 || digit >= radix || radix < MIN_RADIX || radix > MAX_RADIX) {
            return '\0';
        }
        return (char) (digit < 10 ? '0' + digit : 'a' + digit - 10);
    }

    public static boolean isHighSurrogate(char c) {
        return c >= MIN_HIGH_SURROGATE && c <= MAX_HIGH_SURROGATE;
    }

    public static boolean isLowSurrogate(char c) {
        return c >= MIN_LOW_SURROGATE && c <= MAX_LOW_SURROGATE;
    }

    public static boolean isSurrogate(char c) {
        return c >= MIN_SURROGATE && c <= MAX_SURROGATE;
    }

    public static boolean isSurrogatePair(char high, char low) {
        return isHighSurrogate(high) && isLowSurrogate(low);
    }

    public static boolean isValidCodePoint(int codePoint) {
        return codePoint >= 0 && codePoint <= MAX_CODE_POINT;
    }

    public static boolean isBmpCodePoint(int codePoint) {
        return codePoint >>> 16 == 0;
    }

    public static boolean isSupplementaryCodePoint(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT && codePoint <= MAX_CODE_POINT;
    }

    public static int charCount(int codePoint) {
        return codePoint >= MIN_SUPPLEMENTARY_CODE_POINT ? 2 : 1;
    }

    public static int toCodePoint(char high, char low) {
        return ((high - MIN_HIGH_SURROGATE) << 10) + (low - MIN_LOW_SURROGATE) + MIN_SUPPLEMENTARY_CODE_POINT;
    }

    public static char[] toChars(int codePoint) {
        if (!isValidCodePoint(codePoint)) {
            throw new IllegalArgumentException();
        }
        if (codePoint < MIN_SUPPLEMENTARY_CODE_POINT) {
            return new char[] {(char) codePoint};
        }
        int offset = codePoint - MIN_SUPPLEMENTARY_CODE_POINT;
        return new char[] {(char) ((offset >>> 10) + MIN_HIGH_SURROGATE), (char) ((offset & 0x3ff) + MIN_LOW_SURROGATE)};
    }

    public static String toString(int codePoint) {
        return new String(toChars(codePoint));
    }

    public static char reverseBytes(char c) {
        return (char) (((c & 0xff) << 8) | (c >> 8));
    }
}
