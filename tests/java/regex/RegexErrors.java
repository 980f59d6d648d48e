import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/** Malformed patterns: the description, index and full message of each PatternSyntaxException. */
public class RegexErrors {
    static final String[] BAD = {
        // Groups
        "(abc", "a)b", "((a)", "(?", "(?q)", "(?i", "(?<", "(?<1a>x)", "(?<ab", "(?<a>x)(?<a>y)", "(?<a-b>x)",
        "\\k<zz>", "\\kx", "(?<=\\1a)b", "(?<!(a)\\1)",
        // Quantifiers
        "*a", "+", "?", "a**", "a|*", "(*)", "a{", "a{x}", "a{3,2}", "a{1", "a{1,2", "x{99999999999}", "a{,3}",
        // Classes
        "[a", "[]", "[^]", "[z-a]", "[a-\\d]", "[\\d", "[a-", "[[a]",
        // Escapes
        "\\y", "\\", "a\\", "\\x", "\\xg1", "\\x{}", "\\x{110000}", "\\u12", "\\0", "\\09", "\\c", "\\E",
        // Properties
        "\\p{Foo}", "\\p{InFoo}", "\\p{IsFoo}", "\\pX", "\\p{", "\\p{Lu", "\\p{}", "\\p{sc=Foo}", "\\p{gc=Foo}",
        "\\p{foo=bar}", "[\\p{Foo}]",
    };

    public static void main(String[] args) {
        for (String p : BAD) {
            try {
                Pattern.compile(p);
                System.out.println(p + " compiled");
            } catch (PatternSyntaxException e) {
                System.out.println(p + " -> [" + e.getDescription() + "] index " + e.getIndex() + " pattern "
                        + e.getPattern());
                System.out.println(e.getMessage());
                System.out.println("--");
            }
        }
        try {
            Pattern.compile("a", 0x10000);
        } catch (IllegalArgumentException e) {
            System.out.println("bad flag -> " + e.getClass().getName());
        }
        PatternSyntaxException own = new PatternSyntaxException("Made up", "abc", -1);
        System.out.println("no index: " + own.getMessage());
        System.out.println("index past end: " + new PatternSyntaxException("Made up", "abc", 3).getMessage());
    }
}
