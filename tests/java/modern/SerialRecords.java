import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.io.Serializable;
import java.util.Arrays;

/**
 * Records are written by their components and read back through their
 * canonical constructor, so its checks apply to what a stream holds.
 */
public class SerialRecords {

    record Point(int x, int y) implements Serializable {
        Point {
            if (x < 0) {
                throw new IllegalArgumentException("negative x");
            }
        }
    }

    record Named(String name, Point at, long[] marks, Point again) implements Serializable {
    }

    static Object read(byte[] b) throws IOException, ClassNotFoundException {
        return new ObjectInputStream(new ByteArrayInputStream(b)).readObject();
    }

    public static void main(String[] args) throws Exception {
        Point p = new Point(1, 2);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        out.writeObject(new Named("here", p, new long[] {3, -4}, p));
        out.close();
        byte[] b = bytes.toByteArray();
        StringBuilder hex = new StringBuilder();
        for (byte x : b) {
            hex.append(String.format("%02x", x & 0xFF));
        }
        System.out.println(b.length + " bytes " + hex);
        Named n = (Named) read(b);
        System.out.println(n.name() + " " + n.at() + " " + Arrays.toString(n.marks()) + " shared " + (n.at() == n.again())
                + " equal point " + n.at().equals(p));

        // The point's x, 1, becomes -1 in the stream: the constructor refuses it.
        for (int i = 0; i + 8 <= b.length; i++) {
            if (b[i] == 0 && b[i + 3] == 1 && b[i + 1] == 0 && b[i + 2] == 0 && b[i + 7] == 2) {
                b[i] = b[i + 1] = b[i + 2] = b[i + 3] = (byte) 0xFF;
                break;
            }
        }
        try {
            System.out.println("read " + read(b));
        } catch (IOException e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage() + " cause " + e.getCause());
        }
    }
}
