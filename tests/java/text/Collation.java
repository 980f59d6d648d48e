import java.text.CollationKey;
import java.text.Collator;
import java.util.Arrays;
import java.util.Locale;

// Locale-sensitive ordering compared with the JDK: a table of words (accents,
// case, ß, ligatures, spaces, hyphens and punctuation) sorted by the collator
// of each locale at each strength, collation keys agreeing with compare, and
// String's own compareTo/compareToIgnoreCase, which compare chars (upper case,
// then lower case) and know nothing of locales.
// Letters the JDK's collation table leaves out (ø, ı, ŋ, ﬁ, Cyrillic) are not
// listed: the JDK sorts them after every letter it knows, kiv by the Unicode
// collation order.
public class Collation {
    static final String[] WORDS = {"cote", "côte", "coté", "côté", "Cote", "COTE", "apple", "Apple", "Äpfel", "äpfel",
        "Apfel", "Zebra", "zebra", "Straße", "Strasse", "strasse", "Straße2", "Œuvre", "oeuvre", "Oeuvre", "œuf",
        "file", "co-op", "coop", "co op", "co_op", "co.op", "co,op", "co/op", "co'op", "résumé", "resume", "Résumé",
        "naïve", "naive", "Ångström", "angstrom", "Éclair", "eclair", "ecl", "a", "A", "b", "B", "", " ", "-", "1",
        "10", "2", "é", "e", "E", "ä", "ae", "az", "æ", "Æ", "o", "oz", "ss", "ß", "st", "Müller", "Mueller", "Muller",
        "Mull", "x!", "x?", "x#", "x$", "x%", "x&", "x*", "x+", "x@", "x~", "x|", "x<", "x=", "x>", "x(", "x)",
        "x[", "x]", "x{", "x}", "x\\", "x^", "x`", "x\"", "x:", "x;", "x1", "xa", "I", "i", "İ", "a b", "a-b", "ab",
        "a  b", "a--b", "-ab", "ab-", "niño", "nino", "ñ", "n", "o", "ç", "c", "Ça", "ca"};

    public static void main(String[] args) {
        for (Locale l : new Locale[] {Locale.US, Locale.GERMANY, Locale.FRANCE}) {
            for (int strength : new int[] {Collator.PRIMARY, Collator.SECONDARY, Collator.TERTIARY, Collator.IDENTICAL}) {
                Collator c = Collator.getInstance(l);
                c.setStrength(strength);
                String[] sorted = WORDS.clone();
                Arrays.sort(sorted, c);
                StringBuilder sb = new StringBuilder(l + " " + strength + ":");
                int keyDisagreements = 0;
                for (int i = 0; i < sorted.length; i++) {
                    sb.append(i == 0 ? " " : (c.compare(sorted[i - 1], sorted[i]) == 0 ? " = " : " < "));
                    sb.append('[').append(sorted[i]).append(']');
                    if (i > 0) {
                        CollationKey k1 = c.getCollationKey(sorted[i - 1]);
                        CollationKey k2 = c.getCollationKey(sorted[i]);
                        if (Integer.signum(k1.compareTo(k2)) != c.compare(sorted[i - 1], sorted[i])) {
                            keyDisagreements++;
                        }
                    }
                }
                System.out.println(sb);
                System.out.println("  keys disagreeing with compare: " + keyDisagreements);
            }
        }
        Collator c = Collator.getInstance(Locale.US);
        System.out.println("default strength " + c.getStrength() + " decomposition " + c.getDecomposition());
        c.setDecomposition(Collator.CANONICAL_DECOMPOSITION);
        System.out.println("composed vs decomposed: " + c.compare("\u00e9", "e\u0301") + " "
            + c.equals("r\u00e9sum\u00e9", "re\u0301sume\u0301"));

        // String's definitions: char by char, no locale.
        String[][] pairs = {{"a", "B"}, {"A", "b"}, {"abc", "ABC"}, {"abc", "abcd"}, {"ß", "SS"}, {"ß", "ss"},
            {"ı", "I"}, {"ı", "i"}, {"İ", "i"}, {"İ", "I"}, {"ſ", "s"}, {"ſ", "S"}, {"ς", "σ"}, {"ς", "Σ"},
            {"Ǆ", "ǅ"}, {"ǆ", "Ǆ"}, {"\u212a", "k"}, {"\u212b", "å"}, {"é", "É"}, {"ÿ", "Ÿ"}, {"µ", "Μ"},
            {"\ud801\udc00", "\ud801\udc28"}, {"\ud801\udc00x", "\ud801\udc28y"}, {"\ud801", "\udc00"},
            {"x\ud801\udc00", "X\ud801\udc01"}, {"", "a"}, {"Apple", "apple"}, {"côte", "coté"}};
        StringBuilder sb = new StringBuilder("String:");
        for (String[] p : pairs) {
            sb.append(" [").append(p[0].compareTo(p[1])).append(' ').append(p[0].compareToIgnoreCase(p[1]))
                .append(' ').append(p[0].equalsIgnoreCase(p[1])).append(' ')
                .append(String.CASE_INSENSITIVE_ORDER.compare(p[0], p[1])).append(' ')
                .append(p[0].regionMatches(true, 0, p[1], 0, p[1].length())).append(']');
        }
        System.out.println(sb);
        String[] sorted = WORDS.clone();
        Arrays.sort(sorted);
        System.out.println(String.join("|", sorted));
        Arrays.sort(sorted, String.CASE_INSENSITIVE_ORDER);
        System.out.println(String.join("|", sorted));
    }
}
