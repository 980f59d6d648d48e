package java.util.regex;

/**
 * One step of a compiled pattern. Matching is backtracking: each node
 * matches at position i and then asks its successor to match the rest, so a
 * false answer makes the caller try its next alternative.
 */
abstract class Node {

    Node next;

    abstract boolean match(State st, int i);

    /** The text and the capture positions of one match attempt. */
    static final class State {
        final CharSequence text;
        final int end;
        final int[] groupStart;
        final int[] groupEnd;
        final int[] loopCount;
        final int[] loopStart;
        final boolean ignoreCase;
        int matchEnd = -1;
        boolean requireEnd;

        State(CharSequence text, int end, int groups, int loops, boolean ignoreCase) {
            this.text = text;
            this.end = end;
            this.groupStart = new int[groups];
            this.groupEnd = new int[groups];
            this.loopCount = new int[loops];
            this.loopStart = new int[loops];
            this.ignoreCase = ignoreCase;
        }

        void clearGroups() {
            for (int i = 0; i < groupStart.length; i++) {
                groupStart[i] = -1;
                groupEnd[i] = -1;
            }
        }
    }

    /** The end of the pattern: records where the match ended. */
    static final class Accept extends Node {
        boolean match(State st, int i) {
            if (st.requireEnd && i != st.end) {
                return false;
            }
            st.matchEnd = i;
            return true;
        }
    }

    /** Does nothing; joins the branches of an alternation. */
    static final class Join extends Node {
        boolean match(State st, int i) {
            return next.match(st, i);
        }
    }

    static boolean sameChar(char a, char b, boolean ignoreCase) {
        if (a == b) {
            return true;
        }
        return ignoreCase && (Character.toLowerCase(a) == Character.toLowerCase(b)
                || Character.toUpperCase(a) == Character.toUpperCase(b));
    }

    /** A run of literal chars, matched without recursion between them. */
    static final class Text extends Node {
        final char[] chars;

        Text(char[] chars) {
            this.chars = chars;
        }

        boolean match(State st, int i) {
            int n = chars.length;
            if (i + n > st.end) {
                return false;
            }
            for (int k = 0; k < n; k++) {
                if (!sameChar(st.text.charAt(i + k), chars[k], st.ignoreCase)) {
                    return false;
                }
            }
            return next.match(st, i + n);
        }
    }

    /** A node that matches exactly one char. */
    abstract static class OneChar extends Node {
        abstract boolean accepts(char ch, boolean ignoreCase);
    }

    static final class Literal extends OneChar {
        final char c;

        Literal(char c) {
            this.c = c;
        }

        boolean accepts(char ch, boolean ignoreCase) {
            return sameChar(ch, c, ignoreCase);
        }

        boolean match(State st, int i) {
            return i < st.end && sameChar(st.text.charAt(i), c, st.ignoreCase) && next.match(st, i + 1);
        }
    }

    /** A set of chars: ranges, nested sets (\d, \w, ...), possibly negated. */
    static final class CharSet extends OneChar {
        final boolean negated;
        private int[] ranges = new int[8];
        private int rangeCount;
        private CharSet[] parts = new CharSet[2];
        private int partCount;
        int special;

        static final int DIGIT = 1;
        static final int WORD = 2;
        static final int SPACE = 3;
        static final int ANY_BUT_NEWLINE = 4;

        CharSet(boolean negated) {
            this.negated = negated;
        }

        static CharSet special(int kind, boolean negated) {
            CharSet s = new CharSet(negated);
            s.special = kind;
            return s;
        }

        void addRange(int from, int to) {
            if (rangeCount + 2 > ranges.length) {
                int[] bigger = new int[ranges.length * 2];
                System.arraycopy(ranges, 0, bigger, 0, rangeCount);
                ranges = bigger;
            }
            ranges[rangeCount++] = from;
            ranges[rangeCount++] = to;
        }

        void addPart(CharSet part) {
            if (partCount == parts.length) {
                CharSet[] bigger = new CharSet[parts.length * 2];
                System.arraycopy(parts, 0, bigger, 0, partCount);
                parts = bigger;
            }
            parts[partCount++] = part;
        }

        boolean accepts(char ch, boolean ignoreCase) {
            return contains(ch, ignoreCase);
        }

        boolean contains(char c, boolean ignoreCase) {
            boolean in = containsExactly(c);
            if (!in && ignoreCase) {
                in = containsExactly(Character.toLowerCase(c)) || containsExactly(Character.toUpperCase(c));
            }
            return in != negated;
        }

        private boolean containsExactly(char c) {
            switch (special) {
                case DIGIT:
                    return c >= '0' && c <= '9';
                case WORD:
                    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
                case SPACE:
                    return c == ' ' || c == '\t' || c == '\n' || c == '\u000b' || c == '\f' || c == '\r';
                case ANY_BUT_NEWLINE:
                    return c != '\n' && c != '\r' && c != '\u0085' && c != '\u2028' && c != '\u2029';
                default:
                    break;
            }
            for (int k = 0; k < rangeCount; k += 2) {
                if (c >= ranges[k] && c <= ranges[k + 1]) {
                    return true;
                }
            }
            for (int k = 0; k < partCount; k++) {
                if (parts[k].contains(c, false)) {
                    return true;
                }
            }
            return false;
        }

        boolean match(State st, int i) {
            return i < st.end && contains(st.text.charAt(i), st.ignoreCase) && next.match(st, i + 1);
        }
    }

    static final class LineStart extends Node {
        final boolean multiline;

        LineStart(boolean multiline) {
            this.multiline = multiline;
        }

