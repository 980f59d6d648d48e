package kiv.io.charset;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.Charset;
import java.nio.charset.CharsetEncoder;
import java.nio.charset.CoderResult;

/**
 * An encoder whose loop works on arrays. Buffers without an accessible
 * array (such as a wrapped String) are copied.
 */
public abstract class ArrayEncoder extends CharsetEncoder {

    /** Where the last encode stopped in the source and the destination. */
    protected int srcEnd;
    protected int dstEnd;

    protected ArrayEncoder(Charset cs, float average, float max) {
        super(cs, average, max);
    }

    protected ArrayEncoder(Charset cs, float average, float max, byte[] replacement) {
        super(cs, average, max, replacement);
    }

    /**
     * Encodes src[sp, sl) into dst[dp, dl), stopping at the first error, a
     * full destination or a high surrogate at the end; sets srcEnd and dstEnd.
     */
    protected abstract CoderResult encodeArray(char[] src, int sp, int sl, byte[] dst, int dp, int dl);

    protected final CoderResult encodeLoop(CharBuffer in, ByteBuffer out) {
        char[] src;
        int s0;
        int sl;
        if (in.hasArray()) {
            src = in.array();
            s0 = in.arrayOffset() + in.position();
            sl = in.arrayOffset() + in.limit();
        } else {
            src = new char[in.remaining()];
            in.duplicate().get(src);
            s0 = 0;
            sl = src.length;
        }
        boolean direct = out.hasArray();
        byte[] dst;
        int d0;
        int dl;
        if (direct) {
            dst = out.array();
            d0 = out.arrayOffset() + out.position();
            dl = out.arrayOffset() + out.limit();
        } else {
            dst = new byte[out.remaining()];
            d0 = 0;
            dl = dst.length;
        }
        CoderResult cr = encodeArray(src, s0, sl, dst, d0, dl);
        in.position(in.position() + (srcEnd - s0));
        if (direct) {
            out.position(out.position() + (dstEnd - d0));
        } else {
            out.put(dst, 0, dstEnd);
        }
        return cr;
    }

    protected final CoderResult stop(CoderResult cr, int sp, int dp) {
        srcEnd = sp;
        dstEnd = dp;
        return cr;
    }

    /**
     * The error for the surrogate at src[sp]: a complete pair is unmappable
     * as two chars (when the charset cannot hold it), a lone half is malformed,
     * and a high half at the end waits for more input.
     */
    protected static CoderResult surrogateError(char[] src, int sp, int sl, boolean pairMappable) {
        char c = src[sp];
        if (Character.isHighSurrogate(c)) {
            if (sl - sp < 2) {
                return CoderResult.UNDERFLOW;
            }
            if (Character.isLowSurrogate(src[sp + 1])) {
                return pairMappable ? null : CoderResult.unmappableForLength(2);
            }
        }
        return CoderResult.malformedForLength(1);
    }
}
