package kiv.fx;

import kiv.sys.ImageData;

/**
 * A drawable, writable image: draw on it with getGraphics(), read and set
 * its ARGB pixels, draw it on other surfaces with Graphics.drawImage. An
 * image of TYPE_RGB always reads back alpha 255; TYPE_ARGB keeps the alpha
 * set (255 until set otherwise).
 */
public class Image extends ImageObject implements ISurface {

    public Image(int width, int height) {
        this(width, height, TYPE_RGB);
    }

    public Image(int width, int height, int type) {
        setup(width, height, type, null);
    }

    /** A copy of another image's pixels (alpha included) in an image of the given size. */
    public Image(ImageObject source, int width, int height) {
        source.checkNotFreed();
        setup(width, height, TYPE_ARGB, source);
    }

    private void setup(int w, int h, int type, Object source) {
        if (w <= 0 || h <= 0) throw new IllegalArgumentException("Bad image size: " + w + " x " + h);
        int result = nativeSetup(w, h, type, source);
        if (result == 1) throw new IllegalArgumentException("Could not get resources to make image.");
        if (result == 2) throw new IllegalArgumentException("Could not create exact image type.");
        width = w;
        height = h;
    }

    public int getSurfaceType() {
        return Graphics.IMAGE_SURFACE;
    }

    public Graphics getGraphics() {
        checkNotFreed();
        return new Graphics(this);
    }

    /** Sets the area from pixels (offset, rows rowStride apart). */
    public void setPixels(int[] pixels, int offset, int x, int y, int w, int h, int rowStride) {
        checkNotFreed();
        getSetPixels(pixels, offset, x, y, w, h, rowStride, false);
    }

    public void getScanLines(int startLine, int numLines, int[] dest, int offset) {
        checkNotFreed();
        getSetImageScanLines(startLine, numLines, dest, offset, width, true);
    }

    public void setScanLines(int startLine, int numLines, int[] source, int offset) {
        checkNotFreed();
        getSetImageScanLines(startLine, numLines, source, offset, width, false);
    }

    private native int nativeSetup(int width, int height, int type, Object source);

    native int getImageDataInfo(int what, int[] table);

    private native void getSetImageScanLines(int startLine, int numLines, Object array, int offset, int scanLineLength,
            boolean isGet);

    native void getSetPixels(int[] pixels, int offset, int x, int y, int width, int height, int rowStride, boolean isGet);
}
