package java.util.regex;

import java.util.ArrayList;

/**
 * A compiled regular expression. Supported: literals and escapes, ".",
 * classes [a-z] [^...] with \d \w \s \D \W \S inside or outside them, the
 * anchors ^ $ \b \B, groups (...) and (?:...), alternation, back references
 * \1..\9, the quantifiers * + ? {n} {n,} {n,m} (greedy, lazy "?", and
 * possessive "+" treated as greedy), \Q...\E quoting and the flags
 * CASE_INSENSITIVE and MULTILINE (also written (?i) and (?m)). Lookaround
 * and named groups are not supported: they raise PatternSyntaxException.
 */
public final class Pattern {

    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;

    private final String source;
    private int flags;
    Node start;
    int groupCount;
    int loopCount;

    // Parser state.
    private transient int pos;

    private Pattern(String source, int flags) {
        this.source = source;
        this.flags = flags;
        if ((flags & LITERAL) != 0) {
            Node head = new Node.Accept();
            for (int i = source.length() - 1; i >= 0; i--) {
                Node n = new Node.Literal(source.charAt(i));
                n.next = head;
                head = n;
            }
            start = head;
        } else {
            Node[] seq = parseAlternation();
            if (pos < source.length()) {
                throw error("Unmatched closing ')'", pos - 1);
            }
            seq[1].next = new Node.Accept();
            start = seq[0];
        }
        groupCount++;
    }

    public static Pattern compile(String regex) {
        return new Pattern(regex, 0);
    }

    public static Pattern compile(String regex, int flags) {
        return new Pattern(regex, flags);
    }

    public static boolean matches(String regex, CharSequence input) {
        return compile(regex).matcher(input).matches();
    }

    public static String quote(String s) {
        int e = s.indexOf("\\E");
        if (e < 0) {
            return "\\Q" + s + "\\E";
        }
        StringBuilder sb = new StringBuilder("\\Q");
        int from = 0;
        while (e >= 0) {
            sb.append(s, from, e).append("\\E\\\\E\\Q");
            from = e + 2;
            e = s.indexOf("\\E", from);
        }
        return sb.append(s, from, s.length()).append("\\E").toString();
    }

    public String pattern() {
        return source;
    }

    public String toString() {
        return source;
    }

    public int flags() {
        return flags;
    }

    public Matcher matcher(CharSequence input) {
        return new Matcher(this, input);
    }

    boolean ignoreCase() {
        return (flags & CASE_INSENSITIVE) != 0;
    }

    public String[] split(CharSequence input) {
        return split(input, 0);
    }

    public String[] split(CharSequence input, int limit) {
        ArrayList<String> parts = new ArrayList<String>();
        Matcher m = matcher(input);
        int from = 0;
        String text = input.toString();
        while (m.find()) {
            if (limit > 0 && parts.size() == limit - 1) {
                break;
            }
            if (m.end() == 0) {
                // A zero-width match at the very start gives no leading empty string.
                continue;
            }
            parts.add(text.substring(from, m.start()));
            from = m.end();
        }
        if (from == 0 && parts.isEmpty()) {
            return new String[] {text};
        }
        parts.add(text.substring(from));
        int size = parts.size();
        if (limit == 0) {
            while (size > 0 && parts.get(size - 1).length() == 0) {
                size--;
            }
        }
        String[] result = new String[size];
        for (int i = 0; i < size; i++) {
            result[i] = parts.get(i);
        }
        return result;
    }

    // ------------------------------------------------------------------ parser

    private PatternSyntaxException error(String description, int index) {
        return new PatternSyntaxException(description, source, index);
    }

    private boolean more() {
        return pos < source.length();
    }

    private char peek() {
        return source.charAt(pos);
    }

    /** Parses branches separated by "|"; returns the first and last node. */
    private Node[] parseAlternation() {
        ArrayList<Node[]> branches = new ArrayList<Node[]>();
        branches.add(parseSequence());
        while (more() && peek() == '|') {
            pos++;
            branches.add(parseSequence());
        }
        if (branches.size() == 1) {
            return branches.get(0);
        }
        Node.Alternation alt = new Node.Alternation();
        Node.Join join = new Node.Join();
        alt.branches = new Node[branches.size()];
        for (int i = 0; i < branches.size(); i++) {
            Node[] b = branches.get(i);
            b[1].next = join;
            alt.branches[i] = b[0];
        }
        return new Node[] {alt, join};
    }

