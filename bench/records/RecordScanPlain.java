import java.io.RandomAccessFile;

/**
 * The same scan as the library's native one, written in Java: from byte 0,
 * read each 4-byte header (status, 24-bit size in 16-byte units), note the
 * records in use ('0'), stop at four zero bytes. Prints what
 * RecordScanNative prints.
 *   RecordScanPlain FILE [RUNS]
 */
public class RecordScanPlain {

    static int[] scan(RandomAccessFile file) throws Exception {
        int[] found = new int[1024];
        int count = 0;
        byte[] header = new byte[4];
        long pos = 0;
        while (true) {
            file.seek(pos);
            file.readFully(header, 0, 4);
            if (header[0] == 0 && header[1] == 0 && header[2] == 0 && header[3] == 0) {
                break;
            }
            if (header[0] == '0') {
                if (count == found.length) {
                    found = java.util.Arrays.copyOf(found, count * 2);
                }
                found[count++] = (int) (pos >> 4);
            }
            pos += ((header[1] & 0xffL) << 20) | ((header[2] & 0xffL) << 12) | ((header[3] & 0xffL) << 4);
        }
        return java.util.Arrays.copyOf(found, count);
    }

    public static void main(String[] args) throws Exception {
        int runs = args.length > 1 ? Integer.parseInt(args[1]) : 9;
        RandomAccessFile file = new RandomAccessFile(args[0], "r");
        long[] times = new long[runs];
        int[] records = null;
        for (int r = 0; r < runs; r++) {
            long start = System.nanoTime();
            records = scan(file);
            times[r] = System.nanoTime() - start;
        }
        file.close();
        long sum = 0;
        for (int p : records) {
            sum = sum * 31 + p;
        }
        System.out.println("records " + records.length + ", checksum " + sum);
        java.util.Arrays.sort(times);
        System.err.println(times[runs / 2] / 1e6);
    }
}
