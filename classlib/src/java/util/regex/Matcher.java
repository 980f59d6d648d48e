package java.util.regex;

/**
 * Finds the matches of a Pattern in a text, within a region (the whole
 * text unless region() narrows it). The text is copied into a char array
 * on reset, so the engine reads it without interface calls.
 */
public final class Matcher implements MatchResult {

    private Pattern pattern;
    private Engine engine;
    private CharSequence text;
    private char[] chars;
    private int from;
    private int to;
    /** Bounds of the current match; first is -1 when there is none. */
    private int first = -1;
    private int last;
    /** End of the previous match (for \G), or -1 after a reset. */
    private int oldLast = -1;
    private int appendPos;
    private boolean anchoringBounds = true;
    private boolean transparentBounds;

    Matcher(Pattern pattern, CharSequence text) {
        this.pattern = pattern;
        this.engine = new Engine(pattern.program);
        reset(text);
    }

    public Pattern pattern() {
        return pattern;
    }

    public MatchResult toMatchResult() {
        int n = pattern.program.groupCount * 2;
        int[] bounds = new int[n];
        if (first >= 0) {
            System.arraycopy(engine.regs, 0, bounds, 0, n);
        }
        return new Result(first >= 0 ? text.toString() : null, bounds, first >= 0);
    }

    public Matcher usePattern(Pattern newPattern) {
        if (newPattern == null) {
            throw new IllegalArgumentException("Pattern cannot be null");
        }
        pattern = newPattern;
        engine = new Engine(newPattern.program);
        configure();
        for (int i = 0; i < engine.regs.length; i++) {
            engine.regs[i] = -1;
        }
        return this;
    }

    private void configure() {
        engine.setText(chars, chars.length);
        engine.from = from;
        engine.to = to;
        engine.anchoringBounds = anchoringBounds;
        engine.transparentBounds = transparentBounds;
    }

    public Matcher reset() {
        first = -1;
        last = 0;
        oldLast = -1;
        appendPos = 0;
        from = 0;
        to = chars.length;
        configure();
        return this;
    }

    public Matcher reset(CharSequence input) {
        if (input == null) {
            throw new NullPointerException();
        }
        text = input;
        chars = input.toString().toCharArray();
        return reset();
    }

    public Matcher region(int start, int end) {
        if (start < 0 || start > chars.length) {
            throw new IndexOutOfBoundsException("start");
        }
        if (end < 0 || end > chars.length) {
            throw new IndexOutOfBoundsException("end");
        }
        if (start > end) {
            throw new IndexOutOfBoundsException("start > end");
        }
        reset();
        from = start;
        to = end;
        configure();
        return this;
    }

    public int regionStart() {
        return from;
    }

    public int regionEnd() {
        return to;
    }

    public boolean hasTransparentBounds() {
        return transparentBounds;
    }

    public Matcher useTransparentBounds(boolean b) {
        transparentBounds = b;
        engine.transparentBounds = b;
        return this;
    }

    public boolean hasAnchoringBounds() {
        return anchoringBounds;
    }

    public Matcher useAnchoringBounds(boolean b) {
        anchoringBounds = b;
        engine.anchoringBounds = b;
        return this;
    }

    private boolean found(boolean ok) {
        if (ok) {
            first = engine.regs[0];
            last = engine.regs[1];
            oldLast = last;
        } else {
            first = -1;
        }
        return ok;
    }

    public boolean matches() {
        engine.lastMatchEnd = oldLast < 0 ? from : oldLast;
        return found(engine.matchAt(from, true));
    }

    public boolean lookingAt() {
        engine.lastMatchEnd = oldLast < 0 ? from : oldLast;
        return found(engine.matchAt(from, false));
    }

    public boolean find() {
        int next = last;
        if (next == first) {
            // After an empty match the search moves on by one.
            next++;
        }
        if (next < from) {
            next = from;
        }
        if (next > to) {
            first = -1;
            return false;
        }
        return search(next);
    }

    private boolean search(int start) {
        engine.lastMatchEnd = oldLast < 0 ? from : oldLast;
        return found(engine.search(start));
    }

    public boolean find(int start) {
        if (start < 0 || start > chars.length) {
            throw new IndexOutOfBoundsException("Illegal start index");
        }
        reset();
        return search(start);
    }

    private void checkMatch() {
        if (first < 0) {
            throw new IllegalStateException("No match available");
        }
    }

    private void checkGroup(int group) {
        if (group < 0 || group > groupCount()) {
            throw new IndexOutOfBoundsException("No group " + group);
        }
    }

    private int groupNumber(String name) {
        if (name == null) {
            throw new NullPointerException("Group name");
        }
        Integer n = pattern.names.get(name);
        if (n == null) {
            throw new IllegalArgumentException("No group with name <" + name + ">");
        }
        return n.intValue();
    }

    public int start() {
        checkMatch();
        return first;
    }

    public int start(int group) {
        checkMatch();
        checkGroup(group);
        return engine.regs[group * 2 + 1] < 0 ? -1 : engine.regs[group * 2];
    }

    public int start(String name) {
        return start(groupNumber(name));
    }

    public int end() {
        checkMatch();
        return last;
    }

    public int end(int group) {
        checkMatch();
        checkGroup(group);
        return engine.regs[group * 2] < 0 ? -1 : engine.regs[group * 2 + 1];
    }

    public int end(String name) {
        return end(groupNumber(name));
    }

    public String group() {
        return group(0);
    }