    /**
     * Parses quantified atoms up to "|", ")" or the end. Runs of plain
     * literal chars become one Text node, which keeps the matcher's
     * recursion shallow.
     */
    private Node[] parseSequence() {
        ArrayList<Node[]> atoms = new ArrayList<Node[]>();
        while (more() && peek() != '|' && peek() != ')') {
            Node[] atom = parseAtom();
            if (atom != null) {
                atoms.add(parseQuantifier(atom));
            }
        }
        Node.Join head = new Node.Join();
        Node tail = head;
        int i = 0;
        while (i < atoms.size()) {
            Node[] atom = atoms.get(i);
            int run = i;
            while (run < atoms.size() && isPlainLiteral(atoms.get(run))) {
                run++;
            }
            if (run - i >= 2) {
                char[] chars = new char[run - i];
                for (int k = i; k < run; k++) {
                    chars[k - i] = ((Node.Literal) atoms.get(k)[0]).c;
                }
                Node text = new Node.Text(chars);
                tail.next = text;
                tail = text;
                i = run;
                continue;
            }
            tail.next = atom[0];
            tail = atom[1];
            i++;
        }
        // The Join only anchors the chain; skip it when there is a first atom.
        return new Node[] {head.next != null ? head.next : head, tail};
    }

    private static boolean isPlainLiteral(Node[] atom) {
        return atom[0] == atom[1] && atom[0] instanceof Node.Literal;
    }

    private Node[] single(Node n) {
        return new Node[] {n, n};
    }

    private Node[] parseAtom() {
        int at = pos;
        char c = source.charAt(pos++);
        switch (c) {
            case '.':
                return single((flags & DOTALL) != 0 ? Node.CharSet.special(0, true)
                        : Node.CharSet.special(Node.CharSet.ANY_BUT_NEWLINE, false));
            case '^':
                return single(new Node.LineStart((flags & MULTILINE) != 0));
            case '$':
                return single(new Node.LineEnd((flags & MULTILINE) != 0));
            case '[':
                return single(parseClass());
            case '(':
                return parseGroup(at);
            case '\\':
                return parseEscape();
            case '*':
            case '+':
            case '?':
                throw error("Dangling meta character '" + c + "'", at);
            case '{':
                throw error("Illegal repetition", at);
            default:
                return single(new Node.Literal(c));
        }
    }

    private Node[] parseGroup(int at) {
        int group = -1;
        if (more() && peek() == '?') {
            pos++;
            if (!more()) {
                throw error("Unknown group type", pos);
            }
            char kind = source.charAt(pos++);
            if (kind == ':') {
                group = 0;
            } else if (kind == 'i' || kind == 'm' || kind == 's' || kind == '-') {
                // Inline flags such as (?i) apply to the rest of the pattern.
                boolean on = kind != '-';
                char f = kind;
                while (true) {
                    if (f == 'i') {
                        flags = on ? flags | CASE_INSENSITIVE : flags & ~CASE_INSENSITIVE;
                    } else if (f == 'm') {
                        flags = on ? flags | MULTILINE : flags & ~MULTILINE;
                    } else if (f == 's') {
                        flags = on ? flags | DOTALL : flags & ~DOTALL;
                    } else if (f == '-') {
                        on = false;
                    } else if (f == ')') {
                        return null;
                    } else if (f == ':') {
                        group = 0;
                        break;
                    } else {
                        throw error("Unknown inline modifier", pos - 1);
                    }
                    if (!more()) {
                        throw error("Unclosed group", pos);
                    }
                    f = source.charAt(pos++);
                }
            } else {
                throw error("Unknown group type", pos - 1);
            }
        }
        int number = 0;
        if (group < 0) {
            number = ++groupCount;
        }
        Node[] inner = parseAlternation();
        if (!more() || peek() != ')') {
            throw error("Unclosed group", source.length());
        }
        pos++;
        if (number == 0) {
            return inner;
        }
        Node.GroupStart gs = new Node.GroupStart(number);
        Node.GroupEnd ge = new Node.GroupEnd(number);
        gs.next = inner[0];
        inner[1].next = ge;
        return new Node[] {gs, ge};
    }

    private Node[] parseEscape() {
        if (!more()) {
            throw error("Unexpected internal error", pos);
        }
        char c = source.charAt(pos++);
        switch (c) {
            case 'b':
                return single(new Node.WordBoundary(false));
            case 'B':
                return single(new Node.WordBoundary(true));
            case 'A':
                return single(new Node.LineStart(false));
            case 'z':
            case 'Z':
                return single(new Node.LineEnd(false));
            case 'Q': {
                int end = source.indexOf("\\E", pos);
                String quoted = source.substring(pos, end < 0 ? source.length() : end);
                pos = end < 0 ? source.length() : end + 2;
                if (quoted.length() == 0) {
                    return null;
                }
                Node first = new Node.Literal(quoted.charAt(0));
                Node last = first;
                for (int i = 1; i < quoted.length(); i++) {
                    Node n = new Node.Literal(quoted.charAt(i));
                    last.next = n;
                    last = n;
                }
                return new Node[] {first, last};
            }
            default:
                break;
        }
        if (c >= '1' && c <= '9') {
            return single(new Node.BackReference(c - '0'));
        }
        Node.CharSet set = classEscape(c);
        if (set != null) {
            return single(set);
        }
        return single(new Node.Literal(literalEscape(c)));
    }

