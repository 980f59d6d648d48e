import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * A table of patterns and inputs: for each, every match find() reports with
 * its groups, then matches() and lookingAt(). Rows are grouped by feature.
 */
public class RegexTable {
    static final String[][] CASES = {
        // Literals, dot, escapes
        {"abc", "xabcabcy"}, {"a.c", "abc a\nc a\rc a\u2028c"}, {"(?s)a.c", "a\nc"}, {"(?d)a.c", "a\rc a\nc"},
        {"\\t\\x41\\u0042\\0103\\x{44}\\cA", "\tABCD\u0001"}, {"\\.\\*\\\\", "a.*\\b"}, {"\\Qa.b\\E+", "a.bb a.b"},
        {"[\\Qa-c\\E]+", "b-ac"}, {"\ud83d\ude00.", "\ud83d\ude00\ud83d\ude01x"}, {".", "\ud83d\ude00"},
        // Classes, ranges, union, intersection, subtraction
        {"[a-cx-z]+", "abcdxyz"}, {"[^a-c]+", "abcdef"}, {"[]a]+", "a]b"}, {"[a-]+", "a-b"}, {"[\\d-z]+", "5-zq"},
        {"[a-z&&[^d-f]]+", "abcdefgh"}, {"[a-z&&[def]]+", "abcdefgh"}, {"[a-c[x-z]]+", "abxyq"},
        {"[^a-c[x-z]]+", "abqrxy"}, {"[\\w&&[^\\d]]+", "ab12cd_3"}, {"[^a-c&&b]+", "abcd"},
        {"[[a-f]&&[d-k]&&[^e]]+", "abcdefghijk"}, {"[\\p{L}&&[^\\p{Lu}]]+", "abCDef"},
        // Predefined classes
        {"\\d+", "a12b345"}, {"\\D+", "a12b345"}, {"\\w+", "foo_1 bar-2"}, {"\\W+", "foo_1 bar-2"},
        {"\\s+", "a \t\nb\u000bc"}, {"\\S+", "a \t\nb"}, {"\\h+", "a \u00a0\tb\nc"}, {"\\v+", "a\n\u000b\rb"},
        {"\\R", "a\r\nb\nc\rd"}, {"(?U)\\w+", "caf\u00e9 na\u00efve"}, {"\\w+", "caf\u00e9"},
        // Properties
        {"\\p{Lu}+", "abCDeF"}, {"\\p{L}+", "ab1\u00e9\u03b1"}, {"\\pL+", "ab1"}, {"\\P{L}+", "ab12;c"},
        {"\\p{Alpha}+", "ab1\u00e9"}, {"\\p{Digit}+", "12a3"}, {"\\p{Punct}+", "a!?b,.c"},
        {"\\p{javaLowerCase}+", "aBc\u00e9\u00c9"}, {"\\p{IsLatin}+", "abc\u03b1\u03b2d"},
        {"\\p{InGreek}+", "abc\u03b1\u03b2d"}, {"\\p{IsGreek}+", "x\u03a9\u03c9y"}, {"\\p{Sc}", "$5 \u20ac3"},
        {"\\p{IsAlphabetic}+", "ab1c"}, {"\\p{Nd}+", "x42y"}, {"\\p{Upper}\\p{Lower}+", "Hello World"},
        {"\\p{XDigit}+", "0x1fAg"}, {"\\p{Space}+", "a \t b"}, {"\\p{Cntrl}", "a\u0001b"},
        {"\\p{gc=Lu}", "aBc"}, {"\\p{IsPunctuation}+", "a!\u00bfb"}, {"\\p{Zs}", "a b\u00a0c"},
        // Greedy, reluctant, possessive
        {"a*", "baaa"}, {"a+?", "aaa"}, {"a*?b", "aaab"}, {"a{2,3}", "aaaaaaa"}, {"a{2,3}?", "aaaaa"},
        {"a{2}", "aaaaa"}, {"a{2,}", "a aa aaaa"}, {"a{0}b", "ab"}, {"x{1,2}+x", "xxx"}, {"a*+a", "aaaa"},
        {"a++b", "aaab"}, {"(ab)*+ab", "ababab"}, {"(ab){2}", "abababab"}, {"(ab){1,2}?c", "ababc"},
        {"(a|b)*?c", "ababc"}, {".*foo", "xfooyfoo"}, {".*?foo", "xfooyfoo"}, {".*+foo", "xfooyfoo"},
        {"(a?){3}b", "b"}, {"(a*)*b", "aab"}, {"(a|)*b", "ab"}, {"(?:a|ab)(?:c|bcd)(d*)", "abcd"},
        {"{1}", "ab"}, {"^*a", "aa"},
        // Groups and alternation
        {"(a)(b)?(c)", "ac abc"}, {"(a|ab)(c|bcd)(d*)", "abcd"}, {"(?:x)(y)", "xy"}, {"a|b|", "abc"},
        {"(a|b)+", "abba"}, {"((a)|b)+", "ab"}, {"(?<year>\\d{4})-(?<mon>\\d\\d)", "on 2024-05 and 1999-12"},
        // Back references
        {"(\\w)\\1", "aabbcd"}, {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)\\10", "abcdefghijj"}, {"(a)\\11", "aa1"},
        {"(?<c>.)\\k<c>", "xyyz"}, {"(?i)(a)\\1", "aA"}, {"(a)?\\1b", "b ab aab"}, {"\\2(a)", "a"},
        // Lookahead and lookbehind
        {"foo(?=bar)", "foobar foobaz"}, {"foo(?!bar)", "foobar foobaz"}, {"(?<=\\$)\\d+", "$12 34 $5"},
        {"(?<!\\$)\\b\\d+", "$12 34 $5"}, {"(?<=a|bc)d", "ad bcd cd"}, {"(?<=a{1,3})b", "aab b"},
        {"(?<=(a))b", "ab"}, {"(?=(\\w+))\\w", "ab"}, {"(?!(a))\\w", "ab"}, {"(?<=\\G..)", "abcdefg"},
        {"\\b(?=\\w*o)\\w+", "one two six four"}, {"(?<=^|,)[^,]*", "a,,b"}, {"(?<=a*)b", "aab"},
        {"q(?!u)", "quit qatar"}, {"(?<![a-z])[0-9]", "a1 2"},
        // Atomic groups
        {"(?>a+)b", "aaab"}, {"(?>a+)a", "aaa"}, {"(?>ab|a)b", "ab abb"}, {"(?>(a))\\1", "aa"},
        // Anchors and boundaries
        {"^a", "a\na"}, {"(?m)^a", "a\na\r\na"}, {"(?m)^", "a\nb\n"}, {"a$", "a\na"}, {"a$", "a\n"},
        {"a$", "a\r\n"}, {"(?m)a$", "a\na\r\na"}, {"(?m)$", "a\r\nb"}, {"a\\Z", "a\n"}, {"a\\z", "a\n"},
        {"\\Aa", "aa"}, {"\\bis\\b", "this is it"}, {"\\Bis\\B", "this mist is"}, {"\\b", "ab cd"},
        {"\\Ga", "aab"}, {"(?d)a$", "a\r\n"}, {"(?m)(?d)^b", "a\rb\nb"}, {"\\b\u00e9", "caf\u00e9 \u00e9t\u00e9"},
        // Flags
        {"(?i)abc", "ABC aBc"}, {"(?i)[a-c]+", "xABCx"}, {"(?i)[^a]", "aAb"}, {"a(?i)b", "aB AB"},
        {"a(?i:b)c", "aBc aBC"}, {"(?i)a(?-i)b", "Ab AB"}, {"((?i)a)b", "Ab AB"}, {"(?i)\u00e9", "\u00c9"},
        {"(?iu)\u00e9", "\u00c9"}, {"(?x) a b # comment\n c", "abc"}, {"(?x)a\\ b", "a b"},
        {"(?x)[a b]+", "ab b"}, {"(?x)a + b", "aab"}, {"(?i)\\p{Lu}", "a"}, {"(?ms)^a.b$", "x\na\nb"},
    };

    static String show(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x20 || c > 0x7e) {
                sb.append(String.format("\\u%04x", (int) c));
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    public static void main(String[] args) {
        for (String[] row : CASES) {
            String regex = row[0];
            String input = row[1];
            StringBuilder out = new StringBuilder();
            out.append(show(regex)).append(" | ").append(show(input)).append(" ->");
            try {
                Pattern p = Pattern.compile(regex);
                Matcher m = p.matcher(input);
                while (m.find()) {
                    out.append(" [").append(show(m.group())).append('@').append(m.start());
                    for (int g = 1; g <= m.groupCount(); g++) {
                        String v = m.group(g);
                        out.append(g == 1 ? " " : ",").append(v == null ? "-" : show(v) + "@" + m.start(g));
                    }
                    out.append(']');
                }
                out.append(" matches=").append(p.matcher(input).matches());
                out.append(" lookingAt=").append(p.matcher(input).lookingAt());
            } catch (RuntimeException e) {
                out.append(' ').append(e.getClass().getName()).append(": ").append(show(e.getMessage()));
            }
            System.out.println(out);
        }
    }
}
