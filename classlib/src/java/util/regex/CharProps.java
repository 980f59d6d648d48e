package java.util.regex;

/**
 * The named character properties of \p{...}: general categories (Lu, L,
 * gc=Nd), POSIX classes (Alpha, Punct), java.lang.Character predicates
 * (javaLowerCase), Unicode binary properties (IsAlphabetic), scripts
 * (IsLatin, script=Greek) and blocks (InGreek, blk=Cyrillic).
 *
 * General categories are exact for Latin-1, where a table gives them, and
 * come from Character's predicates and known ranges above it. Scripts and
 * blocks cover the commonly used ones by range.
 */
final class CharProps {

    private CharProps() {
    }

    // Property kinds.
    static final int CATEGORY = 1; // arg: mask of general categories (1 << type)
    static final int PREDICATE = 2; // arg: one of the P_* predicates
    static final int SCRIPT = 3; // arg: index into SCRIPTS
    static final int BLOCK = 4; // arg: index into BLOCKS

    // General categories, numbered as java.lang.Character's type constants.
    static final int Cn = 0, Lu = 1, Ll = 2, Lt = 3, Lm = 4, Lo = 5, Mn = 6, Me = 7, Mc = 8, Nd = 9, Nl = 10,
            No = 11, Zs = 12, Zl = 13, Zp = 14, Cc = 15, Cf = 16, Co = 18, Cs = 19, Pd = 20, Ps = 21, Pe = 22,
            Pc = 23, Po = 24, Sm = 25, Sc = 26, Sk = 27, So = 28, Pi = 29, Pf = 30;

    private static final String CATEGORY_NAMES =
            "Cn Lu Ll Lt Lm Lo Mn Me Mc Nd Nl No Zs Zl Zp Cc Cf -- Co Cs Pd Ps Pe Pc Po Sm Sc Sk So Pi Pf";

    /** Latin-1 categories, one letter per char: a code into LATIN1_CODES. */
    private static final String LATIN1;
    private static final String LATIN1_CODES = "CZPSMUDKLOYNF()-_[]";
    private static final int[] LATIN1_TYPES = {Cc, Zs, Po, Sc, Sm, Lu, Nd, Sk, Ll, Lo, So, No, Cf, Ps, Pe, Pd, Pc,
        Pi, Pf};

