import java.util.Arrays;
import java.util.regex.Pattern;

/** String.split / Pattern.split with limits, String.replaceAll / matches, Pattern.quote and LITERAL. */
public class SplitReplace {
    public static void main(String[] args) {
        String[][] splits = {
            {"a,b,,c,,", ","}, {",a,b", ","}, {"", ","}, {",", ","}, {",,", ","}, {"abc", ""}, {"a1b22c", "\\d"},
            {"a1b22c", "\\d+"}, {"  a  b ", "\\s+"}, {"a.b.c", "."}, {"a.b.c", "\\."}, {"a|b", "|"}, {"a|b", "\\|"},
            {"boo:and:foo", "o"}, {"boo:and:foo", ":"}, {"aXbxc", "(?i)x"}, {"abc", "(?=b)"}, {"abc", "(?<=a)|(?=c)"},
            {"a\u00e9b", "\u00e9"}, {"x", "x"}, {"xax", "x"}, {"a$b", "$"}, {"a$b", "\\$"},
        };
        int[] limits = {0, -1, 1, 2, 3};
        for (String[] s : splits) {
            StringBuilder sb = new StringBuilder();
            for (int limit : limits) {
                sb.append(" ").append(limit).append(":").append(Arrays.toString(s[0].split(s[1], limit)));
            }
            System.out.println("split \"" + s[0] + "\" by " + s[1] + sb);
        }
        System.out.println("Pattern.split " + Arrays.toString(Pattern.compile("\\s*,\\s*").split("a , b,c ,")) + " "
                + Arrays.toString(Pattern.compile(",").split("a,b,c", 2)));

        String[][] replace = {
            {"Hello World", "o", "0"}, {"Hello World", "(\\w+) (\\w+)", "$2 $1"}, {"aaa", "a*", "X"},
            {"abc", "", "-"}, {"a.b", ".", "x"}, {"tab\there", "\\s", "_"}, {"CamelCaseText", "(?<=[a-z])(?=[A-Z])", " "},
            {"x1y22", "\\d", "<$0>"}, {"aaa", "a{2}", "b"},
        };
        for (String[] r : replace) {
            System.out.println("replaceAll " + r[0] + " / " + r[1] + " / " + r[2] + " -> " + r[0].replaceAll(r[1], r[2])
                    + " first " + r[0].replaceFirst(r[1], r[2]));
        }
        String[][] matches = {{"abc", "a.c"}, {"abc", "ab"}, {"ABC", "(?i)abc"}, {"a\nb", "a.b"}, {"a\nb", "(?s)a.b"},
            {"2024-01-15", "\\d{4}-\\d{2}-\\d{2}"}, {"", "a*"}, {"", ""}, {"aaa", "a{2}"}, {"foo@bar.com", "[\\w.]+@[\\w.]+"}};
        for (String[] mm : matches) {
            System.out.println("matches " + mm[0].replace("\n", "\\n") + " ~ " + mm[1] + " " + mm[0].matches(mm[1]));
        }
        String[] quoted = {"1+1=2", "a\\Eb", "\\E", "[x]", "", "\\Q\\E"};
        for (String q : quoted) {
            String p = Pattern.quote(q);
            System.out.println("quote " + q + " -> " + p + " " + ("<" + q + ">").replaceAll(p, "#") + " "
                    + Pattern.matches(p, q));
        }
        Pattern lit = Pattern.compile("a.b", Pattern.LITERAL);
        Pattern litCi = Pattern.compile("a.b", Pattern.LITERAL | Pattern.CASE_INSENSITIVE);
        System.out.println("literal " + lit.matcher("a.b").matches() + " " + lit.matcher("axb").matches() + " "
                + litCi.matcher("A.B").matches() + " " + Arrays.toString(lit.split("1a.b2a.b3")));
        Pattern flags = Pattern.compile("^b.$", Pattern.MULTILINE | Pattern.DOTALL | Pattern.CASE_INSENSITIVE);
        System.out.println("compile flags " + flags.matcher("a\nB\n\nc").find() + " "
                + Pattern.compile("a b # c", Pattern.COMMENTS).matcher("ab").matches() + " "
                + Pattern.compile("\u00e9", Pattern.CASE_INSENSITIVE | Pattern.UNICODE_CASE).matcher("\u00c9").matches()
                + " " + Pattern.compile("a.b", Pattern.UNIX_LINES).matcher("a\rb").matches());
    }
}
