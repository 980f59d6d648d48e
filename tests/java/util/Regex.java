import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.regex.PatternSyntaxException;

/** Pattern and Matcher: classes, quantifiers, groups, anchors, alternation, replacement, split. */
public class Regex {
    static void match(String regex, String text) {
        Matcher m = Pattern.compile(regex).matcher(text);
        StringBuilder sb = new StringBuilder();
        while (m.find()) {
            sb.append('[').append(m.group()).append('@').append(m.start()).append(']');
        }
        System.out.println(regex + " in \"" + text + "\": " + sb + " matches=" + Pattern.matches(regex, text));
    }

    public static void main(String[] args) {
        match("a+", "caaat aa a");
        match("a*", "baa");
        match("[0-9]+", "x12y345z6");
        match("\\d{2,3}", "1 12 123 1234");
        match("\\w+@\\w+\\.com", "mail bob@example.com or ann@test.com");
        match("colou?r", "color colour colouur");
        match("cat|dog|bird", "dog cat fish bird");
        match("^\\s*#", "  # comment");
        match("end$", "the end");
        match("\\bis\\b", "this is it");
        match("[^aeiou ]+", "hello world");
        match("(ab)+", "ababab abab");
        match("a.c", "abc a-c a\nc");
        match(".*?x", "aaxbbx");
        match("[A-Z][a-z]*", "Hello World FOO");
        match("(\\w)\\1", "aabbcd");
        match("[\\w.-]+", "file-name.txt!");
        match("x{0}", "x");
        match("\\Q.*\\E", "a.*b");

        Matcher m = Pattern.compile("(\\d{4})-(\\d{2})-(\\d{2})").matcher("dates: 2024-01-15 and 1999-12-31.");
        while (m.find()) {
            System.out.println("date " + m.group(0) + " year " + m.group(1) + " month " + m.group(2) + " day "
                    + m.group(3) + " groups " + m.groupCount() + " span " + m.start(1) + "-" + m.end(3));
        }
        Matcher opt = Pattern.compile("(a)?(b)").matcher("b");
        System.out.println("optional group " + opt.matches() + " " + opt.group(1) + " " + opt.group(2) + " "
                + opt.start(1));
        System.out.println("replaceAll " + Pattern.compile("(\\w+)=(\\w+)").matcher("a=1, b=2").replaceAll("$2:$1"));
        System.out.println("replaceFirst " + "one two three".replaceFirst("\\s+\\w+", ""));
        System.out.println("case insensitive " + Pattern.compile("hello", Pattern.CASE_INSENSITIVE).matcher("Say HeLLo").find());
        System.out.println("inline flag " + "ABC".matches("(?i)abc"));
        System.out.println("multiline " + Pattern.compile("^\\w", Pattern.MULTILINE).matcher("a\nb\nc").replaceAll("#"));
        System.out.println("lookingAt " + Pattern.compile("ab").matcher("abc").lookingAt() + " matches "
                + Pattern.compile("ab").matcher("abc").matches());
        StringBuffer sb = new StringBuffer();
        Matcher numbers = Pattern.compile("\\d+").matcher("a1b22c333");
        while (numbers.find()) {
            numbers.appendReplacement(sb, String.valueOf(numbers.group().length()));
        }
        numbers.appendTail(sb);
        System.out.println("appendReplacement " + sb);
        System.out.println("split " + Arrays.toString(Pattern.compile("[,;]\\s*").split("a, b;c ;d")));
        System.out.println("split limit " + Arrays.toString("a1b2c3".split("\\d", 2)));
        System.out.println("quote " + "1+1=2".replaceAll(Pattern.quote("1+1"), "two") + " "
                + "cost $5".replaceAll("\\$", Matcher.quoteReplacement("\\$")));
        String[] invalid = {"(abc", "[a-", "*a", "a{2"};
        for (String p : invalid) {
            try {
                Pattern.compile(p);
                System.out.println(p + " compiled");
            } catch (PatternSyntaxException e) {
                System.out.println(p + " -> PatternSyntaxException");
            }
        }
        StringBuilder longText = new StringBuilder();
        for (int i = 0; i < 150; i++) {
            longText.append("word").append(i % 10).append(' ');
        }
        System.out.println("long split " + longText.toString().split("\\s+").length + " long match "
                + longText.toString().matches("(word\\d )+"));
    }
}
