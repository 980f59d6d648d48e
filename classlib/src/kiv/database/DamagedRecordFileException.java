package kiv.database;

import java.io.IOException;

/**
 * A record file whose chain of records breaks off: a header cut short, a
 * record that runs past the end of the file, or a header that cannot be
 * right. The records before the damage are kept.
 */
public class DamagedRecordFileException extends IOException {

    private final int[] intactRecords;
    private final long position;

    public DamagedRecordFileException(String message, int[] intactRecords, long position) {
        super(message);
        this.intactRecords = intactRecords;
        this.position = position;
    }

    /** The records in use found before the damage (positions in 16-byte units). */
    public int[] getIntactRecords() {
        return intactRecords.clone();
    }

    /** The byte position of the header where the chain breaks. */
    public long getPosition() {
        return position;
    }
}
