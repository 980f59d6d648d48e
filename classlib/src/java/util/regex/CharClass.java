package java.util.regex;

/**
 * A set of code points: what one position of a character class, an escape
 * such as \d or \p{Lu}, or "." accepts. Classes combine into unions,
 * intersections and complements as the class syntax [a-z&&[^d-f]] builds
 * them.
 */
abstract class CharClass {

    abstract boolean has(int cp);

    /** Whether the class is a plain set of ranges (so it can be merged cheaply). */
    Ranges asRanges() {
        return null;
    }

    /** Sorted, possibly overlapping inclusive ranges [lo0, hi0, lo1, hi1, ...]. */
    static final class Ranges extends CharClass {
        int[] bounds = new int[8];
        int count;
        // Answers for chars below 256, filled by seal(); the common case.
        private boolean[] latin1;

        void add(int lo, int hi) {
            if (count * 2 + 2 > bounds.length) {
                int[] grown = new int[bounds.length * 2];
                System.arraycopy(bounds, 0, grown, 0, count * 2);
                bounds = grown;
            }
            bounds[count * 2] = lo;
            bounds[count * 2 + 1] = hi;
            count++;
            latin1 = null;
        }

        Ranges asRanges() {
            return this;
        }

        boolean has(int cp) {
            if (cp < 256) {
                boolean[] t = latin1;
                if (t == null) {
                    t = new boolean[256];
                    for (int c = 0; c < 256; c++) {
                        t[c] = scan(c);
                    }
                    latin1 = t;
                }
                return t[cp];
            }
            return scan(cp);
        }

        private boolean scan(int cp) {
            for (int i = 0; i < count; i++) {
                if (cp >= bounds[i * 2] && cp <= bounds[i * 2 + 1]) {
                    return true;
                }
            }
            return false;
        }
    }

    static Ranges range(int lo, int hi) {
        Ranges r = new Ranges();
        r.add(lo, hi);
        return r;
    }

    /** Ranges from a string of pairs: "azAZ" is a-z and A-Z. */
    static Ranges pairs(String s) {
        Ranges r = new Ranges();
        for (int i = 0; i + 1 < s.length(); i += 2) {
            r.add(s.charAt(i), s.charAt(i + 1));
        }
        return r;
    }

    static final class Union extends CharClass {
        private final CharClass a;
        private final CharClass b;

        Union(CharClass a, CharClass b) {
            this.a = a;
            this.b = b;
        }

        boolean has(int cp) {
            return a.has(cp) || b.has(cp);
        }
    }

    static final class Intersection extends CharClass {
        private final CharClass a;
        private final CharClass b;

        Intersection(CharClass a, CharClass b) {
            this.a = a;
            this.b = b;
        }

        boolean has(int cp) {
            return a.has(cp) && b.has(cp);
        }
    }

    static final class Complement extends CharClass {
        private final CharClass a;

        Complement(CharClass a) {
            this.a = a;
        }

        boolean has(int cp) {
            return !a.has(cp);
        }
    }

    static CharClass not(CharClass c) {
        return c instanceof Complement ? ((Complement) c).a : new Complement(c);
    }

    /**
     * Accepts a code point when it, its upper case or its lower case form is
     * in the inner set. Without Unicode case folding only ASCII letters fold,
     * as CASE_INSENSITIVE alone specifies.
     */
    static final class CaseFolded extends CharClass {
        private final CharClass a;
        private final boolean unicode;

        CaseFolded(CharClass a, boolean unicode) {
            this.a = a;
            this.unicode = unicode;
        }

        boolean has(int cp) {
            if (a.has(cp)) {
                return true;
            }
            if (unicode) {
                int u = Character.toUpperCase(cp);
                int l = Character.toLowerCase(cp);
                return a.has(u) || a.has(l) || a.has(Character.toLowerCase(u));
            }
            if (cp >= 'a' && cp <= 'z') {
                return a.has(cp - 32);
            }
            if (cp >= 'A' && cp <= 'Z') {
                return a.has(cp + 32);
            }
            return false;
        }
    }

    /** A class given by a predicate of CharProps (a category, script or named property). */
    static final class Property extends CharClass {
        private final int kind;
        private final int arg;

        Property(int kind, int arg) {
            this.kind = kind;
            this.arg = arg;
        }

        boolean has(int cp) {
            return CharProps.test(kind, arg, cp);
        }
    }

    /** The dot: any code point, or any but the line terminators. */
    static final class Dot extends CharClass {
        private final int mode;

        Dot(int mode) {
            this.mode = mode;
        }

        boolean has(int cp) {
            if (mode == Program.DOT_ALL) {
                return true;
            }
            if (mode == Program.DOT_UNIX) {
                return cp != '\n';
            }
            return !Program.isLineTerminator(cp);
        }
    }
}
