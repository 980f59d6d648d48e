package kiv.fx;

import kiv.sys.UseNonNativeMethodException;

/** Grays pixels for disabled-looking pictures: nothing comes out darker than 128. */
public class GrayScaleImage {
    public static boolean hasNative = true;

    private GrayScaleImage() {}

    /** Every pixel of the area becomes gray max(r + g + b, 384) / 3, its alpha kept. */
    public static void toGray(int[] pixels, int offset, int width, int height, int rowStride) {
        if (rowStride <= 0) rowStride = width;
        if (hasNative) {
            try {
                makeGray(pixels, offset, width, height, rowStride);
                return;
            } catch (UseNonNativeMethodException e) {
                // the Java loop below
            } catch (UnsatisfiedLinkError e) {
                hasNative = false;
            }
        }
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                int i = offset + y * rowStride + x, v = pixels[i];
                int g = Math.max((v >> 16 & 0xFF) + (v >> 8 & 0xFF) + (v & 0xFF), 384) / 3;
                pixels[i] = (v & 0xFF000000) | g * 0x010101;
            }
    }

    private static native void makeGray(int[] pixels, int offset, int width, int height, int rowStride);
}
