package java.util.regex;

/**
 * A compiled pattern: a list of instructions for the backtracking Engine.
 * Instruction i is op[i] with up to four int operands a[i]..d[i]; classes
 * and literal runs live in side tables.
 */
final class Program {

    // Instructions. "pos" is the current text position.
    static final int CHAR = 1; // a: code point, b: case mode
    static final int TEXT = 2; // a: index into texts, b: case mode
    static final int SET = 3; // a: index into sets
    static final int SPLIT = 4; // continue at a; on failure try b
    static final int JMP = 5; // continue at a
    static final int SAVE = 6; // register a = pos
    static final int ASSERT = 7; // a: ASSERT_* kind
    static final int BACKREF = 8; // a: group, b: case mode
    static final int LOOP_INIT = 9; // a: loop number; count = 0, no iteration yet
    static final int LOOP = 10; // a: loop, b: exit; the bounds are loopMin/loopMax/loopKind[a]
    static final int LOOP_ENTER = 11; // a: loop; one more iteration starts here
    static final int STAR = 12; // one-char instruction at pc + 1 repeated; a: min, b: max, c: kind
    static final int BARRIER = 13; // a: kind, b: continuation after the CUT, c/d: body's min/max length
    static final int CUT = 14; // a: kind; the body of the innermost barrier succeeded
    static final int MATCH = 15;

    // Case modes of CHAR, TEXT and BACKREF.
    static final int CASE_EXACT = 0;
    static final int CASE_ASCII = 1;
    static final int CASE_UNICODE = 2;

    // Kinds of barrier: the body of an atomic group or of a lookaround.
    static final int ATOMIC = 0;
    static final int AHEAD = 1;
    static final int NOT_AHEAD = 2;
    static final int BEHIND = 3;
    static final int NOT_BEHIND = 4;

    // Zero-width assertions.
    static final int BEGIN_INPUT = 1; // \A, ^ without MULTILINE
    static final int BEGIN_LINE = 2; // ^ with MULTILINE
    static final int BEGIN_LINE_UNIX = 3;
    static final int END_INPUT = 4; // \z
    static final int END_FINAL = 5; // \Z, $ without MULTILINE
    static final int END_FINAL_UNIX = 6;
    static final int END_LINE = 7; // $ with MULTILINE
    static final int END_LINE_UNIX = 8;
    static final int WORD_BOUNDARY = 9;
    static final int NOT_WORD_BOUNDARY = 10;
    static final int LAST_MATCH = 11; // \G
    static final int WORD_BOUNDARY_UNICODE = 12;
    static final int NOT_WORD_BOUNDARY_UNICODE = 13;

    // The dot's modes.
    static final int DOT_LINE = 0;
    static final int DOT_UNIX = 1;
    static final int DOT_ALL = 2;

    int[] op = new int[16];
    int[] a = new int[16];
    int[] b = new int[16];
    int[] c = new int[16];
    int[] d = new int[16];
    int size;
    CharClass[] sets = new CharClass[4];
    int setCount;
    char[][] texts = new char[4][];
    int textCount;

    int groupCount; // including group 0
    int loopCount;
    int[] loopMin;
    int[] loopMax;
    int[] loopKind; // Ast.GREEDY or Ast.LAZY
    /** A char every match starts with (exact case), or -1. */
    int firstChar = -1;
    /** Whether every match starts at \A (so find tries only the first position). */
    boolean anchoredStart;

    int emit(int opcode, int x, int y, int z, int w) {
        if (size == op.length) {
            op = grow(op);
            a = grow(a);
            b = grow(b);
            c = grow(c);
            d = grow(d);
        }
        op[size] = opcode;
        a[size] = x;
        b[size] = y;
        c[size] = z;
        d[size] = w;
        return size++;
    }

    int emit(int opcode, int x, int y) {
        return emit(opcode, x, y, 0, 0);
    }

    int addSet(CharClass cls) {
        if (setCount == sets.length) {
            CharClass[] grown = new CharClass[setCount * 2];
            System.arraycopy(sets, 0, grown, 0, setCount);
            sets = grown;
        }
        sets[setCount] = cls;
        return setCount++;
    }

    int addText(char[] t) {
        if (textCount == texts.length) {
            char[][] grown = new char[textCount * 2][];
            System.arraycopy(texts, 0, grown, 0, textCount);
            texts = grown;
        }
        texts[textCount] = t;
        return textCount++;
    }

    private static int[] grow(int[] x) {
        int[] y = new int[x.length * 2];
        System.arraycopy(x, 0, y, 0, x.length);
        return y;
    }

    /** The line terminators of "." and of ^ $ in MULTILINE mode. */
    static boolean isLineTerminator(int cp) {
        return cp == '\n' || cp == '\r' || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
    }
}
