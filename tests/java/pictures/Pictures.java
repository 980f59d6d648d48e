import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.zip.CRC32;
import java.util.zip.Deflater;
import kiv.fx.Color;
import kiv.fx.Fx;
import kiv.fx.Graphics;
import kiv.fx.GrayScaleImage;
import kiv.fx.Image;
import kiv.fx.Picture;
import kiv.fx.PixelBuffer;
import kiv.fx.Rect;
import kiv.sys.ImageData;

/**
 * Pictures decoded from PNG and BMP files the program writes, images drawn
 * on and read back, and the pixel tools with their native accelerators
 * against the library's Java code.
 */
public class Pictures {
    static String hex(int[] p) {
        StringBuilder b = new StringBuilder();
        for (int i = 0; i < p.length; i++) b.append(i == 0 ? "" : " ").append(Integer.toHexString(p[i]));
        return b.toString();
    }

    static void be32(ByteArrayOutputStream out, int v) {
        out.write(v >>> 24);
        out.write(v >>> 16);
        out.write(v >>> 8);
        out.write(v);
    }

    static void chunk(ByteArrayOutputStream png, String type, byte[] body) {
        be32(png, body.length);
        byte[] t = type.getBytes();
        CRC32 crc = new CRC32();
        crc.update(t, 0, 4);
        crc.update(body, 0, body.length);
        png.write(t, 0, 4);
        png.write(body, 0, body.length);
        be32(png, (int) crc.getValue());
    }

    static byte[] deflate(byte[] raw) {
        Deflater d = new Deflater();
        d.setInput(raw);
        d.finish();
        byte[] buf = new byte[raw.length + 64];
        int n = d.deflate(buf);
        byte[] out = new byte[n];
        System.arraycopy(buf, 0, out, 0, n);
        return out;
    }

    static byte[] png(int w, int h, int depth, int type, int interlace, byte[] raw, byte[] palette, byte[] trns) {
        ByteArrayOutputStream png = new ByteArrayOutputStream();
        png.write(0x89);
        png.write('P');
        png.write('N');
        png.write('G');
        png.write('\r');
        png.write('\n');
        png.write(0x1A);
        png.write('\n');
        ByteArrayOutputStream ihdr = new ByteArrayOutputStream();
        be32(ihdr, w);
        be32(ihdr, h);
        ihdr.write(depth);
        ihdr.write(type);
        ihdr.write(0);
        ihdr.write(0);
        ihdr.write(interlace);
        chunk(png, "IHDR", ihdr.toByteArray());
        chunk(png, "gAMA", new byte[] {0, 0, (byte) 0xB1, (byte) 0x8F});
        if (palette != null) chunk(png, "PLTE", palette);
        if (trns != null) chunk(png, "tRNS", trns);
        chunk(png, "IDAT", deflate(raw));
        chunk(png, "IEND", new byte[0]);
        return png.toByteArray();
    }

    static void le(ByteArrayOutputStream out, int v, int bytes) {
        for (int i = 0; i < bytes; i++) out.write(v >>> (8 * i));
    }

    static byte[] bmp(int w, int h, int depth, int[] palette, byte[] pixels) {
        ByteArrayOutputStream b = new ByteArrayOutputStream();
        int offset = 54 + 4 * palette.length;
        b.write('B');
        b.write('M');
        le(b, offset + pixels.length, 4);
        le(b, 0, 4);
        le(b, offset, 4);
        le(b, 40, 4);
        le(b, w, 4);
        le(b, h, 4);
        le(b, 1, 2);
        le(b, depth, 2);
        le(b, 0, 4);
        le(b, pixels.length, 4);
        le(b, 2835, 4);
        le(b, 2835, 4);
        le(b, palette.length, 4);
        le(b, 0, 4);
        for (int c : palette) le(b, c, 4);
        b.write(pixels, 0, pixels.length);
        return b.toByteArray();
    }

    static void show(String what, byte[] file) {
        try {
            Picture p = new Picture(file);
            System.out.println(what + ": " + p.getImageWidth() + "x" + p.getImageHeight() + " " + hex(p.getPixels()));
        } catch (IOException e) {
            System.out.println(what + ": IOException " + e.getMessage());
        }
    }

