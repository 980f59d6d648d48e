package kiv.fx;

import kiv.sys.ImageData;
import kiv.sys.UseNonNativeMethodException;

/**
 * A width x height buffer of ARGB pixels with operations on them: alpha
 * changes, copies from other buffers (set or blended), scaling, rotation and
 * mirroring. Each operation has a native accelerator (used while hasNative
 * is true) and the Java code below, which gives the same results.
 */
public class PixelBuffer implements ImageData {
    public static boolean hasNative = true;

    public static final int SET_ALPHA = 1, SCALE_ALPHA = 2, PUT = 3, SCALE = 4, SCALE_ALPHA_BETWEEN = 5,
            SET_TRANSPARENT_COLOR = 6, TRANSFORM = 10;
    public static final int TRANSFORM_ROTATE_90 = 1, TRANSFORM_ROTATE_180 = 2, TRANSFORM_ROTATE_270 = 3,
            TRANSFORM_MIRROR_HORIZONTAL = 4, TRANSFORM_MIRROR_VERTICAL = 5;
    public static final int PUT_BLEND = 1, PUT_SET = 2, PUT_NONTRANSPARENT_ONLY = 0x80000000;

    public int width, height;
    public int[] buffer;

    public PixelBuffer(int width, int height) {
        this(width, height, new int[width * height]);
    }

    public PixelBuffer(int width, int height, int[] buffer) {
        if (width < 0 || height < 0 || buffer.length < width * height) throw new IllegalArgumentException("Bad pixel buffer");
        this.width = width;
        this.height = height;
        this.buffer = buffer;
    }

    /** A buffer holding a copy of the pixels of data. */
    public PixelBuffer(ImageData data) {
        this(data.getImageWidth(), data.getImageHeight(),
                data.getImagePixels(null, 0, 0, 0, data.getImageWidth(), data.getImageHeight(), 0));
    }

    public int getImageWidth() {
        return width;
    }

    public int getImageHeight() {
        return height;
    }

    public int getImageType() {
        return TYPE_ARGB;
    }

    public int[] getImagePixels(int[] dest, int offset, int x, int y, int w, int h, int rowStride) {
        if (dest == null) {
            dest = new int[w * h];
            offset = 0;
            rowStride = w;
        }
        if (rowStride <= 0) rowStride = w;
        if (x < 0 || y < 0 || x + w > width || y + h > height) throw new IllegalArgumentException("Area outside the buffer");
        for (int r = 0; r < h; r++) System.arraycopy(buffer, (y + r) * width + x, dest, offset + r * rowStride, w);
        return dest;
    }

    private static native int nativePixbufOperation(Object a, Object b, int op, int width, int height, int[] buffer);

    /** Runs the native operation; false when it is not there or declines. */
    private boolean tryNative(Object a, Object b, int op) {
        if (!hasNative) return false;
        try {
            nativePixbufOperation(a, b, op, width, height, buffer);
            return true;
        } catch (UseNonNativeMethodException e) {
            return false;
        } catch (UnsatisfiedLinkError e) {
            hasNative = false;
            return false;
        }
    }

    private static int rgbOrNone(Color c) {
        return c == null ? -1 : (c.red << 16 | c.green << 8 | c.blue);
    }

    private static boolean bit(byte[] mask, int w, int x, int y) {
        return (mask[y * ((w + 7) / 8) + x / 8] >> (7 - x % 8) & 1) != 0;
    }

