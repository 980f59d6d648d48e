package kiv.database.implement;

import java.io.IOException;

import kiv.util.ByteArray;
import kiv.util.IntArray;

/**
 * The found entries of a search: a list of record positions kept as a
 * recorder stream, the list in the compact integer encoding followed by
 * the changes made to it since (from, to, value records), so a list can be
 * saved once and its later changes appended cheaply.
 */
public class RecordFoundEntries {

    private static native boolean nativeWrite(IntArray list, ByteArray out);

    private static native boolean nativeRead(ByteArray recorder, IntArray list);

    private final ByteArray recorder = new ByteArray();

    /** Starts a recorder holding the list. */
    public RecordFoundEntries(IntArray list) {
        nativeWrite(list, recorder);
    }

    /** Takes over a recorder stream read back from storage. */
    public RecordFoundEntries(byte[] stream) {
        recorder.append(stream, 0, stream.length);
    }

    /** An entry inserted at index. */
    public void inserted(int index, int value) {
        change(-1, index, value);
    }

    /** The entry at index removed. */
    public void removed(int index) {
        change(index, -1, 0);
    }

    /** The entry at from moved to to, holding value there. */
    public void moved(int from, int to, int value) {
        change(from, to, value);
    }

    /** The entry at index replaced by value. */
    public void replaced(int index, int value) {
        change(index, index, value);
    }

    private void change(int from, int to, int value) {
        // The encoder writes a count first: encode the three ints as a list and drop it.
        IntArray record = new IntArray(3);
        record.append(from);
        record.append(to);
        record.append(value);
        ByteArray encoded = new ByteArray(16);
        nativeWrite(record, encoded);
        recorder.append(encoded.data, 1, encoded.length - 1);
    }

    /** The recorder stream's bytes. */
    public byte[] toBytes() {
        byte[] b = new byte[recorder.length];
        System.arraycopy(recorder.data, 0, b, 0, b.length);
        return b;
    }

    /**
     * The list with every recorded change applied. A stream cut inside a
     * number raises an IOException; the changes before the cut are lost only
     * from the answer, never from the stream.
     */
    public IntArray replay() throws IOException {
        IntArray list = new IntArray();
        if (!nativeRead(recorder, list)) {
            throw new IOException("found-entries stream cut short after " + list.length + " entries");
        }
        return list;
    }

    /** Replays into a given list (its growth step applies); false when the stream is cut. */
    public boolean replayInto(IntArray list) {
        return nativeRead(recorder, list);
    }
}