    static {
        StringBuilder sb = new StringBuilder(256);
        // 0x00-0x3f
        sb.append("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
        sb.append("ZPPPSPPP()PMP-PPDDDDDDDDDDPPMMMP");
        // 0x40-0x7f
        sb.append("PUUUUUUUUUUUUUUUUUUUUUUUUUU(P)K_");
        sb.append("KLLLLLLLLLLLLLLLLLLLLLLLLLL(M)MC");
        // 0x80-0xbf
        sb.append("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");
        sb.append("ZPSSSSYPKYO[MFYKYMNNKLPPKNO]NNNP");
        // 0xc0-0xff
        sb.append("UUUUUUUUUUUUUUUUUUUUUUUMUUUUUUUL");
        sb.append("LLLLLLLLLLLLLLLLLLLLLLLMLLLLLLLL");
        LATIN1 = sb.toString();
    }

    /** The general category of a code point, as Character.getType numbers it. */
    static int type(int cp) {
        if (cp < 256) {
            return LATIN1_TYPES[LATIN1_CODES.indexOf(LATIN1.charAt(cp))];
        }
        if (cp >= 0xd800 && cp <= 0xdfff) {
            return Cs;
        }
        if ((cp >= 0xe000 && cp <= 0xf8ff) || cp >= 0xf0000) {
            return Co;
        }
        if (cp >= 0x300 && cp <= 0x36f) {
            return Mn;
        }
        if (cp >= 0x2000 && cp <= 0x206f) {
            return generalPunctuation(cp);
        }
        if (cp == 0x1680 || cp == 0x202f || cp == 0x3000) {
            return Zs;
        }
        if (cp >= 0x20a0 && cp <= 0x20c0) {
            return Sc;
        }
        if ((cp >= 0x2190 && cp <= 0x2194) || (cp >= 0x2200 && cp <= 0x22ff)) {
            return Sm;
        }
        if ((cp >= 0x2195 && cp <= 0x21ff) || (cp >= 0x2500 && cp <= 0x27bf)) {
            return So;
        }
        if (cp >= 0x3001 && cp <= 0x3003) {
            return Po;
        }
        if (cp == 0xfeff || (cp >= 0xfff9 && cp <= 0xfffb)) {
            return Cf;
        }
        if (cp >= 0x2160 && cp <= 0x2188) {
            return Nl;
        }
        if (cp == 0x1c5 || cp == 0x1c8 || cp == 0x1cb || cp == 0x1f2) {
            return Lt;
        }
        if (cp >= 0x2b0 && cp <= 0x2ff) {
            return cp <= 0x2c1 || (cp >= 0x2c6 && cp <= 0x2d1) || (cp >= 0x2e0 && cp <= 0x2e4) || cp == 0x2ec
                    || cp == 0x2ee ? Lm : Sk;
        }
        if (cp < 0x10000) {
            char c = (char) cp;
            if (Character.isUpperCase(c)) {
                return Lu;
            }
            if (Character.isLowerCase(c)) {
                return Ll;
            }
            if (Character.isDigit(c)) {
                return Nd;
            }
            if (Character.isLetter(c)) {
                return Lo;
            }
            return Cn;
        }
        return Character.isLetter(cp) ? Lo : Cn;
    }

    private static int generalPunctuation(int cp) {
        if (cp <= 0x200a) {
            return Zs;
        }
        if (cp <= 0x200f || (cp >= 0x202a && cp <= 0x202e) || cp >= 0x2060) {
            return Cf;
        }
        if (cp <= 0x2015) {
            return Pd;
        }
        if (cp == 0x2018 || cp == 0x201b || cp == 0x201c || cp == 0x201f || cp == 0x2039) {
            return Pi;
        }
        if (cp == 0x2019 || cp == 0x201d || cp == 0x203a) {
            return Pf;
        }
        if (cp == 0x201a || cp == 0x201e || cp == 0x2045 || cp == 0x207d) {
            return Ps;
        }
        if (cp == 0x2046) {
            return Pe;
        }
        if (cp == 0x2028) {
            return Zl;
        }
        if (cp == 0x2029) {
            return Zp;
        }
        if (cp == 0x202f || cp == 0x205f) {
            return Zs;
        }
        if (cp == 0x203f || cp == 0x2040 || cp == 0x2054) {
            return Pc;
        }
        if (cp == 0x2044 || cp == 0x2052) {
            return Sm;
        }
        return Po;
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
                return inScript(arg, cp);
            case BLOCK:
                return cp >= BLOCKS[arg * 2] && cp <= BLOCKS[arg * 2 + 1];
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
                return cp < 0x10000 && Character.isLowerCase((char) cp);
            case J_UPPER:
            case U_UPPER:
                return cp < 0x10000 && Character.isUpperCase((char) cp);
            case J_WHITESPACE:
                return Character.isWhitespace(cp);
            case J_MIRRORED:
                return "()<>[]{}\u00ab\u00bb\u2039\u203a\u2045\u2046\u207d\u207e\u2264\u2265\u3008\u3009\u300a\u300b"
                        .indexOf(cp) >= 0;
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
                return isLetterType(type(cp)) || type(cp) == Nl;
            case J_TITLE:
            case U_TITLE:
                return type(cp) == Lt;
            case J_SPACE_CHAR: {
                int t = type(cp);
                return t == Zs || t == Zl || t == Zp;
            }
            case J_ISO_CONTROL:
            case U_CONTROL:
                return cp <= 0x1f || (cp >= 0x7f && cp <= 0x9f);
            case J_IDENT_START:
                return isLetterType(type(cp)) || type(cp) == Nl || type(cp) == Sc || type(cp) == Pc;
            case J_IDENT_PART: {
                int t = type(cp);
                return isLetterType(t) || t == Nl || t == Sc || t == Pc || t == Nd || t == Mn || t == Mc
                        || predicate(J_IGNORABLE, cp);
            }
            case J_IDEOGRAPHIC:
            case U_IDEOGRAPHIC:
                return (cp >= 0x3400 && cp <= 0x4dbf) || (cp >= 0x4e00 && cp <= 0x9fff)
                        || (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0x20000 && cp <= 0x3134f)
                        || cp == 0x3006 || cp == 0x3007 || (cp >= 0x3021 && cp <= 0x3029);
            case J_DEFINED:
            case U_ASSIGNED:
                return type(cp) != Cn;
            case J_IGNORABLE:
                return (cp <= 8) || (cp >= 0xe && cp <= 0x1b) || (cp >= 0x7f && cp <= 0x9f) || type(cp) == Cf;
            case U_PUNCT:
                return (PUNCT_MASK & (1 << type(cp))) != 0;
            case U_WHITE:
                return (cp >= '\t' && cp <= '\r') || cp == ' ' || cp == 0x85 || cp == 0xa0 || cp == 0x1680
                        || (cp >= 0x2000 && cp <= 0x200a) || cp == 0x2028 || cp == 0x2029 || cp == 0x202f
                        || cp == 0x205f || cp == 0x3000;
            case U_HEX:
                return predicate(P_XDIGIT, cp) || (cp >= 0xff10 && cp <= 0xff19) || (cp >= 0xff21 && cp <= 0xff26)
                        || (cp >= 0xff41 && cp <= 0xff46);
            case U_JOIN:
                return cp == 0x200c || cp == 0x200d;
            case U_NONCHAR:
                return (cp >= 0xfdd0 && cp <= 0xfdef) || (cp & 0xfffe) == 0xfffe;
            case U_WORD: {
                int t = type(cp);
                return predicate(U_ALPHABETIC, cp) || t == Mn || t == Me || t == Mc || t == Nd || t == Pc
                        || cp == 0x200c || cp == 0x200d;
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

    // Scripts: name, then the ranges of the script's letters and marks.
    private static final String[] SCRIPT_NAMES = {"LATIN", "GREEK", "CYRILLIC", "ARMENIAN", "HEBREW", "ARABIC",
        "DEVANAGARI", "THAI", "GEORGIAN", "HANGUL", "HIRAGANA", "KATAKANA", "HAN", "COMMON", "INHERITED"};
    private static final int[][] SCRIPTS = {
        {'A', 'Z', 'a', 'z', 0xaa, 0xaa, 0xba, 0xba, 0xc0, 0xd6, 0xd8, 0xf6, 0xf8, 0x2b8, 0x2e0, 0x2e4,
            0x1d00, 0x1d25, 0x1d2c, 0x1d5c, 0x1d62, 0x1d65, 0x1d6b, 0x1d77, 0x1d79, 0x1dbe, 0x1e00, 0x1eff,
            0x2071, 0x2071, 0x207f, 0x207f, 0x2090, 0x209c, 0x212a, 0x212b, 0x2132, 0x2132, 0x214e, 0x214e,
            0x2160, 0x2188, 0x2c60, 0x2c7f, 0xa722, 0xa787, 0xa78b, 0xa7ff, 0xab30, 0xab5a, 0xab5c, 0xab64,
            0xfb00, 0xfb06, 0xff21, 0xff3a, 0xff41, 0xff5a},
        {0x370, 0x373, 0x375, 0x377, 0x37a, 0x37d, 0x37f, 0x37f, 0x384, 0x384, 0x386, 0x386, 0x388, 0x3e1,
            0x3f0, 0x3ff, 0x1d26, 0x1d2a, 0x1d5d, 0x1d61, 0x1d66, 0x1d6a, 0x1dbf, 0x1dbf, 0x1f00, 0x1ffe,
            0x2126, 0x2126, 0xab65, 0xab65},
        {0x400, 0x484, 0x487, 0x52f, 0x1c80, 0x1c88, 0x1d2b, 0x1d2b, 0x1d78, 0x1d78, 0x2de0, 0x2dff, 0xa640,
            0xa69f, 0xfe2e, 0xfe2f},
        {0x531, 0x556, 0x559, 0x58a, 0x58d, 0x58f, 0xfb13, 0xfb17},
        {0x591, 0x5c7, 0x5d0, 0x5ea, 0x5ef, 0x5f4, 0xfb1d, 0xfb4f},
        {0x600, 0x604, 0x606, 0x60b, 0x60d, 0x61a, 0x61c, 0x61e, 0x620, 0x63f, 0x641, 0x64a, 0x656, 0x66f,
            0x671, 0x6dc, 0x6de, 0x6ff, 0x750, 0x77f, 0x8a0, 0x8ff, 0xfb50, 0xfdff, 0xfe70, 0xfefc},
        {0x900, 0x950, 0x955, 0x963, 0x966, 0x97f, 0xa8e0, 0xa8ff},
        {0xe01, 0xe3a, 0xe40, 0xe5b},
        {0x10a0, 0x10c5, 0x10c7, 0x10c7, 0x10cd, 0x10cd, 0x10d0, 0x10fa, 0x10fc, 0x10ff, 0x1c90, 0x1cbf,
            0x2d00, 0x2d2d},
        {0x1100, 0x11ff, 0x302e, 0x302f, 0x3131, 0x318e, 0x3200, 0x321e, 0x3260, 0x327e, 0xa960, 0xa97c,
            0xac00, 0xd7a3, 0xd7b0, 0xd7fb, 0xffa0, 0xffdc},
        {0x3041, 0x3096, 0x309d, 0x309f},
        {0x30a1, 0x30fa, 0x30fd, 0x30ff, 0x31f0, 0x31ff, 0x32d0, 0x32fe, 0x3300, 0x3357, 0xff66, 0xff6f,
            0xff71, 0xff9d},
        {0x2e80, 0x2e99, 0x2e9b, 0x2ef3, 0x2f00, 0x2fd5, 0x3005, 0x3005, 0x3007, 0x3007, 0x3021, 0x3029,
            0x3038, 0x303b, 0x3400, 0x4dbf, 0x4e00, 0x9fff, 0xf900, 0xfa6d, 0xfa70, 0xfad9, 0x20000, 0x2a6df,
            0x2a700, 0x2ebe0, 0x2f800, 0x2fa1d, 0x30000, 0x3134a},
        {},
        {0x300, 0x36f, 0x485, 0x486, 0x64b, 0x655, 0x670, 0x670, 0x1ab0, 0x1aff, 0x1dc0, 0x1dff, 0x200c,
            0x200d, 0x20d0, 0x20f0, 0xfe00, 0xfe0f, 0xfe20, 0xfe2d}
    };

    private static CharClass script(String name) {
        String key = name.toUpperCase().replace(" ", "_");
        for (int i = 0; i < SCRIPT_NAMES.length; i++) {
            if (SCRIPT_NAMES[i].equals(key)) {
                return new CharClass.Property(SCRIPT, i);
            }
        }
        return null;
    }

    private static boolean inScript(int s, int cp) {
        if (s == 13) {
            // Common: whatever no listed script claims and is assigned.
            for (int i = 0; i < SCRIPTS.length; i++) {
                if (i != 13 && inScript(i, cp)) {
                    return false;
                }
            }
            return type(cp) != Cn && !isLetterType(type(cp)) || cp == 0xd7 || cp == 0xf7;
        }
        int[] r = SCRIPTS[s];
        for (int i = 0; i < r.length; i += 2) {
            if (cp >= r[i] && cp <= r[i + 1]) {
                return true;
            }
        }
        return false;
    }

    // Blocks: normalised name (upper case, no spaces, underscores or hyphens), then the range.
    private static final String[] BLOCK_NAMES = {"BASICLATIN", "LATIN1SUPPLEMENT", "LATINEXTENDEDA",
        "LATINEXTENDEDB", "IPAEXTENSIONS", "SPACINGMODIFIERLETTERS", "COMBININGDIACRITICALMARKS", "GREEK",
        "GREEKANDCOPTIC", "CYRILLIC", "CYRILLICSUPPLEMENTARY", "CYRILLICSUPPLEMENT", "ARMENIAN", "HEBREW",
        "ARABIC", "DEVANAGARI", "THAI", "GEORGIAN", "HANGULJAMO", "LATINEXTENDEDADDITIONAL", "GREEKEXTENDED",
        "GENERALPUNCTUATION", "SUPERSCRIPTSANDSUBSCRIPTS", "CURRENCYSYMBOLS", "LETTERLIKESYMBOLS",
        "NUMBERFORMS", "ARROWS", "MATHEMATICALOPERATORS", "BOXDRAWING", "GEOMETRICSHAPES",
        "MISCELLANEOUSSYMBOLS", "DINGBATS", "CJKSYMBOLSANDPUNCTUATION", "HIRAGANA", "KATAKANA",
        "CJKUNIFIEDIDEOGRAPHS", "HANGULSYLLABLES", "HIGHSURROGATES", "LOWSURROGATES", "PRIVATEUSEAREA",
        "ALPHABETICPRESENTATIONFORMS", "HALFWIDTHANDFULLWIDTHFORMS", "SPECIALS"};
    private static final int[] BLOCKS = {0, 0x7f, 0x80, 0xff, 0x100, 0x17f, 0x180, 0x24f, 0x250, 0x2af, 0x2b0,
        0x2ff, 0x300, 0x36f, 0x370, 0x3ff, 0x370, 0x3ff, 0x400, 0x4ff, 0x500, 0x52f, 0x500, 0x52f, 0x530, 0x58f,
        0x590, 0x5ff, 0x600, 0x6ff, 0x900, 0x97f, 0xe00, 0xe7f, 0x10a0, 0x10ff, 0x1100, 0x11ff, 0x1e00, 0x1eff,
        0x1f00, 0x1fff, 0x2000, 0x206f, 0x2070, 0x209f, 0x20a0, 0x20cf, 0x2100, 0x214f, 0x2150, 0x218f, 0x2190,
        0x21ff, 0x2200, 0x22ff, 0x2500, 0x257f, 0x25a0, 0x25ff, 0x2600, 0x26ff, 0x2700, 0x27bf, 0x3000, 0x303f,
        0x3040, 0x309f, 0x30a0, 0x30ff, 0x4e00, 0x9fff, 0xac00, 0xd7af, 0xd800, 0xdb7f, 0xdc00, 0xdfff, 0xe000,
        0xf8ff, 0xfb00, 0xfb4f, 0xff00, 0xffef, 0xfff0, 0xffff};

    private static CharClass block(String name) {
        String key = name.toUpperCase().replace(" ", "").replace("_", "").replace("-", "");
        for (int i = 0; i < BLOCK_NAMES.length; i++) {
            if (BLOCK_NAMES[i].equals(key)) {
                return new CharClass.Property(BLOCK, i);
            }
        }
        return null;
    }

    /** Whether name is a known block (for the error text of \p{In...}). */
    static boolean isBlockName(String name) {
        return name.startsWith("In") || name.startsWith("blk=") || name.startsWith("block=");
    }
}
