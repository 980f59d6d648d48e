package java.util.regex;

/**
 * Runs a Program over a text by backtracking, without recursion: choice
 * points live on an explicit stack of 4-int frames, so deep inputs cost
 * heap, never interpreter stack.
 *
 * Register writes (group bounds, loop counters) are logged on the same
 * stack as RESTORE frames; backtracking pops frames, undoing writes until
 * it reaches a frame that offers another way to continue. Atomic groups and
 * lookarounds push a BARRIER frame; when their body succeeds, CUT drops the
 * choice frames above the barrier (keeping the RESTORE frames, so the
 * body's captures are still undone if matching later backtracks past it).
 */
final class Engine {

    private static final int F_CHOICE = 1; // pc, pos
    private static final int F_RESTORE = 2; // register, old value
    private static final int F_BARRIER = 3; // kind, continuation, position at entry
    private static final int F_STAR_BACK = 4; // STAR pc, position, lowest position
    private static final int F_STAR_FWD = 5; // STAR pc, position, count
    private static final int F_BEHIND_NEXT = 6; // body pc, next start, lowest start

    final Program prog;
    char[] text = new char[0];
    int length;
    int from;
    int to;
    boolean anchoringBounds = true;
    boolean transparentBounds;
    /** Where the last match ended, for \G. */
    int lastMatchEnd;
    /** Group bounds (2 per group), then loop counters and starts (2 per loop). */
    final int[] regs;
    private final int loopBase;
    private int[] stack = new int[64];
    private int sp;
    boolean hitEnd;
    boolean requireEnd;
    /** Set for matches(): the match must end at the region's end. */
    private boolean wholeRegion;

    Engine(Program prog) {
        this.prog = prog;
        this.loopBase = prog.groupCount * 2;
        this.regs = new int[loopBase + prog.loopCount * 2];
    }

    void setText(char[] text, int length) {
        this.text = text;
        this.length = length;
    }

    /** Tries to match at start (and only there); wholeRegion demands the match end at to. */
    boolean matchAt(int start, boolean wholeRegion) {
        hitEnd = false;
        requireEnd = false;
        this.wholeRegion = wholeRegion;
        clearRegisters();
        return run(start);
    }

    /** Finds the first match starting at or after start. */
    boolean search(int start) {
        hitEnd = false;
        requireEnd = false;
        wholeRegion = false;
        clearRegisters();
        if (prog.anchoredStart) {
            int lo = anchoringBounds ? from : 0;
            return start == lo && run(start);
        }
        int first = prog.firstChar;
        for (int i = start; i <= to; i++) {
            if (first >= 0) {
                while (i < to && text[i] != first) {
                    i++;
                }
                if (i >= to) {
                    hitEnd = true;
                    return false;
                }
            }
            // A match never starts between the two halves of a surrogate pair.
            if (i > from && i < to && Character.isLowSurrogate(text[i]) && Character.isHighSurrogate(text[i - 1])) {
                continue;
            }
            if (run(i)) {
                return true;
            }
        }
        return false;
    }

    private void push(int type, int x, int y, int z) {
        if (sp + 4 > stack.length) {
            int[] grown = new int[stack.length * 2];
            System.arraycopy(stack, 0, grown, 0, sp);
            stack = grown;
        }
        stack[sp] = type;
        stack[sp + 1] = x;
        stack[sp + 2] = y;
        stack[sp + 3] = z;
        sp += 4;
    }

    private void setReg(int r, int v) {
        if (regs[r] != v) {
            push(F_RESTORE, r, regs[r], 0);
            regs[r] = v;
        }
    }

    /**
     * Registers are cleared once per search, not per start position: a
     * failed attempt restores everything it wrote except what a negative
     * lookaround body captured, which Java also keeps.
     */
    private void clearRegisters() {
        for (int i = 0; i < regs.length; i++) {
            regs[i] = -1;
        }
    }

