import java.util.regex.Pattern;

/**
 * Which chars each \p{...} class accepts: every Latin-1 char plus a sample
 * of Greek, Cyrillic, CJK, punctuation and symbols, printed as ranges.
 */
public class Properties {
    static final String[] NAMES = {
        "Lu", "Ll", "L", "Lo", "M", "Mn", "N", "Nd", "No", "P", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Pc", "S", "Sm",
        "Sc", "Sk", "So", "Z", "Zs", "C", "Cc", "Cf", "LC", "IsL", "gc=Nd", "general_category=Po", "L1",
        "Lower", "Upper", "ASCII", "Alpha", "Digit", "Alnum", "Punct", "Graph", "Print", "Blank", "Cntrl", "XDigit",
        "Space", "javaLowerCase", "javaUpperCase", "javaWhitespace", "javaLetter", "javaDigit",
        "javaLetterOrDigit", "javaSpaceChar", "javaISOControl", "javaAlphabetic", "javaIdentifierIgnorable",
        "IsAlphabetic", "IsLetter", "IsLowercase", "IsUppercase", "IsWhite_Space", "IsWhiteSpace", "IsDigit",
        "IsPunctuation", "IsControl", "IsHex_Digit", "IsLatin", "IsGreek", "IsCyrillic", "IsHan", "script=Latin",
        "sc=Greek", "InBasicLatin", "InLatin-1 Supplement", "InLatin_1_Supplement", "InGreek", "InCyrillic",
        "blk=GeneralPunctuation", "InCJKUnifiedIdeographs",
    };
    static final int[] EXTRA = {0x100, 0x101, 0x17f, 0x391, 0x3b1, 0x3a9, 0x3c9, 0x401, 0x430, 0x44f, 0x2013,
        0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x2020, 0x2026, 0x20ac, 0x2200, 0x2264, 0x3000, 0x3001, 0x4e00,
        0x4e2d, 0x2028, 0x2029, 0x200b, 0xfeff, 0x301, 0xe000, 0x2002};

    static void show(String flagsNote, Pattern p) {
        StringBuilder sb = new StringBuilder();
        int runStart = -1;
        for (int c = 0; c <= 256; c++) {
            boolean in = c < 256 && p.matcher(String.valueOf((char) c)).matches();
            if (in && runStart < 0) {
                runStart = c;
            } else if (!in && runStart >= 0) {
                sb.append(' ').append(Integer.toHexString(runStart));
                if (c - 1 > runStart) {
                    sb.append('-').append(Integer.toHexString(c - 1));
                }
                runStart = -1;
            }
        }
        sb.append(" |");
        for (int c : EXTRA) {
            if (p.matcher(String.valueOf((char) c)).matches()) {
                sb.append(' ').append(Integer.toHexString(c));
            }
        }
        System.out.println(p.pattern() + flagsNote + ":" + sb);
    }

    public static void main(String[] args) {
        for (String name : NAMES) {
            show("", Pattern.compile("\\p{" + name + "}"));
        }
        show("", Pattern.compile("\\P{L}"));
        show("", Pattern.compile("[\\p{L}&&[^\\p{IsLatin}]]"));
        show(" (i)", Pattern.compile("\\p{Lu}", Pattern.CASE_INSENSITIVE));
        show(" (i)", Pattern.compile("\\p{Lower}", Pattern.CASE_INSENSITIVE));
        show(" (U)", Pattern.compile("\\p{Alpha}", Pattern.UNICODE_CHARACTER_CLASS));
        show(" (U)", Pattern.compile("\\w", Pattern.UNICODE_CHARACTER_CLASS));
        show(" (U)", Pattern.compile("\\s", Pattern.UNICODE_CHARACTER_CLASS));
        show(" (U)", Pattern.compile("\\d", Pattern.UNICODE_CHARACTER_CLASS));
        show("", Pattern.compile("\\w"));
        show("", Pattern.compile("\\s"));
        show("", Pattern.compile("\\h"));
        show("", Pattern.compile("\\v"));
        show("", Pattern.compile("."));
        show(" (i)", Pattern.compile("[a-e]", Pattern.CASE_INSENSITIVE));
        show(" (iu)", Pattern.compile("[\u00e0-\u00e5]", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE));
        show(" (i)", Pattern.compile("[\u00e0-\u00e5]", Pattern.CASE_INSENSITIVE));
    }
}
