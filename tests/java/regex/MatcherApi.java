import java.util.Arrays;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** Matcher's API beyond find(): replacement, regions, bounds, named groups, state errors, hitEnd. */
public class MatcherApi {
    interface Step {
        Object run();
    }

    static void show(String what, Step s) {
        try {
            System.out.println(what + " -> " + s.run());
        } catch (RuntimeException e) {
            System.out.println(what + " -> " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static String replaceAll(String regex, String input, String replacement) {
        return Pattern.compile(regex).matcher(input).replaceAll(replacement);
    }

    public static void main(String[] args) {
        // Replacement strings: group references, escapes and their errors.
        String[][] replacements = {
            {"(\\w+)@(\\w+)", "ann@home bob@work", "$2:$1"}, {"(?<user>\\w+)@(?<host>\\w+)", "ann@home", "${host}/${user}"},
            {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "abcdefghijk", "$11-$10-$1"}, {"(a)", "a", "$10"},
            {"(a)", "a", "$2"}, {"(a)", "a", "x$"}, {"(a)", "a", "$x"}, {"(a)", "a", "${nope}"}, {"(a)", "a", "${}"},
            {"(a)", "a", "${a"}, {"(a)", "a", "\\$1\\\\"}, {"(a)", "a", "x\\"}, {"(a)?b", "b", "[$1]"},
            {"x*", "abc", "-"}, {"a*", "baaac", "<$0>"}, {"", "abc", "."}, {"\\b", "ab cd", "|"},
        };
        for (final String[] r : replacements) {
            show("replaceAll " + r[0] + " / " + r[1] + " / " + r[2], new Step() {
                public Object run() {
                    return replaceAll(r[0], r[1], r[2]);
                }
            });
        }
        System.out.println("replaceFirst " + Pattern.compile("o").matcher("foo boo").replaceFirst("0")
                + " " + "no match".replaceFirst("z", "y"));
        System.out.println("quoteReplacement " + Matcher.quoteReplacement("$1 \\ x") + " "
                + "cost".replaceAll("o", Matcher.quoteReplacement("$\\")));

        // appendReplacement / appendTail, with both buffer kinds.
        Matcher m = Pattern.compile("(\\d+)").matcher("a1b22c333d");
        StringBuilder sb = new StringBuilder();
        StringBuffer sf = new StringBuffer();
        while (m.find()) {
            m.appendReplacement(sb, "<$1>");
        }
        m.appendTail(sb);
        m.reset();
        while (m.find()) {
            m.appendReplacement(sf, String.valueOf(m.group().length()));
        }
        m.appendTail(sf);
        System.out.println("append " + sb + " " + sf);

        // Named groups and positions.
        final Matcher date = Pattern.compile("(?<y>\\d{4})-(?<m>\\d\\d)(-(?<d>\\d\\d))?").matcher("x 2024-05 y");
        System.out.println("named " + date.find() + " " + date.group("y") + " " + date.start("m") + " "
                + date.end("m") + " " + date.group("d") + " " + date.start("d") + " " + date.groupCount());
        show("group(unknown name)", new Step() { public Object run() { return date.group("zz"); } });
        show("group(5)", new Step() { public Object run() { return date.group(5); } });
        show("start(-1)", new Step() { public Object run() { return date.start(-1); } });

        // State: no match yet, after a failed find, after reset.
        final Matcher fresh = Pattern.compile("a").matcher("bab");
        show("group before find", new Step() { public Object run() { return fresh.group(); } });
        show("start before find", new Step() { public Object run() { return fresh.start(); } });
        show("appendReplacement before find", new Step() { public Object run() {
            return fresh.appendReplacement(new StringBuilder(), "x"); } });
        System.out.println("find " + fresh.find() + " " + fresh.start() + " again " + fresh.find());
        show("group after failed find", new Step() { public Object run() { return fresh.group(); } });
        System.out.println("reset find " + fresh.reset().find() + " find(2) " + fresh.find(2) + " find(1) "
                + fresh.find(1) + " at " + fresh.start());
        show("find(4)", new Step() { public Object run() { return fresh.find(4); } });
        System.out.println("reset(input) " + fresh.reset("aaa").find() + " " + fresh.find() + " " + fresh.end());

        // Regions and bounds.
        Matcher r = Pattern.compile("^\\w+$").matcher("xx abc yy");
        r.region(3, 6);
        System.out.println("region " + r.regionStart() + "-" + r.regionEnd() + " matches " + r.matches() + " "
                + r.group() + " anchoring " + r.hasAnchoringBounds());
        r.reset();
        r.region(3, 6).useAnchoringBounds(false);
        System.out.println("no anchoring bounds " + r.matches() + " find " + r.find());
        Matcher b = Pattern.compile("\\bab").matcher("cabd");
        b.region(1, 3);
        System.out.println("opaque bounds " + b.find() + " transparent " + b.useTransparentBounds(true).find(1)
                + " " + b.hasTransparentBounds());
        Matcher lb = Pattern.compile("(?<=c)ab").matcher("cabd");
        System.out.println("lookbehind opaque " + lb.region(1, 3).find() + " transparent "
                + lb.region(1, 3).useTransparentBounds(true).find());
        show("region(2,1)", new Step() { public Object run() { return Pattern.compile("a").matcher("abc").region(2, 1); } });
        show("region(0,9)", new Step() { public Object run() { return Pattern.compile("a").matcher("abc").region(0, 9); } });
        Matcher lk = Pattern.compile("b+").matcher("abbbc");
        System.out.println("region lookingAt " + lk.region(1, 3).lookingAt() + " " + lk.group());

        // \G continues where the last match ended.
        Matcher g = Pattern.compile("\\G(\\d),?").matcher("1,2,3 4");
        StringBuilder gs = new StringBuilder();
        while (g.find()) {
            gs.append(g.group(1));
        }
        System.out.println("\\G " + gs);

        // toMatchResult is a snapshot.
        Matcher snap = Pattern.compile("(\\w)(\\d)?").matcher("a1 b");
        snap.find();
        MatchResult first = snap.toMatchResult();
        snap.find();
        System.out.println("snapshot " + first.group() + " " + first.group(2) + " " + first.start(1) + "-"
                + first.end(2) + " now " + snap.group() + " " + snap.group(2) + " " + first.groupCount());

        // usePattern keeps the position, forgets the groups.
        Matcher use = Pattern.compile("a").matcher("aXbXa");
        use.find();
        use.usePattern(Pattern.compile("X"));
        System.out.println("usePattern group " + use.group() + " find " + use.find() + " at " + use.start());

        // hitEnd: whether the search reached the end of the input.
        String[][] hits = {{"abc", "ab"}, {"abc", "abcd"}, {"a+", "baa"}, {"a+", "aab"}, {"a$", "a"}, {"x", "abc"},
            {"\\d+", "12"}, {"\\d+?", "12"}};
        for (String[] h : hits) {
            Matcher hm = Pattern.compile(h[0]).matcher(h[1]);
            boolean found = hm.find();
            System.out.println("hitEnd " + h[0] + " in " + h[1] + ": " + found + " " + hm.hitEnd());
        }
        Matcher lm = Pattern.compile("ab").matcher("a");
        System.out.println("hitEnd lookingAt " + lm.lookingAt() + " " + lm.hitEnd());
        System.out.println("toString " + Pattern.compile("b").matcher("abc") + " / " + g);
        Matcher ts = Pattern.compile("b").matcher("abc");
        ts.find();
        System.out.println("toString after find " + ts);
        System.out.println("pattern " + Pattern.compile("a+", Pattern.CASE_INSENSITIVE).flags() + " "
                + Pattern.compile("a+").pattern() + " " + Pattern.compile("x").matcher("").pattern());
    }
}
