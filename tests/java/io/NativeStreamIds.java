import java.io.File;
import java.io.FileOutputStream;
import kiv.nativeaccess.NativeStream;

/** The native stream ids directly: forged and stale ids, one-byte reads, positions, lengths and bad arguments. */
public class NativeStreamIds {
    static void attempt(String what, int stream, int op, byte[] buffer, int offset, long length) {
        try {
            System.out.println(what + ": " + NativeStream.streamOperation(stream, op, buffer, offset, length));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + " " + e.getMessage());
        }
    }

    static void open(String what, String name, char mode) {
        try {
            System.out.println(what + ": " + (NativeStream.openFileStream(name, mode) != 0));
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + " " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        File f = new File(System.getProperty("java.io.tmpdir"), "kiv-io-ids.bin");
        FileOutputStream out = new FileOutputStream(f);
        out.write(new byte[] {(byte) 200, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        out.close();

        int s = NativeStream.openFileStream(f.getPath(), 'r');
        System.out.println("id is non-zero: " + (s != 0));
        attempt("one byte", s, NativeStream.INPUT_OP_READ, null, 0, 1);
        attempt("length", s, NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
        attempt("set position", s, NativeStream.RANDOM_OP_SET_POSITION, null, 0, 8);
        attempt("position", s, NativeStream.RANDOM_OP_GET_POSITION, null, 0, 0);
        byte[] buf = new byte[4];
        attempt("read rest", s, NativeStream.INPUT_OP_READ, buf, 1, 3);
        System.out.println("buffer " + buf[0] + " " + buf[1] + " " + buf[2] + " " + buf[3]);
        attempt("read at end", s, NativeStream.INPUT_OP_READ, buf, 0, 4);
        attempt("one byte at end", s, NativeStream.INPUT_OP_READ, null, 0, 1);
        attempt("write to read-only", s, NativeStream.OUTPUT_OP_WRITE, null, 0, 65);
        attempt("set length of read-only", s, NativeStream.RANDOM_OP_SET_LENGTH, null, 0, 0);
        attempt("range past the array", s, NativeStream.INPUT_OP_READ, buf, 2, 3);
        attempt("negative offset", s, NativeStream.INPUT_OP_READ, buf, -1, 1);
        attempt("close", s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        attempt("close again", s, NativeStream.INPUT_OP_CLOSE, null, 0, 0);
        attempt("read after close", s, NativeStream.INPUT_OP_READ, null, 0, 1);
        attempt("forged id", 0x7654321, NativeStream.INPUT_OP_READ, buf, 0, 4);
        attempt("zero id", 0, NativeStream.RANDOM_OP_GET_LENGTH, null, 0, 0);
        int console = NativeStream.getNativeStream(0);
        attempt("unknown op", console, 99, null, 0, 0);
        System.out.println("other console stream: " + NativeStream.getNativeStream(1));
        attempt("write to console input", console, NativeStream.OUTPUT_OP_WRITE, null, 0, 65);
        open("null name", null, 'r');
        open("missing file", f.getPath() + ".none", 'r');

        int w = NativeStream.openFileStream(f.getPath(), 'x');   // read-write from the start
        attempt("overwrite", w, NativeStream.OUTPUT_OP_WRITE, new byte[] {42, 43}, 0, 2);
        attempt("shorten", w, NativeStream.RANDOM_OP_SET_LENGTH, null, 0, 5);
        attempt("position after shorten", w, NativeStream.RANDOM_OP_GET_POSITION, null, 0, 0);
        attempt("skip past end", w, NativeStream.INPUT_OP_SKIP, null, 0, 100);
        attempt("flush", w, NativeStream.OUTPUT_OP_FLUSH, null, 0, 0);
        attempt("close", w, NativeStream.OUTPUT_OP_CLOSE, null, 0, 0);
        System.out.println("file length " + f.length() + ", deleted " + f.delete());
    }
}