    static void decoding() throws IOException {
        // 1-bit gray: pure black and white; 4-bit gray: 8 gives 128, 15 gives 255.
        show("gray 1 bit", png(4, 1, 1, 0, 0, new byte[] {0, (byte) 0x50}, null, null));
        show("gray 4 bit", png(3, 1, 4, 0, 0, new byte[] {0, 0x08, (byte) 0xF0}, null, null));
        // Palette of three with alpha for entries 0 and 1; index 3 lies past the palette.
        show("palette", png(4, 1, 8, 3, 0, new byte[] {0, 0, 1, 2, 3},
                new byte[] {(byte) 255, 0, 0, 0, (byte) 255, 0, 0, 0, (byte) 255}, new byte[] {0, (byte) 128}));
        // RGB with a transparent key (tRNS of 16-bit samples holding 8-bit values).
        show("rgb key", png(2, 1, 8, 2, 0, new byte[] {0, 10, 20, 30, 40, 50, 60}, null, new byte[] {0, 10, 0, 20, 0, 30}));
        // An interlaced 3x3 RGB picture: seven passes, some of them empty.
        byte[] raw = new byte[128];
        int n = 0;
        int[][] passes = {{0, 8, 0, 8}, {0, 8, 4, 8}, {4, 8, 0, 4}, {0, 4, 2, 4}, {2, 4, 0, 2}, {0, 2, 1, 2}, {1, 2, 0, 1}};
        for (int[] p : passes)
            for (int y = p[0]; y < 3; y += p[1]) {
                if (p[2] >= 3) break;
                raw[n++] = 0;
                for (int x = p[2]; x < 3; x += p[3]) {
                    raw[n++] = (byte) (x * 100);
                    raw[n++] = (byte) (y * 100);
                    raw[n++] = 7;
                }
            }
        byte[] trimmed = new byte[n];
        System.arraycopy(raw, 0, trimmed, 0, n);
        byte[] interlaced = png(3, 3, 8, 2, 1, trimmed, null, null);
        show("interlaced", interlaced);
        Picture part = new Picture(interlaced, null, new Rect(1, 1, 5, 5));
        System.out.println("interlaced area from 1,1: " + part.getImageWidth() + "x" + part.getImageHeight() + " "
                + hex(part.getPixels()));
        // Damaged files and a huge declared size give clear exceptions.
        byte[] bad = png(2, 1, 8, 0, 0, new byte[] {0, 1, 2}, null, null);
        bad[20] ^= 1;
        show("bad CRC", bad);
        show("huge", png(65535, 65535, 8, 6, 0, new byte[100], null, null));
        show("cut short", png(3, 3, 8, 0, 0, new byte[] {0, 1, 2, 3}, null, null));
        show("not a picture", "hello, world".getBytes());

        // BMP: bottom-up rows, an index past the palette is opaque black; 32 bits keep the fourth byte as alpha.
        show("bmp 8 bit", bmp(2, 2, 8, new int[] {0xFF0000, 0x00FF00}, new byte[] {0, 1, 0, 0, 1, 9, 0, 0}));
        show("bmp 32 bit", bmp(2, 1, 32, new int[0], new byte[] {1, 2, 3, 0x40, 4, 5, 6, 0}));
    }

    static void images() {
        Image rgb = new Image(3, 2, ImageData.TYPE_RGB);
        Image argb = new Image(3, 2, ImageData.TYPE_ARGB);
        System.out.println("new argb: " + hex(argb.getPixels()));
        int[] set = {0x80112233, 0x00445566};
        rgb.setPixels(set, 0, 1, 1, 2, 1, 0);
        argb.setPixels(set, 0, 1, 1, 2, 1, 0);
        System.out.println("rgb after set: " + hex(rgb.getPixels()));
        System.out.println("argb after set: " + hex(argb.getPixels()));
        // Areas are clipped: a set that reaches past the image changes only the inside.
        argb.setPixels(new int[] {1, 2, 3, 4}, 0, -1, -1, 2, 2, 2);
        System.out.println("clipped set: " + Integer.toHexString(argb.getPixels()[0]));
        try {
            argb.setPixels(new int[3], 0, 0, 0, 2, 2, 2);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("short array: ArrayIndexOutOfBoundsException");
        }
        // Drawing on an image, and an image drawn on another.
        Image canvas = new Image(4, 3);
        Graphics g = canvas.getGraphics();
        g.setColor(Color.RED);
        g.fillRect(1, 0, 2, 2);
        g.drawImage(argb, 2, 1);
        g.drawRGB(new int[] {0x800000FF}, 0, 1, 0, 2, 1, 1, true);
        System.out.println("canvas: " + hex(canvas.getPixels()));
        // A picture of pixels with a mask: masked and non-opaque pixels are transparent and leave the surface.
        Picture pic = new Picture(new PixelBuffer(2, 2, new int[] {0xFF00FF00, 0x7F00FF00, 0xFF00FF00, 0xFF0000FF}),
                new byte[] {0, (byte) 0x40});
        System.out.println("picture: " + hex(pic.getPixels()));
        g.drawPicture(pic, 0, 0);
        System.out.println("canvas with picture: " + hex(canvas.getPixels()));
        Image copy = new Image(canvas, 2, 2);
        System.out.println("copy: " + copy.getImageType() + " " + hex(copy.getPixels()));
        canvas.free();
        try {
            g.drawImage(canvas, 0, 0);
        } catch (IllegalArgumentException e) {
            System.out.println("freed: " + e.getMessage());
        }
        try {
            new Image(65535, 65535);
        } catch (IllegalArgumentException e) {
            System.out.println("huge image: " + e.getMessage());
        }
    }

