import kiv.fx.sound.WaveFormat;
import kiv.fx.sound.WaveOutput;

// Plays a one-second 440 Hz tone on the default sound device:
// 44100 frames of 16-bit mono samples at half of full scale.
public class Tone {
    public static void main(String[] args) throws Exception {
        int rate = 44100;
        WaveFormat format = new WaveFormat(rate, 16, 1);
        byte[] samples = new byte[rate * 2];
        for (int i = 0; i < rate; i++) {
            int value = (int) Math.round(16383 * Math.sin(2 * Math.PI * 440 * i / rate));
            samples[2 * i] = (byte) value;
            samples[2 * i + 1] = (byte) (value >> 8);
        }
        WaveOutput out = new WaveOutput(format);
        out.write(samples, 0, samples.length);
        out.drain();
        out.close();
        System.out.println("played " + rate + " frames at " + rate + " Hz");
    }
}
