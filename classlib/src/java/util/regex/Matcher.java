package java.util.regex;

/** The matches of a Pattern in one input text. */
public final class Matcher {

    private Pattern pattern;
    private CharSequence text;
    private Node.State state;
    private int searchFrom;
    private int appendPos;
    private boolean matched;
    private int matchStart;
    private int matchEnd;

    Matcher(Pattern pattern, CharSequence text) {
        this.pattern = pattern;
        reset(text);
    }

    public Pattern pattern() {
        return pattern;
    }

    public Matcher reset() {
        state = new Node.State(text, text.length(), pattern.groupCount, pattern.loopCount, pattern.ignoreCase());
        searchFrom = 0;
        appendPos = 0;
        matched = false;
        return this;
    }

    public Matcher reset(CharSequence input) {
        text = input;
        return reset();
    }

    public Matcher usePattern(Pattern newPattern) {
        pattern = newPattern;
        int from = searchFrom;
        reset();
        searchFrom = from;
        return this;
    }

    private boolean tryAt(int i, boolean requireEnd) {
        state.clearGroups();
        state.requireEnd = requireEnd;
        state.matchEnd = -1;
        if (pattern.start.match(state, i)) {
            matched = true;
            matchStart = i;
            matchEnd = state.matchEnd;
            state.groupStart[0] = i;
            state.groupEnd[0] = matchEnd;
            return true;
        }
        matched = false;
        return false;
    }

    public boolean matches() {
        return tryAt(0, true);
    }

    public boolean lookingAt() {
        return tryAt(0, false);
    }

    public boolean find() {
        int from = searchFrom;
        if (from > text.length()) {
            matched = false;
            return false;
        }
        for (int i = from; i <= text.length(); i++) {
            if (tryAt(i, false)) {
                // After an empty match the next search starts one further on.
                searchFrom = matchEnd == matchStart ? matchEnd + 1 : matchEnd;
                return true;
            }
        }
        searchFrom = text.length() + 1;
        return false;
    }

    public boolean find(int start) {
        if (start < 0 || start > text.length()) {
            throw new IndexOutOfBoundsException("Illegal start index");
        }
        reset();
        searchFrom = start;
        return find();
    }

    private void checkMatch() {
        if (!matched) {
            throw new IllegalStateException("No match found");
        }
    }

    public int start() {
        checkMatch();
        return matchStart;
    }

    public int end() {
        checkMatch();
        return matchEnd;
    }

    public int start(int group) {
        checkMatch();
        checkGroup(group);
        return state.groupEnd[group] < 0 ? -1 : state.groupStart[group];
    }

    public int end(int group) {
        checkMatch();
        checkGroup(group);
        return state.groupStart[group] < 0 ? -1 : state.groupEnd[group];
    }

    private void checkGroup(int group) {
        if (group < 0 || group >= pattern.groupCount) {
            throw new IndexOutOfBoundsException("No group " + group);
        }
    }

    public String group() {
        return group(0);
    }

    public String group(int group) {
        checkMatch();
        checkGroup(group);
        int s = state.groupStart[group];
        int e = state.groupEnd[group];
        if (s < 0 || e < 0 || e < s) {
            return null;
        }
        return text.subSequence(s, e).toString();
    }

    public int groupCount() {
        return pattern.groupCount - 1;
    }

    public boolean hitEnd() {
        return searchFrom >= text.length();
    }

    /** The replacement text with $n group references and \ escapes applied. */
    private String expand(String replacement) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < replacement.length(); i++) {
            char c = replacement.charAt(i);
            if (c == '\\' && i + 1 < replacement.length()) {
                sb.append(replacement.charAt(++i));
            } else if (c == '$' && i + 1 < replacement.length() && Character.isDigit(replacement.charAt(i + 1))) {
                int g = replacement.charAt(++i) - '0';
                while (i + 1 < replacement.length() && Character.isDigit(replacement.charAt(i + 1))
                        && g * 10 + (replacement.charAt(i + 1) - '0') < pattern.groupCount) {
                    g = g * 10 + (replacement.charAt(++i) - '0');
                }
                String v = group(g);
                if (v != null) {
                    sb.append(v);
                }
            } else if (c == '$') {
                throw new IllegalArgumentException("Illegal group reference");
            } else {
                sb.append(c);
            }
        }
        return sb.toString();
    }

    public Matcher appendReplacement(StringBuilder sb, String replacement) {
        checkMatch();
        sb.append(text, appendPos, matchStart).append(expand(replacement));
        appendPos = matchEnd;
        return this;
    }

    public Matcher appendReplacement(StringBuffer sb, String replacement) {
        checkMatch();
        sb.append(text, appendPos, matchStart).append(expand(replacement));
        appendPos = matchEnd;
        return this;
    }

    public StringBuilder appendTail(StringBuilder sb) {
        return sb.append(text, appendPos, text.length());
    }

    public StringBuffer appendTail(StringBuffer sb) {
        return sb.append(text, appendPos, text.length());
    }

    public String replaceAll(String replacement) {
        reset();
        StringBuilder sb = new StringBuilder();
        while (find()) {
            appendReplacement(sb, replacement);
        }
        return appendTail(sb).toString();
    }

    public String replaceFirst(String replacement) {
        reset();
        StringBuilder sb = new StringBuilder();
        if (find()) {
            appendReplacement(sb, replacement);
        }
        return appendTail(sb).toString();
    }

    public static String quoteReplacement(String s) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c == '\\' || c == '$') {
                sb.append('\\');
            }
            sb.append(c);
        }
        return sb.toString();
    }
}