    /** \d \w \s and their negations, or null. */
    private static Node.CharSet classEscape(char c) {
        switch (c) {
            case 'd':
                return Node.CharSet.special(Node.CharSet.DIGIT, false);
            case 'D':
                return Node.CharSet.special(Node.CharSet.DIGIT, true);
            case 'w':
                return Node.CharSet.special(Node.CharSet.WORD, false);
            case 'W':
                return Node.CharSet.special(Node.CharSet.WORD, true);
            case 's':
                return Node.CharSet.special(Node.CharSet.SPACE, false);
            case 'S':
                return Node.CharSet.special(Node.CharSet.SPACE, true);
            default:
                return null;
        }
    }

    private char literalEscape(char c) {
        switch (c) {
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 'f':
                return '\f';
            case 'a':
                return '\u0007';
            case 'e':
                return '\u001b';
            case '0': {
                int v = 0;
                int n = 0;
                while (n < 3 && more() && peek() >= '0' && peek() <= '7') {
                    v = v * 8 + (source.charAt(pos++) - '0');
                    n++;
                }
                return (char) v;
            }
            case 'x': {
                int v = Integer.parseInt(source.substring(pos, pos + 2), 16);
                pos += 2;
                return (char) v;
            }
            case 'u': {
                int v = Integer.parseInt(source.substring(pos, pos + 4), 16);
                pos += 4;
                return (char) v;
            }
            default:
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                    throw error("Illegal/unsupported escape sequence", pos - 1);
                }
                return c;
        }
    }

    private Node.CharSet parseClass() {
        int at = pos - 1;
        boolean negated = false;
        if (more() && peek() == '^') {
            negated = true;
            pos++;
        }
        Node.CharSet set = new Node.CharSet(negated);
        boolean first = true;
        while (true) {
            if (!more()) {
                throw error("Unclosed character class", at);
            }
            char c = source.charAt(pos++);
            if (c == ']' && !first) {
                break;
            }
            first = false;
            if (c == '[') {
                set.addPart(parseClass());
                continue;
            }
            int from;
            if (c == '\\') {
                char e = source.charAt(pos++);
                Node.CharSet inner = classEscape(e);
                if (inner != null) {
                    set.addPart(inner);
                    continue;
                }
                from = literalEscape(e);
            } else {
                from = c;
            }
            int to = from;
            if (pos + 1 < source.length() && peek() == '-' && source.charAt(pos + 1) != ']') {
                pos++;
                char d = source.charAt(pos++);
                to = d == '\\' ? literalEscape(source.charAt(pos++)) : d;
                if (to < from) {
                    throw error("Illegal character range", pos - 1);
                }
            }
            set.addRange(from, to);
        }
        return set;
    }

    private Node[] parseQuantifier(Node[] atom) {
        if (!more()) {
            return atom;
        }
        int min;
        int max;
        char c = peek();
        if (c == '*') {
            min = 0;
            max = Integer.MAX_VALUE;
            pos++;
        } else if (c == '+') {
            min = 1;
            max = Integer.MAX_VALUE;
            pos++;
        } else if (c == '?') {
            min = 0;
            max = 1;
            pos++;
        } else if (c == '{') {
            int close = source.indexOf('}', pos);
            if (close < 0) {
                throw error("Unclosed counted closure", pos);
            }
            String spec = source.substring(pos + 1, close);
            int comma = spec.indexOf(',');
            try {
                if (comma < 0) {
                    min = Integer.parseInt(spec);
                    max = min;
                } else {
                    min = Integer.parseInt(spec.substring(0, comma));
                    String upper = spec.substring(comma + 1);
                    max = upper.length() == 0 ? Integer.MAX_VALUE : Integer.parseInt(upper);
                }
            } catch (NumberFormatException e) {
                throw error("Illegal repetition", pos);
            }
            pos = close + 1;
        } else {
            return atom;
        }
        boolean greedy = true;
        if (more() && peek() == '?') {
            greedy = false;
            pos++;
        } else if (more() && peek() == '+') {
            pos++;
        }
        if (atom[0] == atom[1] && atom[0] instanceof Node.OneChar) {
            return single(new Node.CharLoop((Node.OneChar) atom[0], min, max, greedy));
        }
        Node.Loop loop = new Node.Loop();
        loop.min = min;
        loop.max = max;
        loop.greedy = greedy;
        loop.id = loopCount++;
        Node.LoopEnd end = new Node.LoopEnd(loop);
        loop.body = atom[0];
        atom[1].next = end;
        return single(loop);
    }
}
