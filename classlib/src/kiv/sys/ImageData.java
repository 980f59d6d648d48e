package kiv.sys;

/**
 * Pixels that image tools and drawing can read: a width, a height, a type
 * and ARGB pixel areas (0xAARRGGBB, not premultiplied).
 */
public interface ImageData {
    int TYPE_UNKNOWN = 0, TYPE_RGB = 1, TYPE_ARGB = 2, TYPE_MONO = 3, TYPE_GRAY_SCALE_2 = 3, TYPE_GRAY_SCALE_4 = 4,
            TYPE_GRAY_SCALE_16 = 5, TYPE_GRAY_SCALE_256 = 6, TYPE_INDEXED_2 = 7, TYPE_INDEXED_4 = 8,
            TYPE_INDEXED_16 = 9, TYPE_INDEXED_256 = 10;
    int SCAN_LINE_BYTE_ARRAY = 1, SCAN_LINE_INT_ARRAY = 2;

    int getImageWidth();

    int getImageHeight();

    int getImageType();

    /**
     * Copies the area (x, y, width, height) into dest from offset on, rows
     * rowStride apart (width when 0 or less); returns dest, a new array when
     * dest is null.
     */
    int[] getImagePixels(int[] dest, int offset, int x, int y, int width, int height, int rowStride);
}
