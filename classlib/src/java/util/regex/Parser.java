package java.util.regex;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * Reads a pattern's text into an Ast, reporting malformed patterns with a
 * PatternSyntaxException that carries the description and index Java uses.
 * Inline flags such as (?i) apply up to the end of the enclosing group.
 */
final class Parser {

    private final String src;
    private final int len;
    private int pos;
    private int flags;
    /** Number of capturing groups opened so far, plus one for group 0. */
    int groupCount = 1;
    final HashMap<String, Integer> names = new HashMap<String, Integer>();
    /** Nesting depth of lookbehind bodies, where back references are refused. */
    private int behindDepth;
    private boolean sawBackRefInBehind;
    /** The chars of the last \Q...\E, which the sequence takes apart. */
    private Ast.Seq quotedRun;

    Parser(String src, int flags) {
        this.src = src;
        this.len = src.length();
        this.flags = flags;
    }

    Ast parse() {
        Ast r = alternation();
        if (pos < len) {
            // Only an unmatched ')' stops the top level early.
            throw error("Unmatched closing ')'", pos - 1);
        }
        return r;
    }

    private PatternSyntaxException error(String description, int index) {
        return new PatternSyntaxException(description, src, index);
    }

    private boolean has(int f) {
        return (flags & f) != 0;
    }

    private int caseMode() {
        if (!has(Pattern.CASE_INSENSITIVE)) {
            return Program.CASE_EXACT;
        }
        return has(Pattern.UNICODE_CASE) ? Program.CASE_UNICODE : Program.CASE_ASCII;
    }