    private boolean run(int start) {
        sp = 0;
        final int[] op = prog.op;
        final int[] opA = prog.a;
        final int[] opB = prog.b;
        final int[] opC = prog.c;
        final int[] opD = prog.d;
        int pc = 0;
        int pos = start;
        while (true) {
            boolean ok = true;
            switch (op[pc]) {
                case Program.CHAR:
                case Program.SET: {
                    int np = one(pc, pos);
                    if (np < 0) {
                        ok = false;
                    } else {
                        pos = np;
                        pc++;
                    }
                    break;
                }
                case Program.TEXT: {
                    int np = text(prog.texts[opA[pc]], opB[pc], pos);
                    if (np < 0) {
                        ok = false;
                    } else {
                        pos = np;
                        pc++;
                    }
                    break;
                }
                case Program.SPLIT:
                    push(F_CHOICE, opB[pc], pos, 0);
                    pc = opA[pc];
                    break;
                case Program.JMP:
                    pc = opA[pc];
                    break;
                case Program.SAVE:
                    setReg(opA[pc], pos);
                    pc++;
                    break;
                case Program.ASSERT:
                    ok = assertion(opA[pc], pos);
                    pc++;
                    break;
                case Program.BACKREF: {
                    int np = backReference(opA[pc], opB[pc], pos);
                    if (np < 0) {
                        ok = false;
                    } else {
                        pos = np;
                        pc++;
                    }
                    break;
                }
                case Program.LOOP_INIT: {
                    int r = loopBase + opA[pc] * 2;
                    setReg(r, 0);
                    setReg(r + 1, -1);
                    pc++;
                    break;
                }
                case Program.LOOP: {
                    int k = opA[pc];
                    int r = loopBase + k * 2;
                    int count = regs[r];
                    int exit = opB[pc];
                    if (count > 0 && pos == regs[r + 1]) {
                        // An iteration that matched nothing ends the loop.
                        pc = exit;
                    } else if (count < prog.loopMin[k]) {
                        pc++;
                    } else if (count < prog.loopMax[k]) {
                        if (prog.loopKind[k] == Ast.GREEDY) {
                            push(F_CHOICE, exit, pos, 0);
                            pc++;
                        } else {
                            push(F_CHOICE, pc + 1, pos, 0);
                            pc = exit;
                        }
                    } else {
                        pc = exit;
                    }
                    break;
                }
                case Program.LOOP_ENTER: {
                    int r = loopBase + opA[pc] * 2;
                    setReg(r, regs[r] + 1);
                    setReg(r + 1, pos);
                    pc++;
                    break;
                }
                case Program.STAR: {
                    int min = opA[pc];
                    int max = opB[pc];
                    int count = 0;
                    int p = pos;
                    while (count < min) {
                        int np = one(pc + 1, p);
                        if (np < 0) {
                            break;
                        }
                        p = np;
                        count++;
                    }
                    if (count < min) {
                        ok = false;
                        break;
                    }
                    int lowest = p;
                    if (opC[pc] == Ast.LAZY) {
                        if (count < max) {
                            push(F_STAR_FWD, pc, p, count);
                        }
                    } else {
                        while (count < max) {
                            int np = one(pc + 1, p);
                            if (np < 0) {
                                break;
                            }
                            p = np;
                            count++;
                        }
                        if (opC[pc] == Ast.GREEDY && p > lowest) {
                            push(F_STAR_BACK, pc, p, lowest);
                        }
                    }
                    pos = p;
                    pc += 2;
                    break;
                }
                case Program.BARRIER: {
                    int kind = opA[pc];
                    push(F_BARRIER, kind, opB[pc], pos);
                    if (kind == Program.BEHIND || kind == Program.NOT_BEHIND) {
                        // Try the starts from the nearest (shortest body) back to the farthest.
                        int bound = transparentBounds ? 0 : from;
                        int maxLen = opD[pc];
                        int lowest = maxLen == Ast.UNBOUNDED ? bound : Math.max(bound, pos - maxLen);
                        int first = pos - opC[pc];
                        if (first < lowest) {
                            ok = false;
                            break;
                        }
                        if (first > lowest) {
                            push(F_BEHIND_NEXT, pc + 1, first - 1, lowest);
                        }
                        pos = first;
                    }
                    pc++;
                    break;
                }
                case Program.CUT: {
                    int kind = opA[pc];
                    int bi = sp - 4;
                    while (stack[bi] != F_BARRIER) {
                        bi -= 4;
                    }
                    int entry = stack[bi + 3];
                    if ((kind == Program.BEHIND || kind == Program.NOT_BEHIND) && pos != entry) {
                        ok = false;
                        break;
                    }
                    if (kind == Program.NOT_AHEAD || kind == Program.NOT_BEHIND) {
                        // The body matched, so the negative lookaround fails. Like Java, the
                        // captures its body made are kept (its frames go without undoing them).
                        sp = bi;
                        ok = false;
                        break;
                    }
                    int w = bi;
                    for (int f = bi + 4; f < sp; f += 4) {
                        if (stack[f] == F_RESTORE) {
                            stack[w] = F_RESTORE;
                            stack[w + 1] = stack[f + 1];
                            stack[w + 2] = stack[f + 2];
                            w += 4;
                        }
                    }
                    sp = w;
                    if (kind != Program.ATOMIC) {
                        pos = entry;
                    }
                    pc++;
                    break;
                }
                case Program.MATCH:
                    if (wholeRegion && pos != to) {
                        ok = false;
                        break;
                    }
                    return true;
                default:
                    throw new IllegalStateException("bad regex instruction");
            }
            if (ok) {
                continue;
            }
            // Backtrack to the most recent frame that offers another way on.
            boolean resumed = false;
            while (sp > 0 && !resumed) {
                sp -= 4;
                int x = stack[sp + 1];
                int y = stack[sp + 2];
                int z = stack[sp + 3];
                switch (stack[sp]) {
                    case F_RESTORE:
                        regs[x] = y;
                        break;
                    case F_CHOICE:
                        pc = x;
                        pos = y;
                        resumed = true;
                        break;
                    case F_BARRIER:
                        // A negative lookaround whose body failed everywhere succeeds.
                        if (x == Program.NOT_AHEAD || x == Program.NOT_BEHIND) {
                            pc = y;
                            pos = z;
                            resumed = true;
                        }
                        break;
                    case F_STAR_BACK: {
                        int np = y - 1;
                        if (np > z && Character.isLowSurrogate(text[np]) && Character.isHighSurrogate(text[np - 1])) {
                            np--;
                        }
                        if (np > z) {
                            push(F_STAR_BACK, x, np, z);
                        }
                        pc = x + 2;
                        pos = np;
                        resumed = true;
                        break;
                    }
                    case F_STAR_FWD: {
                        int np = one(x + 1, y);
                        if (np >= 0) {
                            if (z + 1 < opB[x]) {
                                push(F_STAR_FWD, x, np, z + 1);
                            }
                            pc = x + 2;
                            pos = np;
                            resumed = true;
                        }
                        break;
                    }
                    case F_BEHIND_NEXT:
                        if (y > z) {
                            push(F_BEHIND_NEXT, x, y - 1, z);
                        }
                        pc = x;
                        pos = y;
                        resumed = true;
                        break;
                    default:
                        break;
                }
            }
            if (!resumed) {
                return false;
            }
        }
    }

