import java.io.IOException;

import kiv.fx.sound.WaveFormat;
import kiv.fx.sound.WaveInput;
import kiv.fx.sound.WaveOutput;

// Drives wave devices for sound_wave.sh, which runs it against the sound
// library's file plugin: what is played lands in a file, what is recorded
// comes from one. Each mode prints facts for the script to compare.
public class WaveChecks {
    // Byte i of the pattern the script regenerates.
    static byte pattern(int i) {
        return (byte) (i * 7 + 3);
    }

    static byte[] patternBytes(int start, int n) {
        byte[] b = new byte[n];
        for (int i = 0; i < n; i++) b[i] = pattern(start + i);
        return b;
    }

    // 16-bit stereo at 8000 Hz: 4-byte frames, periods of 100 frames, a
    // buffer of 400 frames (1600 bytes).
    static WaveFormat smallFormat() {
        WaveFormat f = new WaveFormat(8000, 16, 2);
        f.periodSizeInFrames = 100;
        f.bufferSizeInFrames = 400;
        return f;
    }

    static void play() throws IOException {
        WaveFormat defaults = new WaveFormat(22050, 16, 1);
        WaveOutput probe = new WaveOutput(defaults);
        System.out.println("default sizes: period " + defaults.periodSizeInFrames + " buffer " + defaults.bufferSizeInFrames);
        probe.close();

        WaveFormat f = smallFormat();
        WaveOutput out = new WaveOutput(f);
        System.out.println("frame size " + out.getFrameSize() + " buffer " + f.bufferSizeInFrames);
        // A block of 3000 bytes is larger than the buffer: write splits it.
        out.write(patternBytes(0, 3000));
        out.drain();
        System.out.println("position after 3000 bytes " + out.getFramePosition());

        // Paused, the worker takes nothing: the buffer fills exactly.
        out.pause();
        System.out.println("free while paused " + out.available());
        System.out.println("fits whole buffer " + out.offer(patternBytes(3000, 1600), 0, 1600));
        System.out.println("one more frame " + out.offer(patternBytes(0, 4), 0, 4) + " free " + out.available());
        // Reset drops the queued buffer: its bytes never reach the device.
        out.reset();
        System.out.println("free after reset " + out.available());
        out.resume();

        // Volume: -1, -1 only reads it; half volume halves the next samples.
        System.out.println("volume " + out.getVolume());
        System.out.println("set volume " + out.setVolume(0x8000, 0x10000));
        System.out.println("volume read back " + out.getVolume());
        byte[] loud = new byte[8];
        for (int i = 0; i < 8; i += 2) {
            loud[i] = (byte) 0x00;
            loud[i + 1] = (byte) 0x40; // 0x4000 little-endian
        }
        out.writeSync(loud, 0, 8);
        out.setVolume(0xFFFF, 0xFFFF);
        out.writeSync(patternBytes(5000, 400), 0, 400);
        out.drain();
        System.out.println("drained " + out.isDrained() + " position " + out.getFramePosition());
        try {
            out.setPitch(2);
        } catch (IOException e) {
            System.out.println("set pitch: " + e.getMessage());
        }
        out.close();
        try {
            out.write(loud);
        } catch (IOException e) {
            System.out.println("after close: " + e.getMessage());
        }
    }

    static void record(int bytes) throws IOException {
        WaveFormat f = smallFormat();
        WaveInput in = new WaveInput(f);
        byte[] got = new byte[bytes];
        int n = in.readFully(got, 0, bytes);
        System.out.println("recorded " + n + " frame size " + in.getFrameSize());
        System.out.write(got, 0, n);
        System.out.flush();
        // An odd request is rounded down to whole frames.
        byte[] more = new byte[10];
        int m = in.read(more, 0, 10);
        System.out.println();
        System.out.println("read of 10 gives " + m);
        in.close();
        try {
            in.read(more, 0, 4);
        } catch (IOException e) {
            System.out.println("after close: " + e.getMessage());
        }
    }

    static void noDevice() {
        try {
            new WaveOutput(smallFormat());
            System.out.println("opened an output");
        } catch (IOException e) {
            System.out.println("output: " + e.getMessage());
        }
        try {
            new WaveInput(smallFormat());
            System.out.println("opened an input");
        } catch (IOException e) {
            System.out.println("input: " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        if (args[0].equals("play")) play();
        else if (args[0].equals("record")) record(Integer.parseInt(args[1]));
        else noDevice();
    }
}