    static String run(boolean nativeOn, int op) {
        PixelBuffer.hasNative = nativeOn;
        int[] px = new int[12];
        for (int i = 0; i < px.length; i++) px[i] = (i * 0x15263748) ^ (i % 3 == 0 ? 0 : 0xFF000000);
        PixelBuffer b = new PixelBuffer(4, 3, px.clone());
        PixelBuffer src = new PixelBuffer(2, 2, new int[] {0x80FF0000, 0x00123456, 0xFF00FF00, 0x400000FF});
        switch (op) {
        case 0: b.setAlpha(300, new Color(0x26, 0x37, 0x48), null, null); break;
        case 1: b.setAlpha(77, null, null, new byte[] {(byte) 0xA0, 0x50, (byte) 0xF0}); break;
        case 2: b.scaleAlpha(300); break;
        case 3: b.put(src, 3, 2, PixelBuffer.PUT_BLEND, null); b.put(src, -1, 0, PixelBuffer.PUT_BLEND, null); break;
        case 4: b.put(src, 1, 1, PixelBuffer.PUT_SET | PixelBuffer.PUT_NONTRANSPARENT_ONLY, new byte[] {(byte) 0xC0, (byte) 0x80}); break;
        case 5: b = b.scale(1, 0, 3, 3, 7, 2); break;
        case 6: b.scaleAlphaBetween(Color.BLACK, Color.WHITE, 200, null, null); break;
        case 7: b.setTransparentColor(new Color(1, 2, 3)); break;
        default: b = b.transform(op - 7); break;
        }
        return b.width + "x" + b.height + " " + hex(b.buffer);
    }

    static void pixelTools() {
        // Each operation natively and in Java: the same pixels.
        String[] names = {"set alpha", "set alpha masked", "scale alpha", "put blend", "put set", "scale",
                "scale alpha between", "transparent colour", "rotate 90", "rotate 180", "rotate 270", "mirror h", "mirror v"};
        for (int op = 0; op < names.length; op++) {
            String nat = run(true, op), java = run(false, op);
            System.out.println(names[op] + ": " + (nat.equals(java) ? "same" : "DIFFERENT native " + nat + " java " + java));
        }
        PixelBuffer.hasNative = true;
        PixelBuffer turned = new PixelBuffer(2, 1, new int[] {0xA, 0xB}).transform(PixelBuffer.TRANSFORM_ROTATE_90);
        System.out.println("rotate 90 of [A, B]: " + turned.width + "x" + turned.height + " " + hex(turned.buffer));
        System.out.println("put blend: " + run(true, 3));
        System.out.println("rotate 270: " + run(true, 10));

        int[] g = {0xFF000000, 0x80FFFFFF, 0xFF102030};
        GrayScaleImage.toGray(g, 0, 3, 1, 0);
        System.out.println("gray: " + hex(g));
        int[] opaque = {0xFF000000, 0xFFFFFFFF}, onOff = {0xFF000000, 0x00FFFFFF}, partial = {0x00000000, 0x64FFFFFF};
        for (boolean n : new boolean[] {true, false}) {
            Fx.hasNative = n;
            System.out.println("alpha levels (" + (n ? "native" : "java") + "): " + Fx.getAlphaLevel(opaque, 0, 2, 1, 0) + " "
                    + Fx.getAlphaLevel(onOff, 0, 2, 1, 0) + " " + Fx.getAlphaLevel(partial, 0, 2, 1, 0));
        }
    }

    public static void main(String[] args) throws IOException {
        decoding();
        images();
        pixelTools();
    }
}
