package kiv.fx;

import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import kiv.sys.ImageData;

/**
 * A read-only image decoded from a PNG, BMP or JPEG file, or made from other
 * pixels. Its transparency is all or nothing: a pixel whose alpha is not 255
 * is transparent (it reads back as 0) and drawPicture leaves the surface
 * unchanged there.
 */
public class Picture extends ImageObject {

    /** Decodes the picture file. */
    public Picture(String fileName) throws IOException {
        this(readAll(new FileInputStream(fileName)), null, null);
    }

    public Picture(InputStream in) throws IOException {
        this(readAll(in), null, null);
    }

    public Picture(byte[] data) throws IOException {
        this(data, null, null);
    }

    /**
     * Decodes the area of the picture in data (the whole picture when area
     * is null). With a background colour, partly transparent pixels are
     * blended over it and the picture is opaque.
     */
    public Picture(byte[] data, Color background, Rect area) throws IOException {
        ImageDecoder decoder = new ImageDecoder(data);
        decoder.sourceArea = area;
        decoder.decode();
        if (!decoding(decoder, null, background, 0)) throw new IOException("Could not decode the picture");
        width = decoder.width;
        height = decoder.height;
        decoder.pixels = null;
    }

    /** A picture of the pixels of data; pixels whose bit is set in mask (rows padded to bytes) are transparent too. */
    public Picture(ImageData data, byte[] mask) {
        if (!(data instanceof ImageObject) && !(data instanceof PixelBuffer)) data = new PixelBuffer(data);
        createFrom(data, mask, 0);
        width = data.getImageWidth();
        height = data.getImageHeight();
    }

    static byte[] readAll(InputStream in) throws IOException {
        try {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] b = new byte[16384];
            for (int n; (n = in.read(b, 0, b.length)) > 0;) out.write(b, 0, n);
            return out.toByteArray();
        } finally {
            in.close();
        }
    }

    private native void createFrom(ImageData data, byte[] mask, int flags);

    private native boolean decoding(ImageDecoder decoder, byte[] mask, Color background, int flags);

    native int getImageDataInfo(int what, int[] table);

    private native void getSetImageScanLines(int startLine, int numLines, Object array, int offset, int scanLineLength,
            boolean isGet);

    native void getSetPixels(int[] pixels, int offset, int x, int y, int width, int height, int rowStride, boolean isGet);
}
