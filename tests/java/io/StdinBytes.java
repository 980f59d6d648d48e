import java.io.IOException;
import java.io.InputStream;

/** Standard input read to its end in pieces of varying size, byte by byte at the end. */
public class StdinBytes {
    public static void main(String[] args) throws IOException {
        InputStream in = System.in;
        byte[] buf = new byte[7];
        long sum = 0;
        int total = 0;
        int lines = 0;
        int high = 0;
        int first = in.read();
        if (first >= 0) {
            total = 1;
            sum = first;
        }
        int n;
        int size = 1;
        while ((n = in.read(buf, 0, size)) > 0) {
            for (int i = 0; i < n; i++) {
                int b = buf[i] & 0xff;
                sum = sum * 31 + b;
                if (b == '\n') {
                    lines++;
                }
                if (b >= 0x80) {
                    high++;
                }
            }
            total += n;
            size = size % 7 + 1;
        }
        System.out.println("first " + first + " bytes " + total + " lines " + lines + " high bytes " + high);
        System.out.println("checksum " + sum);
        System.out.println("after end " + in.read() + " " + in.read(buf, 0, 7));
    }
}