        boolean match(State st, int i) {
            boolean at = i == 0 || (multiline && st.text.charAt(i - 1) == '\n');
            return at && next.match(st, i);
        }
    }

    static final class LineEnd extends Node {
        final boolean multiline;

        LineEnd(boolean multiline) {
            this.multiline = multiline;
        }

        boolean match(State st, int i) {
            boolean at = i == st.end || (multiline && st.text.charAt(i) == '\n')
                    || (i == st.end - 1 && st.text.charAt(i) == '\n');
            return at && next.match(st, i);
        }
    }

    static final class WordBoundary extends Node {
        final boolean negated;

        WordBoundary(boolean negated) {
            this.negated = negated;
        }

        private static boolean isWord(State st, int i) {
            if (i < 0 || i >= st.end) {
                return false;
            }
            char c = st.text.charAt(i);
            return Character.isLetterOrDigit(c) || c == '_';
        }

        boolean match(State st, int i) {
            boolean at = isWord(st, i - 1) != isWord(st, i);
            return at != negated && next.match(st, i);
        }
    }

    static final class GroupStart extends Node {
        final int group;

        GroupStart(int group) {
            this.group = group;
        }

        boolean match(State st, int i) {
            int old = st.groupStart[group];
            st.groupStart[group] = i;
            if (next.match(st, i)) {
                return true;
            }
            st.groupStart[group] = old;
            return false;
        }
    }

    static final class GroupEnd extends Node {
        final int group;

        GroupEnd(int group) {
            this.group = group;
        }

        boolean match(State st, int i) {
            int old = st.groupEnd[group];
            st.groupEnd[group] = i;
            if (next.match(st, i)) {
                return true;
            }
            st.groupEnd[group] = old;
            return false;
        }
    }

    /** A back reference \n to a captured group. */
    static final class BackReference extends Node {
        final int group;

        BackReference(int group) {
            this.group = group;
        }

        boolean match(State st, int i) {
            int s = st.groupStart[group];
            int e = st.groupEnd[group];
            if (s < 0 || e < 0) {
                return false;
            }
            int n = e - s;
            if (i + n > st.end) {
                return false;
            }
            for (int k = 0; k < n; k++) {
                if (!sameChar(st.text.charAt(s + k), st.text.charAt(i + k), st.ignoreCase)) {
                    return false;
                }
            }
            return next.match(st, i + n);
        }
    }

    /** Tries each branch in order; every branch ends in a Join leading to next. */
    static final class Alternation extends Node {
        Node[] branches;

        boolean match(State st, int i) {
            for (int k = 0; k < branches.length; k++) {
                if (branches[k].match(st, i)) {
                    return true;
                }
            }
            return false;
        }
    }

    /**
     * body repeated min..max times. The body's last node is a LoopEnd that
     * comes back here; the iteration count lives in the State so that nested
     * entries of the same loop keep their own counts.
     */
    static final class Loop extends Node {
        Node body;
        int min;
        int max;
        boolean greedy;
        int id;

        boolean match(State st, int i) {
            int oldCount = st.loopCount[id];
            int oldStart = st.loopStart[id];
            st.loopCount[id] = 0;
            st.loopStart[id] = i;
            boolean r = iterate(st, i);
            st.loopCount[id] = oldCount;
            st.loopStart[id] = oldStart;
            return r;
        }

        boolean iterate(State st, int i) {
            int count = st.loopCount[id];
            if (greedy) {
                if (count < max) {
                    st.loopCount[id] = count + 1;
                    if (body.match(st, i)) {
                        return true;
                    }
                    st.loopCount[id] = count;
                }
                return count >= min && next.match(st, i);
            }
            if (count >= min && next.match(st, i)) {
                return true;
            }
            if (count < max) {
                st.loopCount[id] = count + 1;
                if (body.match(st, i)) {
                    return true;
                }
                st.loopCount[id] = count;
            }
            return false;
        }
    }

    static final class LoopEnd extends Node {
        final Loop loop;

        LoopEnd(Loop loop) {
            this.loop = loop;
        }

        boolean match(State st, int i) {
            int id = loop.id;
            int start = st.loopStart[id];
            // An iteration that consumed nothing cannot make progress.
            if (i == start && st.loopCount[id] > loop.min) {
                return false;
            }
            st.loopStart[id] = i;
            boolean r = loop.iterate(st, i);
            st.loopStart[id] = start;
            return r;
        }
    }

    /** A repeated single char: counted without recursion, then backed off. */
    static final class CharLoop extends Node {
        final OneChar atom;
        final int min;
        final int max;
        final boolean greedy;

        CharLoop(OneChar atom, int min, int max, boolean greedy) {
            this.atom = atom;
            this.min = min;
            this.max = max;
            this.greedy = greedy;
        }

        boolean match(State st, int i) {
            int n = 0;
            if (greedy) {
                while (n < max && i + n < st.end && atom.accepts(st.text.charAt(i + n), st.ignoreCase)) {
                    n++;
                }
                for (int k = n; k >= min; k--) {
                    if (next.match(st, i + k)) {
                        return true;
                    }
                }
                return false;
            }
            while (n < min) {
                if (i + n >= st.end || !atom.accepts(st.text.charAt(i + n), st.ignoreCase)) {
                    return false;
                }
                n++;
            }
            while (true) {
                if (next.match(st, i + n)) {
                    return true;
                }
                if (n >= max || i + n >= st.end || !atom.accepts(st.text.charAt(i + n), st.ignoreCase)) {
                    return false;
                }
                n++;
            }
        }
    }
}
