package kiv.fx.sound;

/**
 * The PCM format of a wave device. The device reads every field when it is
 * opened and writes back the period and buffer sizes it uses.
 */
public class WaveFormat {
    /** The format tag of plain PCM samples. */
    public static final int PCM = 1;

    public int format = PCM;
    public int numChannels;
    public int samplesPerSecond;
    public int averageBytesPerSecond;
    public int bitsPerSample;
    public int blockAlignment;
    /** Samples are signed (8-bit samples usually are not). */
    public boolean signed;
    public boolean bigEndian;
    /** Frames the device buffers; 0 lets the device choose (four periods). */
    public int bufferSizeInFrames;
    /** Frames moved to the device at a time; 0 means a tenth of a second. */
    public int periodSizeInFrames;

    public WaveFormat() {
    }

    /** Little-endian PCM; samples of more than 8 bits are signed, 8-bit samples unsigned. */
    public WaveFormat(int samplesPerSecond, int bitsPerSample, int numChannels) {
        this.samplesPerSecond = samplesPerSecond;
        this.bitsPerSample = bitsPerSample;
        this.numChannels = numChannels;
        this.signed = bitsPerSample > 8;
        this.blockAlignment = getFrameSize();
        this.averageBytesPerSecond = samplesPerSecond * blockAlignment;
    }

    /** Bytes in one frame: one sample of every channel. */
    public int getFrameSize() {
        return (bitsPerSample + 7) / 8 * numChannels;
    }

    public String toString() {
        return "PCM " + samplesPerSecond + " Hz, " + bitsPerSample + " bit, " + numChannels + " channel(s), "
            + (signed ? "signed" : "unsigned") + (bigEndian ? " big-endian" : " little-endian");
    }
}
