package kiv.sys;

import java.util.Vector;

/**
 * A set that does not keep its members alive (a soft set keeps them until
 * memory runs short). The native record sits in slot 0.
 */
public class WeakSet {

    private int nativeObject;
    private boolean isSoft;

    public static final int OP_SETUP = 1;
    public static final int OP_COUNT = 2;
    public static final int OP_ADD = 3;
    public static final int OP_REMOVE = 4;
    public static final int OP_TAKE = 5;
    public static final int OP_CLEANUP = 6;
    public static final int OP_CLEAR = 7;
    public static final int OP_GET_REFS = 8;
    public static final int OP_CONTAINS = 9;
    public static final int OP_SET = 10;
    public static final int OP_GET = 11;

    private native Object setOperation(int op, Object o);

    public WeakSet() {
        this(false);
    }

    public WeakSet(boolean soft) {
        isSoft = soft;
        setOperation(OP_SETUP, null);
    }

    public void add(Object o) {
        setOperation(OP_ADD, o);
    }

    public void remove(Object o) {
        setOperation(OP_REMOVE, o);
    }

    public boolean contains(Object o) {
        return setOperation(OP_CONTAINS, o) != null;
    }

    /** Removes and returns one member, or null. */
    public Object take() {
        return setOperation(OP_TAKE, null);
    }

    public void clear() {
        setOperation(OP_CLEAR, null);
    }

    public int size() {
        Wrapper w = new Wrapper();
        setOperation(OP_COUNT, w);
        return (int) w.longValue;
    }

    /** Appends the live members to v (as many as its spare capacity holds). */
    public Vector<Object> getRefs(Vector<Object> v) {
        v.ensureCapacity(v.size() + size() + 4);
        setOperation(OP_GET_REFS, v);
        return v;
    }
}
