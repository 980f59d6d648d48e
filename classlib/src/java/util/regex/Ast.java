package java.util.regex;

import java.util.ArrayList;

/**
 * The parsed form of a pattern: a tree the parser builds and the compiler
 * turns into a Program. Each node also knows the shortest and longest text
 * it can match, which lookbehind needs.
 */
abstract class Ast {

    static final int UNBOUNDED = Integer.MAX_VALUE;

    abstract int minLength();

    /** The longest match, or UNBOUNDED. */
    abstract int maxLength();

    static int add(int a, int b) {
        return a == UNBOUNDED || b == UNBOUNDED || (long) a + b >= UNBOUNDED ? UNBOUNDED : a + b;
    }

    /** Matches nothing but always succeeds. */
    static final class Empty extends Ast {
        int minLength() {
            return 0;
        }

        int maxLength() {
            return 0;
        }
    }

    /** One code point, compared with the given case mode (Program.CASE_*). */
    static final class Char extends Ast {
        final int cp;
        final int caseMode;

        Char(int cp, int caseMode) {
            this.cp = cp;
            this.caseMode = caseMode;
        }

        int minLength() {
            return Character.charCount(cp);
        }

        int maxLength() {
            return Character.charCount(cp);
        }
    }

    /** One code point out of a class. */
    static final class Set extends Ast {
        final CharClass cls;

        Set(CharClass cls) {
            this.cls = cls;
        }

        int minLength() {
            return 1;
        }

        int maxLength() {
            return 2;
        }
    }

    static final class Seq extends Ast {
        final ArrayList<Ast> items = new ArrayList<Ast>();

        int minLength() {
            int n = 0;
            for (int i = 0; i < items.size(); i++) {
                n = add(n, items.get(i).minLength());
            }
            return n;
        }

        int maxLength() {
            int n = 0;
            for (int i = 0; i < items.size(); i++) {
                n = add(n, items.get(i).maxLength());
            }
            return n;
        }
    }

    static final class Alt extends Ast {
        final ArrayList<Ast> branches = new ArrayList<Ast>();

        int minLength() {
            int n = UNBOUNDED;
            for (int i = 0; i < branches.size(); i++) {
                n = Math.min(n, branches.get(i).minLength());
            }
            return n;
        }

        int maxLength() {
            int n = 0;
            for (int i = 0; i < branches.size(); i++) {
                n = Math.max(n, branches.get(i).maxLength());
            }
            return n;
        }
    }

    /** A capturing group. */
    static final class Group extends Ast {
        final int number;
        final Ast body;

        Group(int number, Ast body) {
            this.number = number;
            this.body = body;
        }

        int minLength() {
            return body.minLength();
        }

        int maxLength() {
            return body.maxLength();
        }
    }

    static final int GREEDY = 0;
    static final int LAZY = 1;
    static final int POSSESSIVE = 2;

    static final class Repeat extends Ast {
        final Ast body;
        final int min;
        final int max;
        final int kind;

        Repeat(Ast body, int min, int max, int kind) {
            this.body = body;
            this.min = min;
            this.max = max;
            this.kind = kind;
        }

        int minLength() {
            int one = body.minLength();
            if (min == 0 || one == 0) {
                return 0;
            }
            long n = (long) one * min;
            return n >= UNBOUNDED ? UNBOUNDED : (int) n;
        }

        int maxLength() {
            int one = body.maxLength();
            if (max == 0 || one == 0) {
                return 0;
            }
            if (one == UNBOUNDED || max == UNBOUNDED) {
                return UNBOUNDED;
            }
            long n = (long) one * max;
            return n >= UNBOUNDED ? UNBOUNDED : (int) n;
        }
    }

    /** (?>...): once matched, never re-entered by backtracking. */
    static final class Atomic extends Ast {
        final Ast body;

        Atomic(Ast body) {
            this.body = body;
        }

        int minLength() {
            return body.minLength();
        }

        int maxLength() {
            return body.maxLength();
        }
    }

    /** A lookahead or lookbehind (Program.LOOK_* kind); matches no text itself. */
    static final class Look extends Ast {
        final int kind;
        final Ast body;

        Look(int kind, Ast body) {
            this.kind = kind;
            this.body = body;
        }

        int minLength() {
            return 0;
        }

        int maxLength() {
            return 0;
        }
    }

    /** A zero-width test: an Program.ASSERT_* kind. */
    static final class Assert extends Ast {
        final int kind;

        Assert(int kind) {
            this.kind = kind;
        }

        int minLength() {
            return 0;
        }

        int maxLength() {
            return 0;
        }
    }

    static final class BackRef extends Ast {
        final int group;
        final int caseMode;

        BackRef(int group, int caseMode) {
            this.group = group;
            this.caseMode = caseMode;
        }

        int minLength() {
            return 0;
        }

        int maxLength() {
            return UNBOUNDED;
        }
    }
}
