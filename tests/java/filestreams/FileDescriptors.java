// File descriptors: the standard ones as streams, a descriptor shared by the
// streams made from it (one file position, closing one closes it for all),
// an invalid descriptor, and write permission given back with setWritable.
import java.io.*;
import java.util.zip.Deflater;
import java.util.zip.Inflater;

public class FileDescriptors {
    public static void main(String[] args) throws Exception {
        System.out.println("standard valid " + FileDescriptor.in.valid() + " " + FileDescriptor.out.valid() + " " + FileDescriptor.err.valid());
        PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), true);
        out.println("through FileDescriptor.out");
        System.out.println("after it");

        File f = File.createTempFile("kivfd", ".bin");
        f.deleteOnExit();
        try (RandomAccessFile raf = new RandomAccessFile(f, "rw")) {
            raf.write("hello world".getBytes());
            raf.seek(6);
            FileDescriptor fd = raf.getFD();
            System.out.println("raf fd valid " + fd.valid() + " same " + (fd == raf.getFD()));
            FileInputStream in = new FileInputStream(fd);
            System.out.println("shared read " + (char) in.read() + " pointer now " + raf.getFilePointer());
            FileOutputStream o = new FileOutputStream(fd);
            o.write('W');
            fd.sync();
            raf.seek(0);
            byte[] all = new byte[11];
            raf.readFully(all);
            System.out.println("after shared write " + new String(all));
            in.close();
            System.out.println("closed through a sharer: valid " + fd.valid());
            try {
                raf.read();
            } catch (IOException e) {
                System.out.println("raf read after: IOException");
            }
            try {
                o.write(1);
            } catch (IOException e) {
                System.out.println("sharer write after: IOException");
            }
        }
        try (FileOutputStream fo = new FileOutputStream(f)) {
            FileDescriptor fd = fo.getFD();
            fo.close();
            System.out.println("own close: valid " + fd.valid());
        }

        FileDescriptor none = new FileDescriptor();
        System.out.println("new descriptor valid " + none.valid());
        try {
            none.sync();
        } catch (SyncFailedException e) {
            System.out.println("SyncFailedException " + e.getMessage());
        }
        try {
            new FileInputStream(none).read();
        } catch (IOException e) {
            System.out.println("read invalid: IOException");
        }

        System.out.println("setWritable " + f.setWritable(false) + " " + f.setWritable(true) + " " + f.canWrite()
                + " missing " + new File(f.getPath() + ".none").setWritable(true));

        byte[] data = new byte[1000];
        Deflater d = new Deflater();
        d.setInput(data);
        d.finish();
        byte[] packed = new byte[100];
        int n = d.deflate(packed);
        Inflater inf = new Inflater();
        System.out.println("inflater before input: needsInput " + inf.needsInput());
        inf.setInput(packed, 0, n);
        System.out.println("with input: needsInput " + inf.needsInput());
        int got = inf.inflate(new byte[2000]);
        System.out.println("inflated " + got + " finished " + inf.finished() + " needsInput " + inf.needsInput());
    }
}
