package java.nio;

/** The char buffer over a Java array. */
class HeapCharBuffer extends CharBuffer {

    HeapCharBuffer(char[] hb, int offset, int capacity, boolean readOnly) {
        super(hb, offset, capacity, readOnly);
    }
}