    /** Matches the CHAR or SET instruction at pc against one code point at p; the new position or -1. */
    private int one(int pc, int p) {
        if (p >= to) {
            hitEnd = true;
            return -1;
        }
        int c = text[p];
        int n = 1;
        if (c >= 0xd800 && c <= 0xdbff && p + 1 < to && Character.isLowSurrogate(text[p + 1])) {
            c = Character.toCodePoint((char) c, text[p + 1]);
            n = 2;
        }
        if (prog.op[pc] == Program.SET) {
            return prog.sets[prog.a[pc]].has(c) ? p + n : -1;
        }
        return same(prog.a[pc], c, prog.b[pc]) ? p + n : -1;
    }

    private static boolean same(int want, int got, int caseMode) {
        if (want == got) {
            return true;
        }
        if (caseMode == Program.CASE_ASCII) {
            return want < 128 && got < 128 && (want | 0x20) == (got | 0x20) && (got | 0x20) >= 'a'
                    && (got | 0x20) <= 'z';
        }
        if (caseMode == Program.CASE_UNICODE) {
            int u = Character.toUpperCase(got);
            return u == Character.toUpperCase(want) || Character.toLowerCase(u) == Character.toLowerCase(want);
        }
        return false;
    }

    private int text(char[] t, int caseMode, int pos) {
        int n = t.length;
        int avail = Math.min(n, to - pos);
        for (int i = 0; i < avail; i++) {
            if (!same(t[i], text[pos + i], caseMode)) {
                return -1;
            }
        }
        if (avail < n) {
            // The text ran out while it still agreed: more input could match.
            hitEnd = true;
            return -1;
        }
        return pos + n;
    }

