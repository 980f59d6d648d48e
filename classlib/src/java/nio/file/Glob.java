package java.nio.file;

/** Matching of file names by glob patterns: "*", "?", "[abc]" and "{a,b}". */
final class Glob {

    private Glob() {
    }

    static boolean matches(String glob, String name) {
        return match(glob, 0, name, 0);
    }

    private static boolean match(String g, int gi, String s, int si) {
        while (gi < g.length()) {
            char c = g.charAt(gi);
            if (c == '*') {
                for (int k = si; k <= s.length(); k++) {
                    if (match(g, gi + 1, s, k)) {
                        return true;
                    }
                }
                return false;
            }
            if (c == '{') {
                int close = g.indexOf('}', gi);
                if (close < 0) {
                    throw new IllegalArgumentException("Missing '}' in glob " + g);
                }
                String rest = g.substring(close + 1);
                for (String alt : g.substring(gi + 1, close).split(",")) {
                    if (match(alt + rest, 0, s, si)) {
                        return true;
                    }
                }
                return false;
            }
            if (si >= s.length()) {
                return false;
            }
            if (c == '?') {
                gi++;
                si++;
                continue;
            }
            if (c == '[') {
                int close = g.indexOf(']', gi);
                if (close < 0) {
                    throw new IllegalArgumentException("Missing ']' in glob " + g);
                }
                String set = g.substring(gi + 1, close);
                char x = s.charAt(si);
                boolean found = false;
                for (int i = 0; i < set.length(); i++) {
                    if (i + 2 < set.length() && set.charAt(i + 1) == '-') {
                        found |= x >= set.charAt(i) && x <= set.charAt(i + 2);
                        i += 2;
                    } else {
                        found |= x == set.charAt(i);
                    }
                }
                if (!found) {
                    return false;
                }
                gi = close + 1;
                si++;
                continue;
            }
            if (c == '\\' && gi + 1 < g.length()) {
                gi++;
                c = g.charAt(gi);
            }
            if (c != s.charAt(si)) {
                return false;
            }
            gi++;
            si++;
        }
        return si == s.length();
    }
}
