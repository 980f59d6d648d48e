package java.util.regex;

import kiv.text.CharacterData;

/**
 * The named character properties of \p{...}: general categories (Lu, L,
 * gc=Nd), POSIX classes (Alpha, Punct), java.lang.Character predicates
 * (javaLowerCase), Unicode binary properties (IsAlphabetic), scripts
 * (IsLatin, script=Greek) and blocks (InGreek, blk=Cyrillic).
 *
 * Categories, properties, scripts and blocks come from the Unicode database
 * through java.lang.Character and kiv.text.CharacterData, so a class means
 * the same as Character's tests for every code point.
 */
final class CharProps {

    private CharProps() {
    }

    // Property kinds.
    static final int CATEGORY = 1; // arg: mask of general categories (1 << type)
    static final int PREDICATE = 2; // arg: one of the P_* predicates
    static final int SCRIPT = 3; // arg: script code of CharacterData
    static final int BLOCK = 4; // arg: block code of CharacterData

    // General categories, numbered as java.lang.Character's type constants.
    static final int Cn = 0, Lu = 1, Ll = 2, Lt = 3, Lm = 4, Lo = 5, Mn = 6, Me = 7, Mc = 8, Nd = 9, Nl = 10,
            No = 11, Zs = 12, Zl = 13, Zp = 14, Cc = 15, Cf = 16, Co = 18, Cs = 19, Pd = 20, Ps = 21, Pe = 22,
            Pc = 23, Po = 24, Sm = 25, Sc = 26, Sk = 27, So = 28, Pi = 29, Pf = 30;

    private static final String CATEGORY_NAMES =
            "Cn Lu Ll Lt Lm Lo Mn Me Mc Nd Nl No Zs Zl Zp Cc Cf -- Co Cs Pd Ps Pe Pc Po Sm Sc Sk So Pi Pf";

    /** The general category of a code point, as Character.getType numbers it. */
    static int type(int cp) {
        return Character.getType(cp);
    }

    // Predicates.
    static final int P_LOWER = 1, P_UPPER = 2, P_ASCII = 3, P_ALPHA = 4, P_DIGIT = 5, P_ALNUM = 6, P_PUNCT = 7,
            P_GRAPH = 8, P_PRINT = 9, P_BLANK = 10, P_CNTRL = 11, P_XDIGIT = 12, P_SPACE = 13,
            J_LOWER = 20, J_UPPER = 21, J_WHITESPACE = 22, J_MIRRORED = 23, J_LETTER = 24, J_DIGIT = 25,
            J_LETTER_OR_DIGIT = 26, J_ALPHABETIC = 27, J_TITLE = 28, J_SPACE_CHAR = 29, J_ISO_CONTROL = 30,
            J_IDENT_START = 31, J_IDENT_PART = 32, J_IDEOGRAPHIC = 33, J_DEFINED = 34, J_IGNORABLE = 35,
            U_ALPHABETIC = 40, U_LETTER = 41, U_LOWER = 42, U_UPPER = 43, U_TITLE = 44, U_PUNCT = 45,
            U_CONTROL = 46, U_WHITE = 47, U_DIGIT = 48, U_HEX = 49, U_JOIN = 50, U_ASSIGNED = 51,
            U_IDEOGRAPHIC = 52, U_NONCHAR = 53, U_WORD = 54, U_ALNUM = 55, U_GRAPH = 56, U_PRINT = 57,
            U_BLANK = 58;

    private static final String[] POSIX_NAMES = {"Lower", "Upper", "ASCII", "Alpha", "Digit", "Alnum", "Punct",
        "Graph", "Print", "Blank", "Cntrl", "XDigit", "Space"};
    private static final String[] JAVA_NAMES = {"javaLowerCase", "javaUpperCase", "javaWhitespace",
        "javaMirrored", "javaLetter", "javaDigit", "javaLetterOrDigit", "javaAlphabetic", "javaTitleCase",
        "javaSpaceChar", "javaISOControl", "javaJavaIdentifierStart", "javaJavaIdentifierPart",
        "javaIdeographic", "javaDefined", "javaIdentifierIgnorable"};
    private static final String[] BINARY_NAMES = {"ALPHABETIC", "LETTER", "LOWERCASE", "UPPERCASE", "TITLECASE",
        "PUNCTUATION", "CONTROL", "WHITESPACE", "DIGIT", "HEXDIGIT", "JOINCONTROL", "ASSIGNED", "IDEOGRAPHIC",
        "NONCHARACTERCODEPOINT", "WORD", "ALNUM", "GRAPH", "PRINT", "BLANK"};