    /**
     * Gives every pixel the alpha (clamped to 0..255); with a mask (1 bit per
     * pixel, rows padded to bytes) only the pixels whose bit is set, without
     * one all pixels but those of the two excluded colours (null for none).
     */
    public void setAlpha(int alpha, Color exclude1, Color exclude2, byte[] mask) {
        int[] a = {alpha, rgbOrNone(exclude1), rgbOrNone(exclude2)};
        if (tryNative(a, mask, SET_ALPHA)) return;
        int value = Math.max(0, Math.min(alpha, 255)) << 24;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                int i = y * width + x, rgb = buffer[i] & 0xFFFFFF;
                boolean gets = mask != null ? bit(mask, width, x, y) : rgb != a[1] && rgb != a[2];
                if (gets) buffer[i] = value | rgb;
            }
    }

    /** Each alpha becomes alpha * factor >> 8, kept within 0..255. */
    public void scaleAlpha(int factor) {
        if (tryNative(new int[] {factor}, null, SCALE_ALPHA)) return;
        for (int i = 0; i < width * height; i++) {
            long alpha = Math.max(0, Math.min(((long) (buffer[i] >>> 24) * factor) >> 8, 255));
            buffer[i] = (int) alpha << 24 | (buffer[i] & 0xFFFFFF);
        }
    }

    /**
     * Copies src into this buffer with its top left at (x, y), clipped, only
     * where mask (over src, may be null) has its bit set. PUT_SET copies every
     * pixel (with PUT_NONTRANSPARENT_ONLY those whose alpha is not 0);
     * PUT_BLEND mixes src over this buffer by src's alpha.
     */
    public void put(PixelBuffer src, int x, int y, int mode, byte[] mask) {
        if (tryNative(src, new Object[] {new int[] {x, y, mode}, mask}, PUT)) return;
        boolean blending = (mode & ~PUT_NONTRANSPARENT_ONLY) == PUT_BLEND;
        boolean onlyVisible = (mode & PUT_NONTRANSPARENT_ONLY) != 0;
        int x0 = Math.max(0, x), y0 = Math.max(0, y);
        int x1 = (int) Math.min(width, (long) x + src.width), y1 = (int) Math.min(height, (long) y + src.height);
        for (int py = y0; py < y1; py++)
            for (int px = x0; px < x1; px++) {
                int sx = px - x, sy = py - y;
                if (mask != null && !bit(mask, src.width, sx, sy)) continue;
                int s = src.buffer[sy * src.width + sx], i = py * width + px;
                if (blending) buffer[i] = blend(s, buffer[i]);
                else if (!onlyVisible || (s >>> 24) != 0) buffer[i] = s;
            }
    }

    private static int blendChannel(int s, int d, int as, int ad) {
        int dp = ad == 255 ? d : ad == 0 ? 0 : (ad * d) >> 8;
        return Math.max(0, Math.min(((s * as) >> 8) + dp - ((dp * as) >> 8), 255));
    }

    private static int blend(int s, int d) {
        int as = s >>> 24, ad = d >>> 24;
        if (as == 255) return s;
        if (as == 0) return d;
        int out = blendChannel(255, 255, as, ad) << 24;
        for (int shift = 0; shift <= 16; shift += 8)
            out |= blendChannel(s >> shift & 0xFF, d >> shift & 0xFF, as, ad) << shift;
        return out;
    }

    /** The area (x, y, w, h) scaled to newWidth x newHeight by nearest pixels. */
    public PixelBuffer scale(int x, int y, int w, int h, int newWidth, int newHeight) {
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height || newWidth <= 0 || newHeight <= 0)
            throw new IllegalArgumentException("Bad scaling area");
        int[] out = new int[newWidth * newHeight];
        if (!tryNative(new int[] {x, y, w, h, newWidth, newHeight}, out, SCALE)) {
            for (int dy = 0; dy < newHeight; dy++) {
                int from = y + (int) ((long) dy * h / newHeight);
                for (int dx = 0; dx < newWidth; dx++)
                    out[dy * newWidth + dx] = buffer[from * width + x + (int) ((long) dx * w / newWidth)];
            }
        }
        return new PixelBuffer(newWidth, newHeight, out);
    }

    public PixelBuffer scale(int newWidth, int newHeight) {
        return scale(0, 0, width, height, newWidth, newHeight);
    }

    private static int brightness(int p) {
        return ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3;
    }

    /**
     * Pixels whose brightness lies between those of first and second get an
     * alpha proportional to their distance from first's (up to alpha); the
     * others get alpha; pixels of the two excluded colours stay as they are.
     */
    public void scaleAlphaBetween(Color first, Color second, int alpha, Color exclude1, Color exclude2) {
        int[] a = {rgbOrNone(first), rgbOrNone(second), alpha, rgbOrNone(exclude1), rgbOrNone(exclude2)};
        if (tryNative(a, null, SCALE_ALPHA_BETWEEN)) return;
        int b1 = brightness(a[0]), b2 = brightness(a[1]);
        int lo = Math.min(b1, b2), hi = Math.max(b1, b2), full = Math.max(0, Math.min(alpha, 255));
        for (int i = 0; i < width * height; i++) {
            int rgb = buffer[i] & 0xFFFFFF;
            if (rgb == a[3] || rgb == a[4]) continue;
            int br = brightness(buffer[i]), value = full;
            if (br >= lo && br <= hi && hi > lo) value = full * Math.abs(br - b1) / (hi - lo);
            buffer[i] = value << 24 | rgb;
        }
    }

    /** Every fully transparent pixel gets the colour's RGB (its alpha stays 0). */
    public void setTransparentColor(Color c) {
        if (tryNative(c, null, SET_TRANSPARENT_COLOR)) return;
        int rgb = c.red << 16 | c.green << 8 | c.blue;
        for (int i = 0; i < width * height; i++)
            if ((buffer[i] >>> 24) == 0) buffer[i] = rgb;
    }

    /** A rotated or mirrored copy (TRANSFORM_ROTATE_90 ... TRANSFORM_MIRROR_VERTICAL). */
    public PixelBuffer transform(int t) {
        if (t < TRANSFORM_ROTATE_90 || t > TRANSFORM_MIRROR_VERTICAL) throw new IllegalArgumentException("Bad transform " + t);
        int[] out = new int[width * height];
        boolean turned = t == TRANSFORM_ROTATE_90 || t == TRANSFORM_ROTATE_270;
        if (!tryNative(out, null, TRANSFORM + t)) {
            for (int y = 0; y < height; y++)
                for (int x = 0; x < width; x++) {
                    int to;
                    switch (t) {
                    case TRANSFORM_ROTATE_90: to = x * height + (height - 1 - y); break;
                    case TRANSFORM_ROTATE_180: to = (height - 1 - y) * width + (width - 1 - x); break;
                    case TRANSFORM_ROTATE_270: to = (width - 1 - x) * height + y; break;
                    case TRANSFORM_MIRROR_HORIZONTAL: to = y * width + (width - 1 - x); break;
                    default: to = (height - 1 - y) * width + x; break;
                    }
                    out[to] = buffer[y * width + x];
                }
        }
        return turned ? new PixelBuffer(height, width, out) : new PixelBuffer(width, height, out);
    }
}
