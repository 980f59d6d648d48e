import java.io.BufferedOutputStream;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * Copies a file through FileInputStream and BufferedOutputStream in 64 KB
 * reads. The source (100 MB by default) is made on the first run in the
 * temporary directory and reused; the copy is deleted afterwards.
 *   CopyFile [megabytes]
 */
public class CopyFile {

    static File source(int mb) throws IOException {
        File f = new File(System.getProperty("java.io.tmpdir"), "kiv-bench-" + mb + "mb.bin");
        if (f.length() == mb * 1048576L) {
            return f;
        }
        byte[] block = new byte[1048576];
        for (int i = 0; i < block.length; i++) {
            block[i] = (byte) (i * 31 + (i >> 8));
        }
        OutputStream out = new FileOutputStream(f);
        try {
            for (int i = 0; i < mb; i++) {
                out.write(block);
            }
        } finally {
            out.close();
        }
        return f;
    }

    public static void main(String[] args) throws IOException {
        int mb = args.length > 0 ? Integer.parseInt(args[0]) : 100;
        File src = source(mb);
        File dst = File.createTempFile("kiv-bench-copy", ".bin");
        long total = 0;
        InputStream in = new FileInputStream(src);
        OutputStream out = new BufferedOutputStream(new FileOutputStream(dst), 65536);
        try {
            byte[] buf = new byte[65536];
            int n;
            while ((n = in.read(buf)) > 0) {
                out.write(buf, 0, n);
                total += n;
            }
        } finally {
            in.close();
            out.close();
        }
        System.out.println("copied " + total + " bytes, same length " + (dst.length() == src.length()));
        dst.delete();
    }
}
