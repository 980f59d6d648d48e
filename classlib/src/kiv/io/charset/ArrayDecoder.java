package kiv.io.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;

/**
 * A decoder whose loop works on arrays. Buffers without an accessible array
 * are copied, so every charset needs only the array loop.
 */
public abstract class ArrayDecoder extends CharsetDecoder {

    /** Where the last decode stopped in the source and the destination. */
    protected int srcEnd;
    protected int dstEnd;

    protected ArrayDecoder(Charset cs, float average, float max) {
        super(cs, average, max);
    }

    /**
     * Decodes src[sp, sl) into dst[dp, dl), stopping at the first error, a
     * full destination or an incomplete sequence; sets srcEnd and dstEnd.
     */
    protected abstract CoderResult decodeArray(byte[] src, int sp, int sl, char[] dst, int dp, int dl);

    protected final CoderResult decodeLoop(ByteBuffer in, CharBuffer out) {
        byte[] src;
        int s0;
        int sl;
        if (in.hasArray()) {
            src = in.array();
            s0 = in.arrayOffset() + in.position();
            sl = in.arrayOffset() + in.limit();
        } else {
            src = new byte[in.remaining()];
            in.duplicate().get(src);
            s0 = 0;
            sl = src.length;
        }
        boolean direct = out.hasArray();
        char[] dst;
        int d0;
        int dl;
        if (direct) {
            dst = out.array();
            d0 = out.arrayOffset() + out.position();
            dl = out.arrayOffset() + out.limit();
        } else {
            dst = new char[out.remaining()];
            d0 = 0;
            dl = dst.length;
        }
        CoderResult cr = decodeArray(src, s0, sl, dst, d0, dl);
        in.position(in.position() + (srcEnd - s0));
        if (direct) {
            out.position(out.position() + (dstEnd - d0));
        } else {
            out.put(dst, 0, dstEnd);
        }
        return cr;
    }

    /** Result of an array loop that stopped at sp and dp. */
    protected final CoderResult stop(CoderResult cr, int sp, int dp) {
        srcEnd = sp;
        dstEnd = dp;
        return cr;
    }
}
