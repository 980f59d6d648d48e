package kiv.fx.sound;

import java.io.IOException;

/**
 * Records PCM samples from the default sound device. Recording starts when
 * the device opens; a worker thread keeps the device's buffer filled and
 * read takes the recorded bytes out of it.
 */
public class WaveInput {
    // The peer id of the open device; 0 once closed. Must stay the first field.
    int nativeWave;

    // The sign bit of an operation selects the input device.
    private static final int INPUT = 0x80000000;

    private final WaveFormat format;
    private final int frameSize;

    /** Opens the default recording device; IOException when none takes the format. */
    public WaveInput(WaveFormat format) throws IOException {
        this.nativeWave = waveInput(format);
        this.format = format;
        this.frameSize = format.getFrameSize();
    }

    public WaveFormat getFormat() {
        return format;
    }

    private int op(byte[] data, int offset, int length, int op) throws IOException {
        int id = nativeWave;
        if (id == 0) throw new IOException("Stream closed.");
        return WaveOutput.waveOp(id, data, offset, length, op | INPUT);
    }

    /**
     * Reads recorded bytes, whole frames only: waits until at least one frame
     * is there, then returns what is there up to length bytes.
     */
    public int read(byte[] data, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || offset + length > data.length) throw new IndexOutOfBoundsException();
        if (length < frameSize) return 0;
        while (true) {
            int n = op(data, offset, length, WaveOutput.OP_PLAY);
            if (n > 0) return n;
            op(null, 0, 0, WaveOutput.OP_WAIT_CAN_WRITE_MORE);
        }
    }

    /** Reads until length bytes (rounded down to whole frames) have arrived. */
    public int readFully(byte[] data, int offset, int length) throws IOException {
        int total = 0;
        length -= length % frameSize;
        while (total < length) total += read(data, offset + total, length - total);
        return total;
    }

    /** Takes what is recorded now, without waiting; 0 when less than a frame is there. */
    public int poll(byte[] data, int offset, int length) throws IOException {
        return op(data, offset, length, WaveOutput.OP_PLAY);
    }

    /** Bytes recorded and waiting to be read. */
    public int available() throws IOException {
        return op(null, 0, 0, WaveOutput.OP_COUNT_CAN_WRITE) * frameSize;
    }

    /** Stops recording; recorded bytes stay readable. */
    public void pause() throws IOException {
        op(null, 0, 0, WaveOutput.OP_PAUSE);
    }

    public void resume() throws IOException {
        op(null, 0, 0, WaveOutput.OP_RESUME);
    }

    /** Drops what was recorded and not read. */
    public void reset() throws IOException {
        op(null, 0, 0, WaveOutput.OP_RESET);
    }

    public int setVolume(int left, int right) throws IOException {
        return op(null, left, right, WaveOutput.OP_GET_SET_VOLUME);
    }

    public int getVolume() throws IOException {
        return op(null, -1, -1, WaveOutput.OP_GET_SET_VOLUME);
    }

    /** Frames recorded so far. */
    public int getFramePosition() throws IOException {
        return op(null, 0, 0, WaveOutput.OP_GET_FRAME_POSITION);
    }

    public int getFrameSize() throws IOException {
        return op(null, 0, 0, WaveOutput.OP_GET_BLOCK_SIZE);
    }

    public void close() throws IOException {
        int id = nativeWave;
        if (id == 0) return;
        nativeWave = 0;
        WaveOutput.waveOp(id, null, 0, 0, WaveOutput.OP_CLOSE | INPUT);
    }

    static native int waveInput(WaveFormat format) throws IOException;
}
