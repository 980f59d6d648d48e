package java.util.regex;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * A compiled regular expression with Java's syntax: classes with union,
 * intersection and subtraction, \p{...} properties, greedy, reluctant and
 * possessive quantifiers, capturing, named and atomic groups, back
 * references, lookahead and lookbehind, the anchors and boundaries, and
 * the flags, given to compile or inline as (?imsxdUu-imsx).
 *
 * The Parser reads the text into an Ast, the Compiler turns it into a
 * Program, and each Matcher runs the Program with its own Engine.
 */
public final class Pattern implements java.io.Serializable {

    public static final int UNIX_LINES = 0x01;
    public static final int CASE_INSENSITIVE = 0x02;
    public static final int COMMENTS = 0x04;
    public static final int MULTILINE = 0x08;
    public static final int LITERAL = 0x10;
    public static final int DOTALL = 0x20;
    public static final int UNICODE_CASE = 0x40;
    public static final int CANON_EQ = 0x80;
    public static final int UNICODE_CHARACTER_CLASS = 0x100;

    private static final int ALL_FLAGS = 0x1ff;

    private static final long serialVersionUID = 5073258162644648461L;

    // Streams carry the pattern text and flags; reading compiles them again.
    private final String pattern;
    private final int flags;
    final transient Program program;
    /** Group names and their numbers. */
    final transient HashMap<String, Integer> names;

    private Pattern(String source, int flags) {
        if ((flags & ~ALL_FLAGS) != 0) {
            throw new IllegalArgumentException("Unknown flag 0x" + Integer.toHexString(flags));
        }
        this.pattern = source;
        this.flags = flags;
        if ((flags & LITERAL) != 0) {
            int caseMode = (flags & CASE_INSENSITIVE) == 0 ? Program.CASE_EXACT
                    : (flags & UNICODE_CASE) != 0 ? Program.CASE_UNICODE : Program.CASE_ASCII;
            Ast.Seq seq = new Ast.Seq();
            for (int i = 0; i < source.length(); ) {
                int cp = source.codePointAt(i);
                seq.items.add(new Ast.Char(cp, caseMode));
                i += Character.charCount(cp);
            }
            program = Compiler.compile(seq, 1);
            names = new HashMap<String, Integer>();
        } else {
            Parser parser = new Parser(source, flags);
            Ast root = parser.parse();
            program = Compiler.compile(root, parser.groupCount);
            names = parser.names;
        }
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

    /** A pattern that matches s literally: s inside \Q...\E, with any \E in s split out. */
    public static String quote(String s) {
        int e = s.indexOf("\\E");
        if (e < 0) {
            return "\\Q" + s + "\\E";
        }
        StringBuilder sb = new StringBuilder(s.length() * 2);
        sb.append("\\Q");
        int from = 0;
        while (e >= 0) {
            sb.append(s, from, e).append("\\E\\\\E\\Q");
            from = e + 2;
            e = s.indexOf("\\E", from);
        }
        return sb.append(s, from, s.length()).append("\\E").toString();
    }

    public String pattern() {
        return pattern;
    }

    public String toString() {
        return pattern;
    }

    public int flags() {
        return flags;
    }

    public Matcher matcher(CharSequence input) {
        if (input == null) {
            throw new NullPointerException();
        }
        return new Matcher(this, input);
    }

    public String[] split(CharSequence input) {
        return split(input, 0);
    }

    /**
     * The pieces of input around the matches. A zero-width match at the
     * start yields no leading empty piece; a positive limit caps the number
     * of pieces (the last one keeps the rest); limit 0 drops trailing empty
     * pieces.
     */
    public String[] splitWithDelimiters(CharSequence input, int limit) {
        String text = input.toString();
        ArrayList<String> parts = new ArrayList<String>();
        Matcher m = matcher(text);
        int index = 0;
        int applied = 0;
        while (m.find()) {
            if (limit > 0 && applied == limit - 1) {
                break;
            }
            if (index == 0 && m.start() == 0 && m.end() == 0) {
                continue;
            }
            parts.add(text.substring(index, m.start()));
            parts.add(text.substring(m.start(), m.end()));
            index = m.end();
            applied++;
        }
        parts.add(text.substring(index));
        int size = parts.size();
        if (limit == 0) {
            while (size > 0 && parts.get(size - 1).length() == 0) {
                size--;
            }
        }
        return parts.subList(0, size).toArray(new String[size]);
    }

    public String[] split(CharSequence input, int limit) {
        String text = input.toString();
        ArrayList<String> parts = new ArrayList<String>();
        Matcher m = matcher(text);
        int index = 0;
        while (m.find()) {
            if (limit > 0 && parts.size() == limit - 1) {
                break;
            }
            if (index == 0 && m.start() == 0 && m.end() == 0) {
                continue;
            }
            parts.add(text.substring(index, m.start()));
            index = m.end();
        }
        if (index == 0) {
            return new String[] {text};
        }
        parts.add(text.substring(index));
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

    private Object readResolve() throws java.io.ObjectStreamException {
        try {
            return new Pattern(pattern, flags);
        } catch (RuntimeException e) {
            java.io.InvalidObjectException failure = new java.io.InvalidObjectException("invalid pattern in stream");
            failure.initCause(e);
            throw failure;
        }
    }
}
