package kiv.io;

import java.io.IOException;
import kiv.util.ByteArray;
import kiv.util.CharArray;

/**
 * A streaming text converter for modified UTF-8, 8-bit text or UTF-16. The
 * state words carry an incomplete character from one call to the next, so
 * input may be split anywhere; pass end = true with the last piece.
 */
public class TextCodecObject {

    public int flags;
    public int byteOne = -1;
    public int byteTwo = -1;
    public int encodeByteOne = -1;
    public int encodeByteTwo = -1;

    public static final int _UTF8_CODEC = 1;
    public static final int _ASCII_CODEC = 2;
    public static final int _UTF16_CODEC = 3;

    public static final int _STRIP_CR_ON_DECODE = 1;
    public static final int _STRIP_CR_ON_ENCODE = 2;
    /** UTF-8 encoder: char 0 as one zero byte instead of C0 80. */
    public static final int ZERO_AS_ONE_BYTE = 4;
    public static final int UTF16_BIG_ENDIAN = 0x100;
    public static final int UTF16_MARK_REQUIRED = 0x200;
    public static final int UTF16_WRITE_MARK = 0x400;
    public static final int UTF16_IGNORE_MARK = 0x800;

    private final int codec;

    public TextCodecObject(int codec, int flags) {
        this.codec = codec;
        this.flags = flags;
    }

    public native void encodeDecode(int codec, boolean encode, Object source, int offset, int length, boolean end,
            Object dest, int flags) throws IOException;

    /** Appends the bytes of chars[offset .. offset+length-1] to out. */
    public void encode(char[] chars, int offset, int length, ByteArray out) throws IOException {
        encodeDecode(codec, true, chars, offset, length, false, out, flags);
    }

    /** Appends the chars of the bytes to out; IOException for bytes the codec cannot read. */
    public void decode(byte[] bytes, int offset, int length, boolean end, CharArray out) throws IOException {
        encodeDecode(codec, false, bytes, offset, length, end, out, flags);
    }

    /** Forgets any partial character, as at the start of a new text. */
    public void reset() {
        byteOne = -1;
        byteTwo = -1;
        encodeByteOne = -1;
        encodeByteTwo = -1;
    }
}
