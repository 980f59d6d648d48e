package kiv.fx;

import kiv.sys.UseNonNativeMethodException;

/** Facts about pixels that drawing code needs. */
public class Fx {
    public static boolean hasNative = true;
    public static final int ALPHA_NONE = 0, ALPHA_ON_OFF = 1, ALPHA_PARTIAL = 2;

    private Fx() {}

    /**
     * ALPHA_NONE when every alpha in the area is 255, ALPHA_PARTIAL when one
     * lies strictly between 0 and 255, else ALPHA_ON_OFF.
     */
    public static int getAlphaLevel(int[] pixels, int offset, int width, int height, int rowStride) {
        if (rowStride <= 0) rowStride = width;
        if (hasNative) {
            try {
                return nativeGetAlphaLevel(pixels, offset, width, height, rowStride);
            } catch (UseNonNativeMethodException e) {
                // the Java scan below
            } catch (UnsatisfiedLinkError e) {
                hasNative = false;
            }
        }
        int level = ALPHA_NONE;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                int a = pixels[offset + y * rowStride + x] >>> 24;
                if (a == 255) continue;
                if (a != 0) return ALPHA_PARTIAL;
                level = ALPHA_ON_OFF;
            }
        return level;
    }

    private static native int nativeGetAlphaLevel(int[] pixels, int offset, int width, int height, int rowStride);
}
