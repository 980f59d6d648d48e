import java.util.regex.Matcher;
import java.util.regex.Pattern;

// Character's tests and the regex property classes agree with Java for code
// points sampled across the BMP and the supplementary planes: general
// categories, scripts, blocks, binary properties and the java* classes. Each
// test prints how many sampled code points it accepts and a hash of which,
// so a disagreement anywhere shows; a few named code points are printed in
// full.
public class UnicodeClasses {
    static final String[] PROPERTIES = {
        "Lu", "Ll", "Lt", "Lm", "Lo", "L", "M", "Mn", "Mc", "N", "Nd", "Nl", "No", "P", "Pd", "Ps", "Pe", "Pi",
        "Pf", "Pc", "Po", "S", "Sm", "Sc", "Sk", "So", "Z", "Zs", "Zl", "Zp", "C", "Cc", "Cf", "Co", "Cs", "Cn",
        "LC", "IsL", "gc=Nd", "general_category=Lu",
        "IsLatin", "IsGreek", "IsCyrillic", "IsHan", "IsArabic", "IsHebrew", "IsHiragana", "IsKatakana",
        "IsHangul", "IsThai", "IsDevanagari", "IsCommon", "IsInherited", "script=Latn", "sc=Cyrillic",
        "IsEthiopic", "IsCherokee", "IsLinear_B", "IsGothic",
        "InBasicLatin", "InLatin-1 Supplement", "InGreek", "InGreekandCoptic", "InCyrillic",
        "InCJKUnifiedIdeographs", "InHangulSyllables", "InGeneralPunctuation", "InMathematicalOperators",
        "InPrivateUseArea", "InMusicalSymbols", "blk=Arrows", "block=Dingbats",
        "IsAlphabetic", "IsLetter", "IsLowercase", "IsUppercase", "IsTitlecase", "IsPunctuation", "IsControl",
        "IsWhite_Space", "IsDigit", "IsHex_Digit", "IsJoin_Control", "IsAssigned", "IsIdeographic",
        "IsNoncharacter_Code_Point",
        "javaLowerCase", "javaUpperCase", "javaWhitespace", "javaMirrored", "javaLetter", "javaDigit",
        "javaLetterOrDigit", "javaAlphabetic", "javaTitleCase", "javaSpaceChar", "javaISOControl",
        "javaJavaIdentifierStart", "javaJavaIdentifierPart", "javaIdeographic", "javaDefined",
        "javaIdentifierIgnorable",
    };

    // Code points whose properties later Unicode versions changed (the
    // Alphabetic property of U+0F83, U+1734 turned from Mn into Mc): the VM
    // follows the newer data the system has, Java 17 the older.
    static boolean changedSince13(int cp) {
        return cp == 0x0f83 || cp == 0x1734;
    }

    static int[] samples() {
        int[] out = new int[4000];
        int n = 0;
        for (int cp = 0; cp < 0x3400; cp += 11) if (!changedSince13(cp)) out[n++] = cp;  // scripts' blocks, densely
        for (int cp = 0x3400; cp < 0x10000; cp += 53) out[n++] = cp;
        for (int cp = 0x10000; cp < 0x20000; cp += 97) out[n++] = cp;  // historic scripts, symbols
        for (int cp = 0x20000; cp <= 0x10ffff; cp += 8191) out[n++] = cp;
        int[] result = new int[n];
        System.arraycopy(out, 0, result, 0, n);
        return result;
    }

    interface Test {
        boolean accepts(int cp);
    }

    static void report(String name, int[] cps, Test t) {
        int count = 0;
        long hash = 17;
        for (int cp : cps) {
            if (t.accepts(cp)) {
                count++;
                hash = hash * 31 + cp;
            }
        }
        System.out.println(name + ": " + count + " " + Long.toHexString(hash));
    }

