import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Long inputs: repetitions of groups over thousands of chars must not
 * exhaust the stack, and possessive or atomic forms must answer without
 * trying every split.
 */
public class LongInputs {
    static String repeat(String s, int n) {
        StringBuilder sb = new StringBuilder(s.length() * n);
        for (int i = 0; i < n; i++) {
            sb.append(s);
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        String ab = repeat("ab", 400);
        System.out.println("(a|b)*c on 800 " + Pattern.compile("(a|b)*c").matcher(ab + "c").matches());
        System.out.println("(?:ab)+ on 800 " + Pattern.matches("(?:ab)+", ab));
        Matcher g = Pattern.compile("((?:ab)+?)(ab)*$").matcher(ab);
        System.out.println("lazy group " + g.matches() + " " + g.group(1).length() + " " + g.end(2));
        System.out.println("(\\w+\\s?)* on words " + Pattern.matches("(\\w+\\s?)*", repeat("word ", 300)));
        System.out.println(".* on 20000 " + Pattern.matches(".*z", repeat("y", 20000) + "z"));
        System.out.println("possessive fails fast " + Pattern.matches("(?:a|b)*+b", ab));
        System.out.println("atomic fails fast " + Pattern.compile("(?>[ab]*)b").matcher(ab).lookingAt());
        String as = repeat("a", 30);
        System.out.println("nested possessive " + Pattern.matches("(?:a++)++b", as));
        System.out.println("back reference on 10000 " + Pattern.matches("(\\w+)-\\1", repeat("x", 5000) + "-"
                + repeat("x", 5000)));
        System.out.println("split " + repeat("a,", 5000).split(",").length + " "
                + repeat("a, ", 2000).split("\\s*,\\s*").length);
        System.out.println("replaceAll " + repeat("ab", 3000).replaceAll("(a)(b)", "$2$1").substring(0, 6));
        System.out.println("lookbehind " + count(Pattern.compile("(?<=a)b").matcher(ab)));
        System.out.println("find words " + count(Pattern.compile("\\b\\w+\\b").matcher(repeat("one two ", 1000))));
    }

    static int count(Matcher m) {
        int n = 0;
        while (m.find()) {
            n++;
        }
        return n;
    }
}
