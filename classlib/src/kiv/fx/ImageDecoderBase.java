package kiv.fx;

/**
 * The header facts of a picture file that the native decoder reads. The
 * order of these fields is the native side's; `pixels` receives the result.
 */
public class ImageDecoderBase {
    public int width, height;
    public int type;          // PNG colour type
    public int bitDepth, compression, filter, interlace;
    public byte[] paletteBytes;        // RGB triples (BGRx quads for BMP files)
    public byte[] transparencyBytes;   // tRNS contents, or null
    public int transparentColor, transparentColorLow;
    public boolean isBMPFile;
    public Rect sourceArea;   // the part to decode, null for all
    public Object newSize;
    public int[] pixels;      // the decoded area, row after row
}
