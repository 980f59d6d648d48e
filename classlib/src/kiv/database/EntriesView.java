package kiv.database;

import kiv.util.IntArray;

/**
 * A sorted view of database entries: the entry indexes in view order. It
 * follows insertions, moves and deletions of entries, and gives the runs of
 * consecutive indexes as ranges.
 */
public class EntriesView {

    private static native void nativeToRanges(int[] indexes, int count, IntArray out);

    private static native int nativeAdjustIndexes(int[] indexes, int count, int from, int to);

    private final IntArray indexes;

    public EntriesView(IntArray indexes) {
        this.indexes = indexes;
    }

    public int size() {
        return indexes.length;
    }

    public int get(int i) {
        if (i < 0 || i >= indexes.length) {
            throw new IndexOutOfBoundsException("Index: " + i + ", Size: " + indexes.length);
        }
        return indexes.data[i];
    }

    /** (start, length) pairs of the runs of consecutive indexes, in view order. */
    public IntArray toRanges() {
        IntArray out = new IntArray(0);
        nativeToRanges(indexes.data, indexes.length, out);
        return out;
    }

    /**
     * The entry at index was deleted: later entries move down one and the
     * view drops the deleted one. Returns the view position it had, or -1.
     */
    public int entryDeleted(int index) {
        int at = nativeAdjustIndexes(indexes.data, indexes.length, index, -1);
        if (at >= 0) {
            System.arraycopy(indexes.data, at + 1, indexes.data, at, indexes.length - at - 1);
            indexes.length--;
        }
        return at;
    }

    /** An entry was inserted at index: entries from there on move up one. */
    public void entryInserted(int index) {
        nativeAdjustIndexes(indexes.data, indexes.length, -1, index);
    }

    /** The entry at from moved to to. */
    public void entryMoved(int from, int to) {
        nativeAdjustIndexes(indexes.data, indexes.length, from, to);
    }
}
