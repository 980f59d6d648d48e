package java.util.zip;

/** A running checksum over bytes. */
public interface Checksum {

    void update(int b);

    void update(byte[] b, int off, int len);

    default void update(byte[] b) {
        update(b, 0, b.length);
    }

    long getValue();

    void reset();
}
