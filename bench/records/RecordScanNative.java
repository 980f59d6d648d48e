import kiv.database.implement.RecordFile;

/**
 * Scans a record file's chain with the library's RecordFile (its native
 * scanner) RUNS times; prints the record count and a checksum of the
 * positions on stdout and the median milliseconds of one scan on stderr.
 *   RecordScanNative FILE [RUNS]
 */
public class RecordScanNative {
    public static void main(String[] args) throws Exception {
        int runs = args.length > 1 ? Integer.parseInt(args[1]) : 9;
        RecordFile file = new RecordFile(args[0], false);
        long[] times = new long[runs];
        int[] records = null;
        for (int r = 0; r < runs; r++) {
            long start = System.nanoTime();
            records = file.getAllRecords();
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
