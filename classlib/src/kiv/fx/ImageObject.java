package kiv.fx;

import kiv.sys.ImageData;

/**
 * Base of Image and Picture: pixels kept by the native side, named by the
 * first field. free() releases them now rather than when collected.
 */
public abstract class ImageObject implements ImageData {
    int nativeImage;   // first field: the native image, released with this object
    public int width, height;

    public int getImageWidth() {
        return width;
    }

    public int getImageHeight() {
        return height;
    }

    public int getImageType() {
        checkNotFreed();
        return getImageDataInfo(1, null);
    }

    public int[] getImagePixels(int[] dest, int offset, int x, int y, int w, int h, int rowStride) {
        checkNotFreed();
        if (dest == null) {
            dest = new int[w * h];
            offset = 0;
            rowStride = w;
        }
        getSetPixels(dest, offset, x, y, w, h, rowStride, true);
        return dest;
    }

    /** The pixels of the whole image, row after row. */
    public int[] getPixels() {
        return getImagePixels(null, 0, 0, 0, width, height, width);
    }

    public boolean isFreed() {
        return nativeImage == 0;
    }

    public void free() {
        synchronized (this) {
            int peer = nativeImage;
            nativeImage = 0;
            if (peer != 0) kiv.nativeaccess.NativeAccess.unref(peer);
        }
    }

    void checkNotFreed() {
        if (nativeImage == 0) throw new IllegalArgumentException("Image was freed.");
    }

    abstract int getImageDataInfo(int what, int[] table);

    abstract void getSetPixels(int[] pixels, int offset, int x, int y, int width, int height, int rowStride,
            boolean isGet);
}