    private static final int PUNCT_MASK = (1 << Pd) | (1 << Ps) | (1 << Pe) | (1 << Pc) | (1 << Po) | (1 << Pi)
            | (1 << Pf);

    static boolean test(int kind, int arg, int cp) {
        switch (kind) {
            case CATEGORY:
                return (arg & (1 << type(cp))) != 0;
            case SCRIPT:
                return CharacterData.property(cp, CharacterData.SCRIPT) == arg;
            case BLOCK:
                return CharacterData.property(cp, CharacterData.BLOCK) == arg;
            default:
                return predicate(arg, cp);
        }
    }

    private static boolean predicate(int p, int cp) {
        switch (p) {
            case P_LOWER:
                return cp >= 'a' && cp <= 'z';
            case P_UPPER:
                return cp >= 'A' && cp <= 'Z';
            case P_ASCII:
                return cp < 0x80;
            case P_ALPHA:
                return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
            case P_DIGIT:
                return cp >= '0' && cp <= '9';
            case P_ALNUM:
                return predicate(P_ALPHA, cp) || predicate(P_DIGIT, cp);
            case P_PUNCT:
                return cp < 0x80 && "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~".indexOf(cp) >= 0;
            case P_GRAPH:
                return cp > 0x20 && cp < 0x7f;
            case P_PRINT:
                return cp >= 0x20 && cp < 0x7f;
            case P_BLANK:
                return cp == ' ' || cp == '\t';
            case P_CNTRL:
                return cp < 0x20 || cp == 0x7f;
            case P_XDIGIT:
                return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'f') || (cp >= 'A' && cp <= 'F');
            case P_SPACE:
                return cp == ' ' || (cp >= '\t' && cp <= '\r');
            case J_LOWER:
            case U_LOWER:
                return Character.isLowerCase(cp);
            case J_UPPER:
            case U_UPPER:
                return Character.isUpperCase(cp);
            case J_WHITESPACE:
                return Character.isWhitespace(cp);
            case J_MIRRORED:
                return Character.isMirrored(cp);
            case J_LETTER:
            case U_LETTER:
                return isLetterType(type(cp));
            case J_DIGIT:
            case U_DIGIT:
                return type(cp) == Nd;
            case J_LETTER_OR_DIGIT:
                return isLetterType(type(cp)) || type(cp) == Nd;
            case J_ALPHABETIC:
            case U_ALPHABETIC:
                return Character.isAlphabetic(cp);
            case J_TITLE:
            case U_TITLE:
                return type(cp) == Lt;
            case J_SPACE_CHAR: {
                int t = type(cp);
                return t == Zs || t == Zl || t == Zp;
            }
            case J_ISO_CONTROL:
                return Character.isISOControl(cp);
            case U_CONTROL:
                return type(cp) == Cc;
            case J_IDENT_START:
                return Character.isJavaIdentifierStart(cp);
            case J_IDENT_PART:
                return Character.isJavaIdentifierPart(cp);
            case J_IDEOGRAPHIC:
            case U_IDEOGRAPHIC:
                return Character.isIdeographic(cp);
            case J_DEFINED:
            case U_ASSIGNED:
                return type(cp) != Cn;
            case J_IGNORABLE:
                return Character.isIdentifierIgnorable(cp);
            case U_PUNCT:
                return (PUNCT_MASK & (1 << type(cp))) != 0;
            case U_WHITE:
                return CharacterData.is(cp, CharacterData.WHITE_SPACE);
            case U_HEX:
                return type(cp) == Nd || CharacterData.is(cp, CharacterData.HEX_DIGIT);
            case U_JOIN:
                return CharacterData.is(cp, CharacterData.JOIN_CONTROL);
            case U_NONCHAR:
                return CharacterData.is(cp, CharacterData.NONCHARACTER);
            case U_WORD: {
                int t = type(cp);
                return predicate(U_ALPHABETIC, cp) || t == Mn || t == Me || t == Mc || t == Nd || t == Pc
                        || predicate(U_JOIN, cp);
            }
            case U_ALNUM:
                return predicate(U_ALPHABETIC, cp) || type(cp) == Nd;
            case U_GRAPH: {
                int t = type(cp);
                return !(predicate(U_WHITE, cp) || t == Cc || t == Cs || t == Cn);
            }
            case U_PRINT:
                return (predicate(U_GRAPH, cp) || predicate(U_BLANK, cp)) && !predicate(U_CONTROL, cp);
            case U_BLANK:
                return type(cp) == Zs || cp == '\t';
            default:
                return false;
        }
    }

    private static boolean isLetterType(int t) {
        return t >= Lu && t <= Lo;
    }

    /**
     * The class a \p{name} names, or null when the name is unknown. unicode
     * selects the Unicode meaning of the POSIX names (the
     * UNICODE_CHARACTER_CLASS flag).
     */
    static CharClass forName(String name, boolean unicode) {
        int eq = name.indexOf('=');
        if (eq >= 0) {
            String key = name.substring(0, eq);
            String value = name.substring(eq + 1);
            if (key.equals("gc") || key.equals("general_category")) {
                return category(value);
            }
            if (key.equals("sc") || key.equals("script")) {
                return script(value);
            }
            if (key.equals("blk") || key.equals("block")) {
                return block(value);
            }
            return null;
        }
        if (name.startsWith("In")) {
            return block(name.substring(2));
        }
        if (name.startsWith("Is")) {
            String rest = name.substring(2);
            CharClass c = category(rest);
            if (c == null) {
                c = binary(rest);
            }
            if (c == null) {
                c = script(rest);
            }
            return c;
        }
        if (name.startsWith("java")) {
            for (int i = 0; i < JAVA_NAMES.length; i++) {
                if (JAVA_NAMES[i].equals(name)) {
                    return new CharClass.Property(PREDICATE, J_LOWER + i);
                }
            }
            return null;
        }
        for (int i = 0; i < POSIX_NAMES.length; i++) {
            if (POSIX_NAMES[i].equals(name)) {
                if (unicode) {
                    int[] uni = {U_LOWER, U_UPPER, P_ASCII, U_ALPHABETIC, U_DIGIT, U_ALNUM, U_PUNCT, U_GRAPH,
                        U_PRINT, U_BLANK, U_CONTROL, U_HEX, U_WHITE};
                    return new CharClass.Property(PREDICATE, uni[i]);
                }
                return new CharClass.Property(PREDICATE, P_LOWER + i);
            }
        }
        return category(name);
    }

    /** Lu, L, LC, LD, L1, all, and the other general category names. */
    static CharClass category(String name) {
        if (name.equals("L1")) {
            return CharClass.range(0, 0xff);
        }
        if (name.equals("all")) {
            return CharClass.range(0, Character.MAX_CODE_POINT);
        }
        int mask = 0;
        if (name.equals("LC")) {
            mask = (1 << Lu) | (1 << Ll) | (1 << Lt);
        } else if (name.equals("LD")) {
            mask = (1 << Lu) | (1 << Ll) | (1 << Lt) | (1 << Lm) | (1 << Lo) | (1 << Nd);
        } else if (name.length() == 1) {
            for (int t = 0; t < 31; t++) {
                if (CATEGORY_NAMES.charAt(t * 3) == name.charAt(0)) {
                    mask |= 1 << t;
                }
            }
        } else if (name.length() == 2) {
            int at = CATEGORY_NAMES.indexOf(name);
            if (at >= 0 && at % 3 == 0) {
                mask = 1 << (at / 3);
            }
        }
        return mask == 0 ? null : new CharClass.Property(CATEGORY, mask);
    }

    private static CharClass binary(String name) {
        String key = name.toUpperCase().replace("_", "").replace(" ", "").replace("-", "");
        for (int i = 0; i < BINARY_NAMES.length; i++) {
            if (BINARY_NAMES[i].equals(key)) {
                return new CharClass.Property(PREDICATE, U_ALPHABETIC + i);
            }
        }
        return null;
    }

    private static CharClass script(String name) {
        int code = CharacterData.valueCode(CharacterData.SCRIPT_NAME, name);
        return code < 0 ? null : new CharClass.Property(SCRIPT, code);
    }

    private static CharClass block(String name) {
        int code = CharacterData.valueCode(CharacterData.BLOCK_NAME, name);
        return code <= 0 ? null : new CharClass.Property(BLOCK, code);
    }

    /** Whether name is a known block (for the error text of \p{In...}). */
    static boolean isBlockName(String name) {
        return name.startsWith("In") || name.startsWith("blk=") || name.startsWith("block=");
    }
}