    public String group(int group) {
        if (first < 0) {
            throw new IllegalStateException("No match found");
        }
        checkGroup(group);
        int s = engine.regs[group * 2];
        int e = engine.regs[group * 2 + 1];
        if (s < 0 || e < 0) {
            return null;
        }
        return new String(chars, s, e - s);
    }

    public String group(String name) {
        int n = groupNumber(name);
        if (first < 0) {
            throw new IllegalStateException("No match found");
        }
        return group(n);
    }

    public int groupCount() {
        return pattern.program.groupCount - 1;
    }

    public boolean hitEnd() {
        return engine.hitEnd;
    }

    public boolean requireEnd() {
        return engine.requireEnd;
    }

    /** Appends the replacement with $n, ${name} and \ escapes applied. */
    private void expand(String replacement, StringBuilder out) {
        int i = 0;
        int n = replacement.length();
        while (i < n) {
            char c = replacement.charAt(i++);
            if (c == '\\') {
                if (i == n) {
                    throw new IllegalArgumentException("character to be escaped is missing");
                }
                out.append(replacement.charAt(i++));
            } else if (c == '$') {
                if (i == n) {
                    throw new IllegalArgumentException("Illegal group reference: group index is missing");
                }
                int group;
                if (replacement.charAt(i) == '{') {
                    int start = ++i;
                    while (i < n && isNameChar(replacement.charAt(i))) {
                        i++;
                    }
                    if (i == start) {
                        throw new IllegalArgumentException("named capturing group has 0 length name");
                    }
                    if (i == n || replacement.charAt(i) != '}') {
                        throw new IllegalArgumentException("named capturing group is missing trailing '}'");
                    }
                    String name = replacement.substring(start, i++);
                    Integer number = pattern.names.get(name);
                    if (number == null) {
                        throw new IllegalArgumentException("No group with name {" + name + "}");
                    }
                    group = number.intValue();
                } else {
                    group = replacement.charAt(i) - '0';
                    if (group < 0 || group > 9) {
                        throw new IllegalArgumentException("Illegal group reference");
                    }
                    i++;
                    // More digits join the number while the group exists.
                    while (i < n) {
                        int d = replacement.charAt(i) - '0';
                        if (d < 0 || d > 9 || group * 10 + d > groupCount()) {
                            break;
                        }
                        group = group * 10 + d;
                        i++;
                    }
                    if (group > groupCount()) {
                        throw new IndexOutOfBoundsException("No group " + group);
                    }
                }
                String value = group(group);
                if (value != null) {
                    out.append(value);
                }
            } else {
                out.append(c);
            }
        }
    }

    private static boolean isNameChar(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }

    private String replacementFor(String replacement) {
        checkMatch();
        StringBuilder r = new StringBuilder();
        expand(replacement, r);
        return r.toString();
    }

    public Matcher appendReplacement(StringBuilder sb, String replacement) {
        String r = replacementFor(replacement);
        sb.append(text, appendPos, first).append(r);
        appendPos = last;
        return this;
    }

    public Matcher appendReplacement(StringBuffer sb, String replacement) {
        String r = replacementFor(replacement);
        sb.append(text, appendPos, first).append(r);
        appendPos = last;
        return this;
    }

    public StringBuilder appendTail(StringBuilder sb) {
        return sb.append(text, appendPos, chars.length);
    }

    public StringBuffer appendTail(StringBuffer sb) {
        return sb.append(text, appendPos, chars.length);
    }

    public String replaceAll(String replacement) {
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuilder sb = new StringBuilder();
        do {
            appendReplacement(sb, replacement);
        } while (find());
        return appendTail(sb).toString();
    }

    public String replaceFirst(String replacement) {
        if (replacement == null) {
            throw new NullPointerException("replacement");
        }
        reset();
        if (!find()) {
            return text.toString();
        }
        StringBuilder sb = new StringBuilder();
        appendReplacement(sb, replacement);
        return appendTail(sb).toString();
    }

    public static String quoteReplacement(String s) {
        if (s.indexOf('\\') < 0 && s.indexOf('$') < 0) {
            return s;
        }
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

    public String toString() {
        return "java.util.regex.Matcher[pattern=" + pattern + " region=" + from + "," + to + " lastmatch="
                + (first >= 0 ? group() : "") + "]";
    }

    /** A snapshot of one match, unaffected by the matcher's later searches. */
    private static final class Result implements MatchResult {
        private final String text;
        private final int[] bounds;
        private final boolean valid;

        Result(String text, int[] bounds, boolean valid) {
            this.text = text;
            this.bounds = bounds;
            this.valid = valid;
        }

        private void check(int group) {
            if (!valid) {
                throw new IllegalStateException("No match found");
            }
            if (group < 0 || group > groupCount()) {
                throw new IndexOutOfBoundsException("No group " + group);
            }
        }

        public int start() {
            return start(0);
        }

        public int start(int group) {
            check(group);
            return bounds[group * 2 + 1] < 0 ? -1 : bounds[group * 2];
        }

        public int end() {
            return end(0);
        }

        public int end(int group) {
            check(group);
            return bounds[group * 2] < 0 ? -1 : bounds[group * 2 + 1];
        }

        public String group() {
            return group(0);
        }

        public String group(int group) {
            check(group);
            int s = bounds[group * 2];
            int e = bounds[group * 2 + 1];
            return s < 0 || e < 0 ? null : text.substring(s, e);
        }

        public int groupCount() {
            return bounds.length / 2 - 1;
        }
    }
}