    public static void main(String[] args) {
        int[] cps = samples();
        System.out.println(cps.length + " code points sampled");

        final int[] typeCounts = new int[31];
        for (int cp : cps) typeCounts[Character.getType(cp)]++;
        StringBuilder sb = new StringBuilder("getType");
        for (int t = 0; t < typeCounts.length; t++) sb.append(' ').append(typeCounts[t]);
        System.out.println(sb);
        long typeHash = 0;
        for (int cp : cps) typeHash = typeHash * 31 + Character.getType(cp);
        System.out.println("getType hash " + Long.toHexString(typeHash));

        report("isLetter", cps, cp -> Character.isLetter(cp));
        report("isDigit", cps, cp -> Character.isDigit(cp));
        report("isLetterOrDigit", cps, cp -> Character.isLetterOrDigit(cp));
        report("isAlphabetic", cps, cp -> Character.isAlphabetic(cp));
        report("isUpperCase", cps, cp -> Character.isUpperCase(cp));
        report("isLowerCase", cps, cp -> Character.isLowerCase(cp));
        report("isTitleCase", cps, cp -> Character.isTitleCase(cp));
        report("isSpaceChar", cps, cp -> Character.isSpaceChar(cp));
        report("isWhitespace", cps, cp -> Character.isWhitespace(cp));
        report("isDefined", cps, cp -> Character.isDefined(cp));
        report("isIdeographic", cps, cp -> Character.isIdeographic(cp));
        report("isMirrored", cps, cp -> Character.isMirrored(cp));
        report("isJavaIdentifierStart", cps, cp -> Character.isJavaIdentifierStart(cp));
        report("isJavaIdentifierPart", cps, cp -> Character.isJavaIdentifierPart(cp));
        report("isIdentifierIgnorable", cps, cp -> Character.isIdentifierIgnorable(cp));
        report("toUpperCase changes", cps, cp -> Character.toUpperCase(cp) != cp);
        report("toLowerCase changes", cps, cp -> Character.toLowerCase(cp) != cp);
        long mapHash = 0;
        for (int cp : cps) {
            mapHash = mapHash * 31 + Character.toUpperCase(cp);
            mapHash = mapHash * 31 + Character.toLowerCase(cp);
            mapHash = mapHash * 31 + Character.toTitleCase(cp);
            mapHash = mapHash * 31 + Character.digit(cp, 36);
            mapHash = mapHash * 31 + Character.getNumericValue(cp);
        }
        System.out.println("mappings and values hash " + Long.toHexString(mapHash));

        // Each class runs over one text of all the sampled code points.
        StringBuilder text = new StringBuilder();
        for (int cp : cps) text.appendCodePoint(cp);
        for (String p : PROPERTIES) {
            Matcher m = Pattern.compile("\\p{" + p + "}").matcher(text);
            int count = 0;
            long hash = 17;
            while (m.find()) {
                count++;
                hash = hash * 31 + text.codePointAt(m.start());
            }
            System.out.println("\\p{" + p + "}: " + count + " " + Long.toHexString(hash));
        }
        final Pattern negated = Pattern.compile("[\\P{L}&&[^\\p{N}]]+");
        System.out.println("negated run: " + negated.matcher("αβγ!?").replaceAll("_") + " "
                + negated.matcher("Ω9 \u4e2d-x").replaceAll("_"));

        int[] named = {'A', 'z', '5', 0xe9, 0x1c5, 0x2160, 0x0663, 0x00bd, 0x0391, 0x03c9, 0x0416, 0x05d0,
            0x0e01, 0x3042, 0x4e2d, 0xac00, 0x20ac, 0x2028, 0xfeff, 0xff21, 0x1d400, 0x1f600, 0x10400, 0x20000,
            0xe000, 0xd800, 0x378};
        for (int cp : named) {
            System.out.println(Integer.toHexString(cp) + " type " + Character.getType(cp) + " letter "
                    + Character.isLetter(cp) + " digit " + Character.isDigit(cp) + " upper " + Character.toUpperCase(cp)
                    + " lower " + Character.toLowerCase(cp) + " numeric " + Character.getNumericValue(cp)
                    + " ident " + Character.isJavaIdentifierPart(cp));
        }
    }
}