    private int backReference(int group, int caseMode, int pos) {
        if (group >= prog.groupCount) {
            return -1;
        }
        int s = regs[group * 2];
        int e = regs[group * 2 + 1];
        if (s < 0 || e < 0) {
            return -1;
        }
        int n = e - s;
        if (pos + n > to) {
            hitEnd = true;
            return -1;
        }
        for (int i = 0; i < n; i++) {
            if (!same(text[s + i], text[pos + i], caseMode)) {
                return -1;
            }
        }
        return pos + n;
    }

    private boolean isWord(int p, boolean unicode) {
        int c = text[p];
        if (unicode) {
            return CharProps.test(CharProps.PREDICATE, CharProps.U_WORD, c);
        }
        return c == '_' || Character.isLetterOrDigit((char) c);
    }

    private boolean assertion(int kind, int pos) {
        int lo = anchoringBounds ? from : 0;
        int hi = anchoringBounds ? to : length;
        switch (kind) {
            case Program.BEGIN_INPUT:
                return pos == lo;
            case Program.BEGIN_LINE:
                if (pos == lo) {
                    return true;
                }
                if (pos >= hi) {
                    // No line starts after a terminator at the very end.
                    hitEnd = true;
                    return false;
                }
                return Program.isLineTerminator(text[pos - 1]) && !(text[pos - 1] == '\r' && text[pos] == '\n');
            case Program.BEGIN_LINE_UNIX:
                if (pos == lo) {
                    return true;
                }
                return pos < hi && text[pos - 1] == '\n';
            case Program.END_INPUT:
                if (pos >= to) {
                    hitEnd = true;
                    requireEnd = true;
                }
                return pos == hi;
            case Program.END_FINAL:
            case Program.END_FINAL_UNIX:
                return endFinal(pos, hi, kind == Program.END_FINAL_UNIX);
            case Program.END_LINE:
                if (pos >= hi) {
                    hitEnd = true;
                    requireEnd = true;
                    return true;
                }
                if (text[pos] == '\n' && pos > 0 && text[pos - 1] == '\r') {
                    return false;
                }
                return Program.isLineTerminator(text[pos]);
            case Program.END_LINE_UNIX:
                if (pos >= hi) {
                    hitEnd = true;
                    requireEnd = true;
                    return true;
                }
                return text[pos] == '\n';
            case Program.WORD_BOUNDARY:
            case Program.NOT_WORD_BOUNDARY:
            case Program.WORD_BOUNDARY_UNICODE:
            case Program.NOT_WORD_BOUNDARY_UNICODE: {
                boolean unicode = kind == Program.WORD_BOUNDARY_UNICODE || kind == Program.NOT_WORD_BOUNDARY_UNICODE;
                int left = transparentBounds ? 0 : from;
                int right = transparentBounds ? length : to;
                if (pos >= to) {
                    hitEnd = true;
                }
                boolean before = pos > left && isWord(pos - 1, unicode);
                boolean after = pos < right && isWord(pos, unicode);
                boolean boundary = before != after;
                return kind == Program.WORD_BOUNDARY || kind == Program.WORD_BOUNDARY_UNICODE ? boundary : !boundary;
            }
            case Program.LAST_MATCH:
                return pos == lastMatchEnd;
            default:
                return false;
        }
    }

    /** $ without MULTILINE and \Z: at the end, or before a line terminator that ends the input. */
    private boolean endFinal(int pos, int hi, boolean unix) {
        if (pos >= hi) {
            hitEnd = true;
            requireEnd = true;
            return true;
        }
        if (unix) {
            if (pos == hi - 1 && text[pos] == '\n') {
                hitEnd = true;
                requireEnd = true;
                return true;
            }
            return false;
        }
        if (pos == hi - 2 && text[pos] == '\r' && text[pos + 1] == '\n') {
            hitEnd = true;
            requireEnd = true;
            return true;
        }
        if (pos == hi - 1 && Program.isLineTerminator(text[pos])) {
            if (text[pos] == '\n' && pos > 0 && text[pos - 1] == '\r') {
                return false;
            }
            hitEnd = true;
            requireEnd = true;
            return true;
        }
        return false;
    }
}
