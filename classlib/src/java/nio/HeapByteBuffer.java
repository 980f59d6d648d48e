package java.nio;

/** The byte buffer over a Java array (the only kind here; direct buffers are heap buffers too). */
class HeapByteBuffer extends ByteBuffer {

    HeapByteBuffer(byte[] hb, int offset, int capacity, boolean readOnly) {
        super(hb, offset, capacity, readOnly);
    }
}
