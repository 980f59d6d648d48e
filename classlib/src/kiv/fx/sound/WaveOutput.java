package kiv.fx.sound;

import java.io.IOException;

/**
 * Plays PCM samples on the default sound device. Written bytes go into the
 * device's buffer and a worker thread feeds them to the device a period at
 * a time, so write returns as soon as the bytes are buffered.
 */
public class WaveOutput {
    // The peer id of the open device; 0 once closed. Must stay the first field.
    int nativeWave;

    public static final int OP_CLOSE = 1;
    public static final int OP_PLAY = 2;
    public static final int OP_PAUSE = 3;
    public static final int OP_RESET = 4;
    public static final int OP_GET_SET_VOLUME = 5;
    public static final int OP_SETPITCH = 6;
    public static final int OP_SETPLAYBACKRATE = 7;
    public static final int OP_COUNT_CAN_WRITE = 8;
    public static final int OP_WAIT_CAN_WRITE_MORE = 9;
    public static final int OP_RESUME = 10;
    public static final int OP_GET_FRAME_POSITION = 12;
    public static final int OP_GET_BLOCK_SIZE = 13;
    public static final int OP_PLAY_SYNC = 15;
    public static final int OP_DRAIN = 16;

    /** Loudest volume, for each of left and right. */
    public static final int MAX_VOLUME = 0xFFFF;

    private final WaveFormat format;
    private final int frameSize;

    /** Opens the default device; IOException when no device takes the format. */
    public WaveOutput(WaveFormat format) throws IOException {
        this.nativeWave = waveOutput(format);
        this.format = format;
        this.frameSize = format.getFrameSize();
    }

    public WaveFormat getFormat() {
        return format;
    }

    /** Bytes of one frame. */
    public int getFrameSize() throws IOException {
        return op(null, 0, 0, OP_GET_BLOCK_SIZE);
    }

    int op(byte[] data, int offset, int length, int op) throws IOException {
        int id = nativeWave;
        if (id == 0) throw new IOException("Stream closed.");
        return waveOp(id, data, offset, length, op);
    }

    /**
     * Queues the bytes (whole frames) for playing, waiting for room in the
     * buffer as needed.
     */
    public void write(byte[] data, int offset, int length) throws IOException {
        if (offset < 0 || length < 0 || offset + length > data.length) throw new IndexOutOfBoundsException();
        int chunkLimit = Math.max(frameSize, format.bufferSizeInFrames * frameSize);
        while (length > 0) {
            int n = Math.min(length, chunkLimit);
            if (op(data, offset, n, OP_PLAY) == 0) {
                op(null, 0, (n + frameSize - 1) / frameSize - 1, OP_WAIT_CAN_WRITE_MORE);
                continue;
            }
            offset += n;
            length -= n;
        }
    }

    public void write(byte[] data) throws IOException {
        write(data, 0, data.length);
    }

    /** Queues the bytes without waiting: true when they all fit, false when nothing was taken. */
    public boolean offer(byte[] data, int offset, int length) throws IOException {
        return op(data, offset, length, OP_PLAY) != 0;
    }

    /** Queues the bytes and returns once the device has taken all of them. */
    public void writeSync(byte[] data, int offset, int length) throws IOException {
        while (op(data, offset, length, OP_PLAY_SYNC) == 0) op(null, 0, (length + frameSize - 1) / frameSize - 1, OP_WAIT_CAN_WRITE_MORE);
    }

    /** Bytes that can be written now without waiting. */
    public int available() throws IOException {
        return op(null, 0, 0, OP_COUNT_CAN_WRITE) * frameSize;
    }

    public void pause() throws IOException {
        op(null, 0, 0, OP_PAUSE);
    }

    public void resume() throws IOException {
        op(null, 0, 0, OP_RESUME);
    }

    /** Drops everything queued and not yet played; the device stays open. */
    public void reset() throws IOException {
        op(null, 0, 0, OP_RESET);
    }

    /** Sets both volumes (0 .. MAX_VOLUME); returns the left one in force. */
    public int setVolume(int left, int right) throws IOException {
        return op(null, left, right, OP_GET_SET_VOLUME);
    }

    public int getVolume() throws IOException {
        return op(null, -1, -1, OP_GET_SET_VOLUME);
    }

    /** Pitch and playback rate changes: no device offers them, so both raise IOException. */
    public void setPitch(int pitch) throws IOException {
        op(null, pitch, 0, OP_SETPITCH);
    }

    public void setPlaybackRate(int rate) throws IOException {
        op(null, rate, 0, OP_SETPLAYBACKRATE);
    }

    /** Frames played so far. */
    public int getFramePosition() throws IOException {
        return op(null, 0, 0, OP_GET_FRAME_POSITION);
    }

    /** True when everything written has been played. */
    public boolean isDrained() throws IOException {
        return op(null, 0, 0, OP_DRAIN) != 0;
    }

    /** Waits until everything written has been played. */
    public void drain() throws IOException {
        while (op(null, 0, 0, OP_DRAIN) == 0) {
            int bufferFrames = format.bufferSizeInFrames;
            // Waits for an empty buffer, then for the device to play out
            // what it holds.
            if (op(null, 0, 0, OP_COUNT_CAN_WRITE) < bufferFrames) {
                op(null, 0, bufferFrames - 1, OP_WAIT_CAN_WRITE_MORE);
            } else {
                try {
                    Thread.sleep(5);
                } catch (InterruptedException e) {
                    Thread.currentThread().interrupt();
                    return;
                }
            }
        }
    }

    /** Stops playing and closes the device; what was not played is dropped. */
    public void close() throws IOException {
        int id = nativeWave;
        if (id == 0) return;
        nativeWave = 0;
        waveOp(id, null, 0, 0, OP_CLOSE);
    }

    static native int waveOutput(WaveFormat format) throws IOException;

    static native int waveOp(int nativeWave, byte[] data, int offset, int length, int op) throws IOException;
}
