package java.util.regex;

import java.util.ArrayList;

/**
 * Turns an Ast into a Program. Runs of literal chars become one TEXT
 * instruction; a repeated single char or class becomes STAR, which the
 * engine steps through without one backtrack entry per char; other
 * repetitions become counted LOOPs; possessive repetitions are atomic.
 */
final class Compiler {

    private final Program p = new Program();
    private final ArrayList<int[]> loops = new ArrayList<int[]>();

    static Program compile(Ast root, int groupCount) {
        Compiler c = new Compiler();
        c.p.groupCount = groupCount;
        c.p.emit(Program.SAVE, 0, 0);
        c.emit(root);
        c.p.emit(Program.SAVE, 1, 0);
        c.p.emit(Program.MATCH, 0, 0);
        c.p.loopCount = c.loops.size();
        c.p.loopMin = new int[c.loops.size()];
        c.p.loopMax = new int[c.loops.size()];
        c.p.loopKind = new int[c.loops.size()];
        for (int i = 0; i < c.loops.size(); i++) {
            int[] l = c.loops.get(i);
            c.p.loopMin[i] = l[0];
            c.p.loopMax[i] = l[1];
            c.p.loopKind[i] = l[2];
        }
        c.p.firstChar = firstChar(root);
        c.p.anchoredStart = anchored(root);
        return c.p;
    }

    private void emit(Ast n) {
        if (n instanceof Ast.Char) {
            Ast.Char ch = (Ast.Char) n;
            p.emit(Program.CHAR, ch.cp, foldMode(ch));
        } else if (n instanceof Ast.Set) {
            p.emit(Program.SET, p.addSet(((Ast.Set) n).cls), 0);
        } else if (n instanceof Ast.Seq) {
            sequence(((Ast.Seq) n).items);
        } else if (n instanceof Ast.Alt) {
            alternation(((Ast.Alt) n).branches);
        } else if (n instanceof Ast.Group) {
            Ast.Group g = (Ast.Group) n;
            p.emit(Program.SAVE, g.number * 2, 0);
            emit(g.body);
            p.emit(Program.SAVE, g.number * 2 + 1, 0);
        } else if (n instanceof Ast.Repeat) {
            repeat((Ast.Repeat) n);
        } else if (n instanceof Ast.Atomic) {
            int at = p.emit(Program.BARRIER, Program.ATOMIC, 0);
            emit(((Ast.Atomic) n).body);
            p.emit(Program.CUT, Program.ATOMIC, 0);
            p.b[at] = p.size;
        } else if (n instanceof Ast.Look) {
            Ast.Look look = (Ast.Look) n;
            int at = p.emit(Program.BARRIER, look.kind, 0, look.body.minLength(), look.body.maxLength());
            emit(look.body);
            p.emit(Program.CUT, look.kind, 0);
            p.b[at] = p.size;
        } else if (n instanceof Ast.Assert) {
            p.emit(Program.ASSERT, ((Ast.Assert) n).kind, 0);
        } else if (n instanceof Ast.BackRef) {
            Ast.BackRef r = (Ast.BackRef) n;
            p.emit(Program.BACKREF, r.group, r.caseMode);
        }
        // Ast.Empty emits nothing.
    }

    /** The case mode a char needs: none when it has no other case. */
    private static int foldMode(Ast.Char ch) {
        if (ch.caseMode == Program.CASE_EXACT) {
            return Program.CASE_EXACT;
        }
        return caseless(ch.cp) ? Program.CASE_EXACT : ch.caseMode;
    }

    private static boolean caseless(int cp) {
        return Character.toUpperCase(cp) == cp && Character.toLowerCase(cp) == cp;
    }

    private void sequence(ArrayList<Ast> items) {
        int i = 0;
        while (i < items.size()) {
            int run = i;
            StringBuilder sb = new StringBuilder();
            int mode = -1;
            while (run < items.size() && items.get(run) instanceof Ast.Char) {
                Ast.Char ch = (Ast.Char) items.get(run);
                // Chars without case join any run; the others need the run's case mode.
                if (!caseless(ch.cp)) {
                    if (mode >= 0 && ch.caseMode != mode) {
                        break;
                    }
                    mode = ch.caseMode;
                }
                sb.appendCodePoint(ch.cp);
                run++;
            }
            if (run - i >= 2) {
                char[] chars = new char[sb.length()];
                sb.getChars(0, chars.length, chars, 0);
                p.emit(Program.TEXT, p.addText(chars), mode < 0 ? Program.CASE_EXACT : mode);
                i = run;
            } else {
                emit(items.get(i));
                i++;
            }
        }
    }

