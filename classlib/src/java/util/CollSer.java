package java.util;

import java.io.IOException;
import java.io.InvalidObjectException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.ObjectStreamException;

/**
 * The stream form of the unmodifiable lists, sets and maps of List.of,
 * Set.of, Map.of and their copyOf forms: a kind tag, then the element
 * count and the elements (keys and values alternating for a map). Reading
 * it back builds the collection again through the same factories, so their
 * checks apply to whatever a stream holds.
 */
final class CollSer implements java.io.Serializable {
    private static final long serialVersionUID = 6309168927139932177L;

    static final int IMM_LIST = 1;
    static final int IMM_SET = 2;
    static final int IMM_MAP = 3;
    static final int IMM_LIST_NULLS = 4;

    private final int tag;
    private transient Object[] array;

    CollSer(int tag, Object... array) {
        this.tag = tag;
        this.array = array;
    }

    private void writeObject(ObjectOutputStream out) throws IOException {
        out.defaultWriteObject();
        out.writeInt(array.length);
        for (int i = 0; i < array.length; i++) {
            out.writeObject(array[i]);
        }
    }

    private void readObject(ObjectInputStream in) throws IOException, ClassNotFoundException {
        in.defaultReadObject();
        int length = in.readInt();
        if (length < 0) {
            throw new InvalidObjectException("negative length " + length);
        }
        // Grown as elements arrive, so a damaged count cannot ask for a huge array up front.
        ArrayList<Object> elements = new ArrayList<Object>(Math.min(length, 1024));
        for (int i = 0; i < length; i++) {
            elements.add(in.readObject());
        }
        array = elements.toArray();
    }

    private Object readResolve() throws ObjectStreamException {
        try {
            if (array == null) {
                throw new InvalidObjectException("null array");
            }
            switch (tag & 0xff) {
                case IMM_LIST:
                    return ImmutableCollections.listOf(array);
                case IMM_LIST_NULLS:
                    return ImmutableCollections.listOfNullable(array);
                case IMM_SET:
                    return ImmutableCollections.setOf(array);
                case IMM_MAP:
                    if ((array.length & 1) != 0) {
                        throw new InvalidObjectException("odd number of keys and values");
                    }
                    return ImmutableCollections.mapOf(array);
                default:
                    throw new InvalidObjectException(String.format("invalid flags 0x%x", Integer.valueOf(tag)));
            }
        } catch (NullPointerException | IllegalArgumentException e) {
            InvalidObjectException ioe = new InvalidObjectException("invalid object");
            ioe.initCause(e);
            throw ioe;
        }
    }
}
