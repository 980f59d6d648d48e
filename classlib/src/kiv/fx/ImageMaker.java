package kiv.fx;

/** Receives the rows an ImageDecoder decodes. */
public interface ImageMaker {
    /**
     * Pixels of row `line` of the decoded area: pixels[offset + i * arrayStep]
     * goes to column x + i * xStep, for i below count.
     */
    void setScanLinePixels(int line, int[] pixels, int offset, int x, int xStep, int count, int arrayStep);

    /** The decoder delivered its last row (or stopped). */
    void scanLinesComplete();
}
