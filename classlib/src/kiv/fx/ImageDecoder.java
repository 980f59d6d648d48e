package kiv.fx;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.CRC32;

/**
 * Decodes a PNG, BMP or JPEG file held in memory. The constructor reads the
 * header (for PNG every chunk, their CRCs checked, gathering the image data
 * of the IDAT chunks); decode() then has the native decoder deliver the
 * rows of the requested area into `pixels`.
 */
public class ImageDecoder extends ImageDecoderBase {
    public static final int KIND_JPEG = 1, KIND_BMP = 2, KIND_PNG = 3;
    /** The most pixels a decoded picture may have. */
    public static final long MAX_PIXELS = 1L << 26;

    private final int kind;
    private final byte[] data;
    private byte[] imageData;   // PNG: the zlib stream of the IDAT chunks

    public ImageDecoder(byte[] data) throws IOException {
        this.data = data;
        if (data.length >= 8 && (data[0] & 0xFF) == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G') {
            kind = KIND_PNG;
            readPngHeader();
        } else if (data.length >= 26 && data[0] == 'B' && data[1] == 'M') {
            kind = KIND_BMP;
            readBmpHeader();
        } else if (data.length >= 3 && (data[0] & 0xFF) == 0xFF && (data[1] & 0xFF) == 0xD8) {
            kind = KIND_JPEG;
            // The size query accepts gray and YCbCr only; CMYK pictures still decode (as RGB).
            doDecode(null, new ByteArrayInputStream(data), true, KIND_JPEG);
            if (width <= 0 || height <= 0) throw new IOException("Not a readable JPEG picture");
        } else {
            throw new IOException("Unknown picture format");
        }
    }

    public int getKind() {
        return kind;
    }

    /** Decodes the area (sourceArea, or all) into pixels; width and height become the area's size. */
    public void decode() throws IOException {
        int x = 0, y = 0, w = width, h = height;
        if (sourceArea != null) {
            x = Math.max(sourceArea.x, 0);
            y = Math.max(sourceArea.y, 0);
            w = Math.min(sourceArea.x + sourceArea.width, width) - x;
            h = Math.min(sourceArea.y + sourceArea.height, height) - y;
            if (w <= 0 || h <= 0) throw new IOException("The area lies outside the picture");
        }
        long count = (long) w * h;
        Runtime rt = Runtime.getRuntime();
        long room = rt.maxMemory() - (rt.totalMemory() - rt.freeMemory());
        if (count > MAX_PIXELS || count * 8 > room)
            throw new IOException("Picture too large: " + w + " x " + h + " pixels");
        pixels = new int[(int) count];
        InputStream in = new ByteArrayInputStream(kind == KIND_PNG ? imageData : data);
        boolean ok = doDecode(new PixelsMaker(pixels, w, h), in, false, kind);
        if (!ok) {
            pixels = null;
            throw new IOException("Could not decode the picture: damaged or unsupported data");
        }
        width = w;
        height = h;
    }

    /** Writes each delivered row into the pixel array. */
    static final class PixelsMaker implements ImageMaker {
        private final int[] target;
        private final int width, height;

        PixelsMaker(int[] target, int width, int height) {
            this.target = target;
            this.width = width;
            this.height = height;
        }

        public void setScanLinePixels(int line, int[] p, int offset, int x, int xStep, int count, int arrayStep) {
            if (line < 0 || line >= height || x < 0 || count <= 0 || x + (long) xStep * (count - 1) >= width) return;
            int at = line * width + x;
            for (int i = 0; i < count; i++, at += xStep) target[at] = p[offset + i * arrayStep];
        }

        public void scanLinesComplete() {}
    }

    private static int be32(byte[] b, int at) {
        return (b[at] & 0xFF) << 24 | (b[at + 1] & 0xFF) << 16 | (b[at + 2] & 0xFF) << 8 | (b[at + 3] & 0xFF);
    }

    private static int le16(byte[] b, int at) {
        return (b[at] & 0xFF) | (b[at + 1] & 0xFF) << 8;
    }

    private static int le32(byte[] b, int at) {
        return le16(b, at) | le16(b, at + 2) << 16;
    }

    private void readPngHeader() throws IOException {
        ByteArrayOutputStream idat = new ByteArrayOutputStream();
        CRC32 crc = new CRC32();
        int at = 8;
        boolean header = false;
        while (true) {
            if (data.length - at < 12) throw new IOException("The PNG file is cut short");
            int length = be32(data, at);
            if (length < 0 || length > data.length - at - 12) throw new IOException("The PNG file is cut short");
            String name = new String(data, at + 4, 4, "ISO-8859-1");
            crc.reset();
            crc.update(data, at + 4, length + 4);
            if ((int) crc.getValue() != be32(data, at + 8 + length)) throw new IOException("A PNG chunk has a wrong CRC");
            int body = at + 8;
            if (!header && !name.equals("IHDR")) throw new IOException("The PNG file does not start with IHDR");
            if (name.equals("IHDR")) {
                if (length != 13) throw new IOException("Bad PNG header");
                header = true;
                width = be32(data, body);
                height = be32(data, body + 4);
                bitDepth = data[body + 8] & 0xFF;
                type = data[body + 9] & 0xFF;
                compression = data[body + 10] & 0xFF;
                filter = data[body + 11] & 0xFF;
                interlace = data[body + 12] & 0xFF;
                if (width <= 0 || height <= 0 || compression != 0 || filter != 0)
                    throw new IOException("Unsupported PNG header");
            } else if (name.equals("PLTE")) {
                paletteBytes = new byte[length];
                System.arraycopy(data, body, paletteBytes, 0, length);
            } else if (name.equals("tRNS")) {
                transparencyBytes = new byte[length];
                System.arraycopy(data, body, transparencyBytes, 0, length);
                if (type == 0 && length >= 2) {
                    transparentColor = (data[body] & 0xFF) << 8 | (data[body + 1] & 0xFF);
                } else if (type == 2 && length >= 6) {
                    int high = (data[body] & 0xFF) << 16 | (data[body + 2] & 0xFF) << 8 | (data[body + 4] & 0xFF);
                    int low = (data[body + 1] & 0xFF) << 16 | (data[body + 3] & 0xFF) << 8 | (data[body + 5] & 0xFF);
                    // 8-bit samples sit in the low bytes; at depth 16 the high bytes are the key.
                    transparentColor = bitDepth == 16 ? high : low;
                    transparentColorLow = bitDepth == 16 ? low : 0;
                } else if (type != 3) {
                    transparencyBytes = null;
                }
            } else if (name.equals("IDAT")) {
                idat.write(data, body, length);
            } else if (name.equals("IEND")) {
                break;
            } else if ((name.charAt(0) & 0x20) == 0) {
                throw new IOException("Unknown critical PNG chunk " + name);
            }
            // Other ancillary chunks (gamma, profiles, text) are not needed to draw.
            at += 12 + length;
        }
        if (type == 3 && paletteBytes == null) throw new IOException("The PNG file has no palette");
        imageData = idat.toByteArray();
    }

    private void readBmpHeader() throws IOException {
        isBMPFile = true;
        int infoSize = le32(data, 14);
        if (infoSize == 12) {
            width = le16(data, 18);
            height = le16(data, 20);
        } else {
            width = le32(data, 18);
            height = Math.abs(le32(data, 22));
        }
        if (width <= 0 || height <= 0) throw new IOException("Bad BMP size");
    }

    private native boolean doDecode(ImageMaker maker, InputStream in, boolean sizeOnly, int kind);
}
