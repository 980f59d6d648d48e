package kiv.sys;

/**
 * Counts live instances per class, to see which classes grow between two
 * points of a program. The native table sits in slot 0.
 */
public class ClassCounter {

    private int nativeCounter;

    private static final int OP_CREATE = 0;
    private static final int OP_RECOUNT = 1;
    private static final int OP_DIFFERENCES = 2;

    private native Object nativeOp(int op, Object a, Object b);

    /** Makes the table and counts the heap as it is now. */
    public ClassCounter() {
        nativeOp(OP_CREATE, null, null);
        nativeOp(OP_RECOUNT, null, null);
    }

    /** Counts the heap again; later differences are relative to this count. */
    public void recount() {
        nativeOp(OP_RECOUNT, null, null);
    }

    /**
     * "name = increase, " for every class with more instances than at the
     * last count, then counts again.
     */
    public String differences() {
        String text = (String) nativeOp(OP_DIFFERENCES, null, null);
        nativeOp(OP_RECOUNT, null, null);
        return text;
    }
}