    private void alternation(ArrayList<Ast> branches) {
        int[] jumps = new int[branches.size()];
        for (int i = 0; i < branches.size(); i++) {
            if (i < branches.size() - 1) {
                int split = p.emit(Program.SPLIT, 0, 0);
                p.a[split] = p.size;
                emit(branches.get(i));
                jumps[i] = p.emit(Program.JMP, 0, 0);
                p.b[split] = p.size;
            } else {
                emit(branches.get(i));
            }
        }
        for (int i = 0; i < branches.size() - 1; i++) {
            p.a[jumps[i]] = p.size;
        }
    }

    private static boolean isOneChar(Ast n) {
        return n instanceof Ast.Char || n instanceof Ast.Set;
    }

    private void repeat(Ast.Repeat r) {
        if (r.max == 0) {
            return;
        }
        if (isOneChar(r.body)) {
            p.emit(Program.STAR, r.min, r.max, r.kind, 0);
            emit(r.body);
            return;
        }
        if (r.kind == Ast.POSSESSIVE) {
            int at = p.emit(Program.BARRIER, Program.ATOMIC, 0);
            loop(r.body, r.min, r.max, Ast.GREEDY);
            p.emit(Program.CUT, Program.ATOMIC, 0);
            p.b[at] = p.size;
            return;
        }
        if (r.min == 0 && r.max == 1) {
            // X? is a choice between X and nothing.
            int split = p.emit(Program.SPLIT, 0, 0);
            emit(r.body);
            if (r.kind == Ast.GREEDY) {
                p.a[split] = split + 1;
                p.b[split] = p.size;
            } else {
                p.a[split] = p.size;
                p.b[split] = split + 1;
            }
            return;
        }
        loop(r.body, r.min, r.max, r.kind);
    }

    /** LOOP_INIT k; L: LOOP k exit; LOOP_ENTER k; body; JMP L; exit: */
    private void loop(Ast body, int min, int max, int kind) {
        int k = loops.size();
        loops.add(new int[] {min, max, kind});
        p.emit(Program.LOOP_INIT, k, 0);
        int head = p.emit(Program.LOOP, k, 0);
        p.emit(Program.LOOP_ENTER, k, 0);
        emit(body);
        p.emit(Program.JMP, head, 0);
        p.b[head] = p.size;
    }

    /** A char that starts every match of n (compared exactly), or -1. */
    private static int firstChar(Ast n) {
        if (n instanceof Ast.Char) {
            Ast.Char ch = (Ast.Char) n;
            return foldMode(ch) == Program.CASE_EXACT && ch.cp < 0x10000 ? ch.cp : -1;
        }
        if (n instanceof Ast.Seq) {
            ArrayList<Ast> items = ((Ast.Seq) n).items;
            return items.isEmpty() ? -1 : firstChar(items.get(0));
        }
        if (n instanceof Ast.Group) {
            return firstChar(((Ast.Group) n).body);
        }
        if (n instanceof Ast.Atomic) {
            return firstChar(((Ast.Atomic) n).body);
        }
        if (n instanceof Ast.Repeat) {
            Ast.Repeat r = (Ast.Repeat) n;
            return r.min > 0 ? firstChar(r.body) : -1;
        }
        return -1;
    }

    /** Whether every match must begin at \A (or ^ without MULTILINE). */
    private static boolean anchored(Ast n) {
        if (n instanceof Ast.Assert) {
            return ((Ast.Assert) n).kind == Program.BEGIN_INPUT;
        }
        if (n instanceof Ast.Seq) {
            ArrayList<Ast> items = ((Ast.Seq) n).items;
            return !items.isEmpty() && anchored(items.get(0));
        }
        if (n instanceof Ast.Group) {
            return anchored(((Ast.Group) n).body);
        }
        return false;
    }
}