    /** In COMMENTS mode, steps over white space and #-comments. */
    private void skipIgnored() {
        if (!has(Pattern.COMMENTS)) {
            return;
        }
        while (pos < len) {
            char c = src.charAt(pos);
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x0b) {
                pos++;
            } else if (c == '#') {
                while (pos < len && !Program.isLineTerminator(src.charAt(pos))) {
                    pos++;
                }
            } else {
                break;
            }
        }
    }

    /** The next significant char, or -1 at the end. */
    private int peek() {
        skipIgnored();
        return pos < len ? src.charAt(pos) : -1;
    }

    private int nextCodePoint() {
        int cp = src.codePointAt(pos);
        pos += Character.charCount(cp);
        return cp;
    }

    // ------------------------------------------------------------ structure

    private Ast alternation() {
        Ast first = sequence();
        if (peek() != '|') {
            return first;
        }
        Ast.Alt alt = new Ast.Alt();
        alt.branches.add(first);
        while (peek() == '|') {
            pos++;
            alt.branches.add(sequence());
        }
        return alt;
    }

    private Ast sequence() {
        Ast.Seq seq = new Ast.Seq();
        while (true) {
            int c = peek();
            if (c < 0 || c == '|' || c == ')') {
                break;
            }
            Ast atom = atom();
            if (atom == null) {
                continue;
            }
            if (atom == quotedRun) {
                // A quantifier after \Q...\E applies to its last char only.
                ArrayList<Ast> chars = quotedRun.items;
                for (int i = 0; i < chars.size() - 1; i++) {
                    seq.items.add(chars.get(i));
                }
                atom = chars.get(chars.size() - 1);
            }
            seq.items.add(quantifier(atom));
        }
        if (seq.items.size() == 1) {
            return seq.items.get(0);
        }
        return seq.items.isEmpty() ? new Ast.Empty() : seq;
    }

    private Ast atom() {
        int at = pos;
        int c = nextCodePoint();
        switch (c) {
            case '(':
                return group();
            case '[':
                return new Ast.Set(charClass());
            case '.': {
                int mode = has(Pattern.DOTALL) ? Program.DOT_ALL
                        : has(Pattern.UNIX_LINES) ? Program.DOT_UNIX : Program.DOT_LINE;
                return new Ast.Set(new CharClass.Dot(mode));
            }
            case '^':
                return new Ast.Assert(!has(Pattern.MULTILINE) ? Program.BEGIN_INPUT
                        : has(Pattern.UNIX_LINES) ? Program.BEGIN_LINE_UNIX : Program.BEGIN_LINE);
            case '$':
                if (has(Pattern.MULTILINE)) {
                    return new Ast.Assert(has(Pattern.UNIX_LINES) ? Program.END_LINE_UNIX : Program.END_LINE);
                }
                return new Ast.Assert(has(Pattern.UNIX_LINES) ? Program.END_FINAL_UNIX : Program.END_FINAL);
            case '\\':
                return escape();
            case '*':
            case '+':
            case '?':
                throw error("Dangling meta character '" + (char) c + "'", at);
            case '{':
                // A counted repetition with nothing before it repeats the empty string.
                pos = at;
                return new Ast.Empty();
            default:
                return new Ast.Char(c, caseMode());
        }
    }

    private Ast group() {
        int savedFlags = flags;
        Ast result;
        if (pos < len && src.charAt(pos) == '?') {
            pos++;
            int kind = pos < len ? src.charAt(pos) : -1;
            if (kind == ':') {
                pos++;
                result = alternation();
            } else if (kind == '=' || kind == '!') {
                pos++;
                result = new Ast.Look(kind == '=' ? Program.AHEAD : Program.NOT_AHEAD, alternation());
            } else if (kind == '>') {
                pos++;
                result = new Ast.Atomic(alternation());
            } else if (kind == '<') {
                pos++;
                int next = pos < len ? src.charAt(pos) : -1;
                if (next == '=' || next == '!') {
                    pos++;
                    behindDepth++;
                    Ast body = alternation();
                    behindDepth--;
                    if (sawBackRefInBehind && behindDepth == 0) {
                        throw error("Look-behind group does not have an obvious maximum length", pos - 1);
                    }
                    result = new Ast.Look(next == '=' ? Program.BEHIND : Program.NOT_BEHIND, body);
                } else {
                    String name = groupName();
                    if (names.containsKey(name)) {
                        throw error("Named capturing group <" + name + "> is already defined", pos - 1);
                    }
                    int number = groupCount++;
                    names.put(name, Integer.valueOf(number));
                    result = new Ast.Group(number, alternation());
                }
            } else {
                // Inline flags: (?imsx-imsx) for the rest of the group, or (?imsx-imsx:...).
                if (inlineFlags()) {
                    return null;
                }
                result = alternation();
            }
        } else {
            int number = groupCount++;
            result = new Ast.Group(number, alternation());
        }
        if (peek() != ')') {
            throw error("Unclosed group", len);
        }
        pos++;
        flags = savedFlags;
        return result;
    }

    /** Reads a group name and its closing '>'. */
    private String groupName() {
        int start = pos;
        if (pos >= len || !isLatinLetter(src.charAt(pos))) {
            throw error("capturing group name does not start with a Latin letter", pos);
        }
        while (pos < len && (isLatinLetter(src.charAt(pos)) || (src.charAt(pos) >= '0' && src.charAt(pos) <= '9'))) {
            pos++;
        }
        if (pos >= len || src.charAt(pos) != '>') {
            throw error("named capturing group is missing trailing '>'", pos);
        }
        String name = src.substring(start, pos);
        pos++;
        return name;
    }

    private static boolean isLatinLetter(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    /**
     * Reads the flags of (?...; true when the group ended with ')' (the flags
     * then hold for the rest of the enclosing group), false after ':'.
     */
    private boolean inlineFlags() {
        boolean on = true;
        while (true) {
            int c = pos < len ? src.charAt(pos) : -1;
            int f;
            switch (c) {
                case 'i':
                    f = Pattern.CASE_INSENSITIVE;
                    break;
                case 'd':
                    f = Pattern.UNIX_LINES;
                    break;
                case 'm':
                    f = Pattern.MULTILINE;
                    break;
                case 's':
                    f = Pattern.DOTALL;
                    break;
                case 'u':
                    f = Pattern.UNICODE_CASE;
                    break;
                case 'x':
                    f = Pattern.COMMENTS;
                    break;
                case 'U':
                    f = Pattern.UNICODE_CHARACTER_CLASS | Pattern.UNICODE_CASE;
                    break;
                case 'c':
                    f = Pattern.CANON_EQ;
                    break;
                case '-':
                    if (!on) {
                        throw error("Unknown inline modifier", pos);
                    }
                    on = false;
                    pos++;
                    continue;
                case ')':
                    pos++;
                    return true;
                case ':':
                    pos++;
                    return false;
                default:
                    throw error("Unknown inline modifier", pos);
            }
            flags = on ? flags | f : flags & ~f;
            pos++;
        }
    }

    // ------------------------------------------------------------ quantifiers

    private Ast quantifier(Ast atom) {
        int c = peek();
        int min;
        int max;
        if (c == '*') {
            min = 0;
            max = Ast.UNBOUNDED;
            pos++;
        } else if (c == '+') {
            min = 1;
            max = Ast.UNBOUNDED;
            pos++;
        } else if (c == '?') {
            min = 0;
            max = 1;
            pos++;
        } else if (c == '{') {
            pos++;
            if (pos >= len || !isDigit(src.charAt(pos))) {
                throw error("Illegal repetition", pos);
            }
            min = number();
            max = min;
            if (pos < len && src.charAt(pos) == ',') {
                pos++;
                max = pos < len && isDigit(src.charAt(pos)) ? number() : Ast.UNBOUNDED;
            }
            if (pos >= len || src.charAt(pos) != '}') {
                throw error("Unclosed counted closure", pos);
            }
            if (max < min) {
                throw error("Illegal repetition range", pos);
            }
            pos++;
        } else {
            return atom;
        }
        int kind = Ast.GREEDY;
        if (pos < len && src.charAt(pos) == '?') {
            kind = Ast.LAZY;
            pos++;
        } else if (pos < len && src.charAt(pos) == '+') {
            kind = Ast.POSSESSIVE;
            pos++;
        }
        return new Ast.Repeat(atom, min, max, kind);
    }

    private static boolean isDigit(int c) {
        return c >= '0' && c <= '9';
    }

    /** A decimal count; an overflowing one is an illegal range at its last digit. */
    private int number() {
        int v = 0;
        while (pos < len && isDigit(src.charAt(pos))) {
            int d = src.charAt(pos) - '0';
            if (v > (Integer.MAX_VALUE - d) / 10) {
                throw error("Illegal repetition range", pos);
            }
            v = v * 10 + d;
            pos++;
        }
        return v;
    }

    // ------------------------------------------------------------ escapes

    private Ast escape() {
        if (pos >= len) {
            throw error("Unexpected internal error", pos);
        }
        int at = pos;
        char c = src.charAt(pos++);
        switch (c) {
            case 'b':
                return new Ast.Assert(has(Pattern.UNICODE_CHARACTER_CLASS) ? Program.WORD_BOUNDARY_UNICODE
                        : Program.WORD_BOUNDARY);
            case 'B':
                return new Ast.Assert(has(Pattern.UNICODE_CHARACTER_CLASS) ? Program.NOT_WORD_BOUNDARY_UNICODE
                        : Program.NOT_WORD_BOUNDARY);
            case 'A':
                return new Ast.Assert(Program.BEGIN_INPUT);
            case 'z':
                return new Ast.Assert(Program.END_INPUT);
            case 'Z':
                return new Ast.Assert(has(Pattern.UNIX_LINES) ? Program.END_FINAL_UNIX : Program.END_FINAL);
            case 'G':
                return new Ast.Assert(Program.LAST_MATCH);
            case 'Q':
                return quoted();
            case 'R':
                return lineBreak();
            case 'X':
                return grapheme();
            case 'k':
                return namedBackRef();
            default:
                break;
        }
        if (c >= '1' && c <= '9') {
            int group = c - '0';
            // Further digits belong to the number while such a group exists.
            while (pos < len && isDigit(src.charAt(pos))) {
                int wider = group * 10 + (src.charAt(pos) - '0');
                if (wider >= groupCount) {
                    break;
                }
                group = wider;
                pos++;
            }
            if (behindDepth > 0) {
                sawBackRefInBehind = true;
            }
            return new Ast.BackRef(group, caseMode());
        }
        pos = at;
        CharClass cls = classEscape();
        if (cls != null) {
            return new Ast.Set(cls);
        }
        return new Ast.Char(literalEscape(), caseMode());
    }

    /** \Q...\E: the chars up to \E (or the end) taken literally. */
    private Ast quoted() {
        int end = src.indexOf("\\E", pos);
        int stop = end < 0 ? len : end;
        Ast.Seq seq = new Ast.Seq();
        while (pos < stop) {
            seq.items.add(new Ast.Char(nextCodePoint(), caseMode()));
        }
        pos = end < 0 ? len : end + 2;
        if (seq.items.isEmpty()) {
            return null;
        }
        quotedRun = seq;
        return seq;
    }

    /** \R: a line break, \r\n counting as one. */
    private Ast lineBreak() {
        Ast.Seq crlf = new Ast.Seq();
        crlf.items.add(new Ast.Char('\r', Program.CASE_EXACT));
        crlf.items.add(new Ast.Char('\n', Program.CASE_EXACT));
        Ast.Alt alt = new Ast.Alt();
        alt.branches.add(crlf);
        alt.branches.add(new Ast.Set(CharClass.pairs("\n\r\u0085\u0085\u2028\u2029")));
        return new Ast.Atomic(alt);
    }

    /** \X: a code point and the combining marks that follow it (or \r\n). */
    private Ast grapheme() {
        Ast.Seq crlf = new Ast.Seq();
        crlf.items.add(new Ast.Char('\r', Program.CASE_EXACT));
        crlf.items.add(new Ast.Char('\n', Program.CASE_EXACT));
        CharClass marks = CharProps.category("M");
        Ast.Seq cluster = new Ast.Seq();
        cluster.items.add(new Ast.Set(CharClass.not(marks)));
        cluster.items.add(new Ast.Repeat(new Ast.Set(marks), 0, Ast.UNBOUNDED, Ast.GREEDY));
        Ast.Alt alt = new Ast.Alt();
        alt.branches.add(crlf);
        alt.branches.add(cluster);
        alt.branches.add(new Ast.Set(marks));
        return new Ast.Atomic(alt);
    }

    private Ast namedBackRef() {
        if (pos >= len || src.charAt(pos) != '<') {
            throw error("\\k is not followed by '<' for named capturing group", pos);
        }
        pos++;
        String name = groupName();
        Integer number = names.get(name);
        if (number == null) {
            throw error("named capturing group <" + name + "> does not exist", pos - 1);
        }
        if (behindDepth > 0) {
            sawBackRefInBehind = true;
        }
        return new Ast.BackRef(number.intValue(), caseMode());
    }

    /** \d \w \s \h \v \p{..} and their negations at pos (after the backslash), or null. */
    private CharClass classEscape() {
        char c = src.charAt(pos);
        boolean unicode = has(Pattern.UNICODE_CHARACTER_CLASS);
        CharClass cls;
        switch (Character.toLowerCase(c)) {
            case 'd':
                cls = unicode ? new CharClass.Property(CharProps.PREDICATE, CharProps.U_DIGIT) : CharClass.range('0', '9');
                break;
            case 'w':
                cls = unicode ? new CharClass.Property(CharProps.PREDICATE, CharProps.U_WORD)
                        : CharClass.pairs("azAZ09__");
                break;
            case 's':
                cls = unicode ? new CharClass.Property(CharProps.PREDICATE, CharProps.U_WHITE)
                        : CharClass.pairs("  \t\r");
                break;
            case 'h':
                cls = CharClass.pairs("  \t\t\u00a0\u00a0\u1680\u1680\u180e\u180e\u2000\u200a\u202f\u202f"
                        + "\u205f\u205f\u3000\u3000");
                break;
            case 'v':
                cls = CharClass.pairs("\n\r\u0085\u0085\u2028\u2029");
                break;
            case 'p':
                pos++;
                cls = property(c == 'P');
                return cls;
            default:
                return null;
        }
        pos++;
        return Character.isUpperCase(c) ? CharClass.not(cls) : cls;
    }

    /** \p{name} or \pL after the 'p'. */
    private CharClass property(boolean negate) {
        String name;
        if (pos < len && src.charAt(pos) == '{') {
            int close = src.indexOf('}', pos);
            if (close < 0) {
                throw error("Unclosed character family", len);
            }
            name = src.substring(pos + 1, close);
            if (name.length() == 0) {
                throw error("Empty character family", close);
            }
            pos = close + 1;
        } else {
            if (pos >= len) {
                throw error("Illegal character family", pos);
            }
            name = src.substring(pos, pos + 1);
            pos++;
        }
        CharClass cls = CharProps.forName(name, has(Pattern.UNICODE_CHARACTER_CLASS));
        if (cls == null) {
            int eq = name.indexOf('=');
            if (eq >= 0) {
                throw error("Unknown Unicode property {name=<" + name.substring(0, eq) + ">, value=<"
                        + name.substring(eq + 1) + ">}", pos - 1);
            }
            throw error("Unknown character property name {" + name + "}", pos - 1);
        }
        if (has(Pattern.CASE_INSENSITIVE)) {
            // Case-insensitive cased classes accept the letters of either case.
            String bare = name.startsWith("Is") ? name.substring(2) : name;
            if ((bare.equals("Lower") || bare.equals("Upper")) && !has(Pattern.UNICODE_CHARACTER_CLASS)) {
                cls = new CharClass.Property(CharProps.PREDICATE, CharProps.P_ALPHA);
            } else if (bare.equals("Lu") || bare.equals("Ll") || bare.equals("Lt") || bare.equals("Lower")
                    || bare.equals("Upper") || bare.equals("javaLowerCase") || bare.equals("javaUpperCase")
                    || bare.equals("javaTitleCase") || bare.equals("Lowercase") || bare.equals("Uppercase")
                    || bare.equals("Titlecase")) {
                cls = CharProps.category("LC");
            }
        }
        return negate ? CharClass.not(cls) : cls;
    }

    /** A single escaped char at pos (after the backslash): \t \x41 \u0041 \0101 \cA or a non-letter. */
    private int literalEscape() {
        int at = pos;
        char c = src.charAt(pos++);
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
                return 7;
            case 'e':
                return 27;
            case 'c':
                if (pos >= len) {
                    throw error("Illegal control escape sequence", pos - 1);
                }
                return src.charAt(pos++) ^ 64;
            case '0':
                return octal();
            case 'x':
                return hex();
            case 'u': {
                int v = 0;
                for (int i = 0; i < 4; i++) {
                    int d = pos < len ? Character.digit(src.charAt(pos), 16) : -1;
                    if (d < 0) {
                        throw error("Illegal Unicode escape sequence", pos);
                    }
                    v = v * 16 + d;
                    pos++;
                }
                return v;
            }
            default:
                if (isLatinLetter(c)) {
                    throw error("Illegal/unsupported escape sequence", at);
                }
                if (Character.isHighSurrogate(c) && pos < len && Character.isLowSurrogate(src.charAt(pos))) {
                    return Character.toCodePoint(c, src.charAt(pos++));
                }
                return c;
        }
    }

    private int octal() {
        int first = pos < len ? src.charAt(pos) - '0' : -1;
        if (first < 0 || first > 7) {
            throw error("Illegal octal escape sequence", pos);
        }
        int v = first;
        pos++;
        // Three digits only when the value stays within \0377.
        int limit = first <= 3 ? 2 : 1;
        for (int i = 0; i < limit && pos < len && src.charAt(pos) >= '0' && src.charAt(pos) <= '7'; i++) {
            v = v * 8 + (src.charAt(pos++) - '0');
        }
        return v;
    }

    private int hex() {
        if (pos < len && src.charAt(pos) == '{') {
            int start = ++pos;
            long v = 0;
            while (pos < len && Character.digit(src.charAt(pos), 16) >= 0) {
                v = v * 16 + Character.digit(src.charAt(pos), 16);
                if (v > Character.MAX_CODE_POINT) {
                    throw error("Hexadecimal codepoint is too big", pos);
                }
                pos++;
            }
            if (pos == start && pos < len && src.charAt(pos) == '}') {
                throw error("Illegal hexadecimal escape sequence", start - 1);
            }
            if (pos == start || pos >= len || src.charAt(pos) != '}') {
                throw error("Unclosed hexadecimal escape sequence", pos);
            }
            pos++;
            return (int) v;
        }
        int d1 = pos < len ? Character.digit(src.charAt(pos), 16) : -1;
        int d2 = pos + 1 < len ? Character.digit(src.charAt(pos + 1), 16) : -1;
        if (d1 < 0 || d2 < 0) {
            throw error("Illegal hexadecimal escape sequence", pos);
        }
        pos += 2;
        return d1 * 16 + d2;
    }

    // ------------------------------------------------------------ classes

    /**
     * A bracket class after its '['. Items are unioned; "&&" intersects
     * what came before with what follows; a leading '^' complements the
     * whole class, nested classes included.
     */
    private CharClass charClass() {
        boolean negate = false;
        if (pos < len && src.charAt(pos) == '^') {
            negate = true;
            pos++;
        }
        CharClass.Ranges ranges = new CharClass.Ranges();
        CharClass others = null; // nested classes and escapes, unioned
        CharClass left = null; // the operand before "&&"
        boolean empty = true;
        boolean first = true;
        while (true) {
            if (has(Pattern.COMMENTS)) {
                skipIgnored();
            }
            if (pos >= len) {
                throw error("Unclosed character class", len - 1);
            }
            char c = src.charAt(pos);
            if (c == ']' && !first) {
                pos++;
                break;
            }
            first = false;
            if (c == '[') {
                pos++;
                others = union(others, charClass());
                empty = false;
                continue;
            }
            if (c == '&' && pos + 1 < len && src.charAt(pos + 1) == '&') {
                pos += 2;
                CharClass operand = empty ? null : finish(ranges, others);
                left = left == null ? operand : operand == null ? left : new CharClass.Intersection(left, operand);
                ranges = new CharClass.Ranges();
                others = null;
                empty = true;
                continue;
            }
            if (c == '\\') {
                pos++;
                if (pos >= len) {
                    throw error("Unclosed character class", len - 1);
                }
                if (src.charAt(pos) == 'Q') {
                    int end = src.indexOf("\\E", ++pos);
                    int stop = end < 0 ? len : end;
                    while (pos < stop) {
                        int q = nextCodePoint();
                        ranges.add(q, q);
                        empty = false;
                    }
                    pos = end < 0 ? len : end + 2;
                    continue;
                }
                CharClass cls = classEscape();
                if (cls != null) {
                    others = union(others, cls);
                    empty = false;
                    continue;
                }
                if (src.charAt(pos) >= '1' && src.charAt(pos) <= '9') {
                    throw error("Illegal/unsupported escape sequence", pos);
                }
                rangeFrom(literalEscape(), ranges);
                empty = false;
                continue;
            }
            rangeFrom(nextCodePoint(), ranges);
            empty = false;
        }
        CharClass result = empty ? null : finish(ranges, others);
        if (left != null) {
            result = result == null ? left : new CharClass.Intersection(left, result);
        }
        if (result == null) {
            result = new CharClass.Ranges();
        }
        return negate ? CharClass.not(result) : result;
    }

    /** Adds "from" or, when a '-' and an end follow, the range from..end. */
    private void rangeFrom(int from, CharClass.Ranges ranges) {
        if (pos + 1 == len && src.charAt(pos) == '-') {
            throw error("Illegal character range", len);
        }
        if (pos + 1 < len && src.charAt(pos) == '-' && src.charAt(pos + 1) != ']' && src.charAt(pos + 1) != '[') {
            pos++;
            int to;
            if (src.charAt(pos) == '\\') {
                pos++;
                if (pos >= len) {
                    throw error("Illegal character range", pos);
                }
                if (src.charAt(pos) == 'Q') {
                    throw error("Illegal character range", pos);
                }
                if (classEscapeAhead()) {
                    throw error("Illegal character range", pos);
                }
                to = literalEscape();
            } else {
                to = nextCodePoint();
            }
            if (to < from) {
                throw error("Illegal character range", pos - 1);
            }
            ranges.add(from, to);
            return;
        }
        ranges.add(from, from);
    }

    private boolean classEscapeAhead() {
        return "dDwWsShHvVpP".indexOf(src.charAt(pos)) >= 0;
    }

    private CharClass finish(CharClass.Ranges ranges, CharClass others) {
        CharClass r = null;
        if (ranges.count > 0) {
            r = caseMode() == Program.CASE_EXACT ? ranges
                    : new CharClass.CaseFolded(ranges, caseMode() == Program.CASE_UNICODE);
        }
        return union(r, others);
    }

    private static CharClass union(CharClass a, CharClass b) {
        if (a == null) {
            return b;
        }
        return b == null ? a : new CharClass.Union(a, b);
    }
}
