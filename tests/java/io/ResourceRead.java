import java.io.IOException;
import java.io.InputStream;

/**
 * Resources of the class path read as streams: a class file from the test directory and one from the class library.
 * kiv ships its class library prepared (linked records that start with 15 70 0D 53, not class files), so the
 * library class line of ResourceRead.expected differs from what the JDK prints (cafebabe) and is kept by hand.
 */
public class ResourceRead {
    static String describe(InputStream in) throws IOException {
        if (in == null) {
            return "none";
        }
        int magic = 0;
        for (int i = 0; i < 4; i++) {
            magic = magic << 8 | in.read();
        }
        long rest = 0;
        byte[] buf = new byte[100];
        int n;
        while ((n = in.read(buf, 0, buf.length)) > 0) {
            rest += n;
        }
        int end = in.read();
        in.close();
        return Integer.toHexString(magic) + ", more bytes " + (rest > 0) + ", end " + end;
    }

    public static void main(String[] args) throws IOException {
        System.out.println("own class: " + describe(ResourceRead.class.getResourceAsStream("ResourceRead.class")));
        System.out.println("library class: " + describe(Object.class.getResourceAsStream("Object.class")));
        System.out.println("missing: " + describe(ResourceRead.class.getResourceAsStream("NoSuchThing.txt")));
    }
}
