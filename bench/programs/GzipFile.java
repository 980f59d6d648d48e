import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.zip.CRC32;
import java.util.zip.GZIPInputStream;
import java.util.zip.GZIPOutputStream;

/**
 * Compresses 20 MB (by default) of text-like data to a gzip file and reads
 * it back, checking the CRC of what comes out.
 *   GzipFile [megabytes]
 */
public class GzipFile {

    public static void main(String[] args) throws IOException {
        int mb = args.length > 0 ? Integer.parseInt(args[0]) : 20;
        // Words from a small vocabulary: compressible like ordinary text.
        String[] words = {"alpha", "beta", "gamma", "delta", "kiv", "stream", "buffer", "deflate", "zip", "data"};
        ByteArrayOutputStream chunk = new ByteArrayOutputStream();
        long seed = 42;
        while (chunk.size() < 1048576) {
            seed = seed * 6364136223846793005L + 1442695040888963407L;
            byte[] w = words[(int) ((seed >>> 33) % words.length)].getBytes("US-ASCII");
            chunk.write(w, 0, w.length);
            chunk.write((seed & 0xf00) == 0 ? '\n' : ' ');
        }
        byte[] block = chunk.toByteArray();
        File f = File.createTempFile("kiv-bench", ".gz");
        CRC32 written = new CRC32();
        OutputStream out = new GZIPOutputStream(new FileOutputStream(f), 65536);
        try {
            for (int i = 0; i < mb; i++) {
                out.write(block, 0, 1048576);
                written.update(block, 0, 1048576);
            }
        } finally {
            out.close();
        }
        CRC32 read = new CRC32();
        long total = 0;
        InputStream in = new GZIPInputStream(new FileInputStream(f), 65536);
        try {
            byte[] buf = new byte[65536];
            int n;
            while ((n = in.read(buf)) > 0) {
                read.update(buf, 0, n);
                total += n;
            }
        } finally {
            in.close();
        }
        System.out.println("gzip " + f.length() + " bytes for " + total + ", crc equal " + (read.getValue() == written.getValue()));
        f.delete();
    }
}
