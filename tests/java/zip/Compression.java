import java.io.*;
import java.util.*;
import java.util.zip.*;

// Deflater and Inflater (levels, raw and zlib framing, dictionaries, totals),
// checksums, the deflate and gzip streams, zip streams and ZipFile, and the
// exceptions malformed data raises.
public class Compression {
    static byte[] sample(int n, int seed) {
        byte[] b = new byte[n];
        Random r = new Random(seed);
        String words = "the quick brown fox jumps over the lazy dog ";
        for (int i = 0; i < n; i++) {
            b[i] = (i % 7 == 0) ? (byte) r.nextInt(256) : (byte) words.charAt(i % words.length());
        }
        return b;
    }

    static byte[] deflate(byte[] data, int level, boolean nowrap) {
        Deflater d = new Deflater(level, nowrap);
        d.setInput(data);
        d.finish();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[100];   // small, so deflate runs many times
        while (!d.finished()) {
            int n = d.deflate(buf);
            out.write(buf, 0, n);
        }
        System.out.println("  deflate level " + level + " nowrap " + nowrap + ": in " + d.getBytesRead()
            + " total in " + d.getTotalIn() + " out matches " + (d.getBytesWritten() == out.size()));
        d.end();
        return out.toByteArray();
    }

    static byte[] inflate(byte[] data, boolean nowrap, int chunk) throws DataFormatException {
        Inflater inf = new Inflater(nowrap);
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[37];
        int pos = 0;
        while (!inf.finished()) {
            if (inf.needsInput()) {
                if (pos >= data.length) throw new DataFormatException("input ended early");
                int n = Math.min(chunk, data.length - pos);
                inf.setInput(data, pos, n);
                pos += n;
            }
            int n = inf.inflate(buf);
            out.write(buf, 0, n);
        }
        System.out.println("  inflate: remaining " + inf.getRemaining() + " read " + inf.getBytesRead()
            + " written " + inf.getBytesWritten());
        inf.end();
        return out.toByteArray();
    }

    static void deflaterAndInflater() throws Exception {
        System.out.println("Deflater/Inflater");
        byte[] data = sample(5000, 1);
        int[] levels = {0, 1, 6, 9, -1};
        for (int level : levels) {
            for (int k = 0; k < 2; k++) {
                boolean nowrap = k == 1;
                byte[] packed = deflate(data, level, nowrap);
                byte[] back = inflate(packed, nowrap, 64);
                System.out.println("  round trip " + Arrays.equals(data, back));
            }
        }
        // Output of a known input is the same as zlib's everywhere.
        byte[] hello = "hello hello hello hello".getBytes("UTF-8");
        byte[] packed = deflate(hello, 9, false);
        System.out.println("  zlib bytes " + hex(packed));
        Inflater inf = new Inflater();
        inf.setInput(packed);
        byte[] out = new byte[100];
        System.out.println("  one call " + inf.inflate(out) + " finished " + inf.finished() + " adler "
            + Integer.toHexString(inf.getAdler()));
        // Extra bytes after the stream stay unread.
        byte[] withTail = Arrays.copyOf(packed, packed.length + 5);
        inf = new Inflater();
        inf.setInput(withTail);
        inf.inflate(out);
        System.out.println("  tail left " + inf.getRemaining());
        // A zero-length output range gives 0 and changes nothing.
        inf = new Inflater();
        inf.setInput(packed);
        System.out.println("  zero length " + inf.inflate(out, 0, 0) + " needsInput " + inf.needsInput());
        // Dictionaries.
        byte[] dict = "hello ".getBytes("UTF-8");
        Deflater d = new Deflater();
        d.setDictionary(dict);
        d.setInput(hello);
        d.finish();
        byte[] buf = new byte[200];
        int n = d.deflate(buf);
        inf = new Inflater();
        inf.setInput(buf, 0, n);
        int got = inf.inflate(out);
        System.out.println("  needs dictionary " + inf.needsDictionary() + " got " + got + " adler "
            + Integer.toHexString(inf.getAdler()));
        inf.setDictionary(dict);
        got = inf.inflate(out);
        System.out.println("  with dictionary " + new String(out, 0, got, "UTF-8"));
        // Level and strategy changed between inputs.
        d = new Deflater(1);
        ByteArrayOutputStream sink = new ByteArrayOutputStream();
        d.setInput(data, 0, 2500);
        while (!d.needsInput()) sink.write(buf, 0, d.deflate(buf));
        d.setLevel(9);
        d.setStrategy(Deflater.FILTERED);
        d.setInput(data, 2500, 2500);
        d.finish();
        while (!d.finished()) sink.write(buf, 0, d.deflate(buf));
        System.out.println("  level change round trip " + Arrays.equals(data, inflate(sink.toByteArray(), false, 999)));
        // reset starts over.
        d.reset();
        d.setInput(hello);
        d.finish();
        n = d.deflate(buf);
        System.out.println("  after reset finished " + d.finished() + " same bytes " + hex(Arrays.copyOf(buf, n)).equals(hex(deflate(hello, 1, false))));
    }

    static void checksums() throws Exception {
        System.out.println("Checksums");
        byte[] text = "123456789".getBytes("UTF-8");
        CRC32 crc = new CRC32();
        crc.update(text);
        Adler32 adler = new Adler32();
        adler.update(text, 0, text.length);
        System.out.println("  crc32 " + Long.toHexString(crc.getValue()) + " adler32 " + Long.toHexString(adler.getValue()));
        crc.reset();
        for (byte b : text) crc.update(b);
        System.out.println("  bytewise " + Long.toHexString(crc.getValue()));
        CheckedInputStream in = new CheckedInputStream(new ByteArrayInputStream(text), new CRC32());
        byte[] b = new byte[4];
        in.read(b);
        in.read();
        in.skip(10);
        System.out.println("  checked stream " + Long.toHexString(in.getChecksum().getValue()));
        try {
            crc.update(text, 5, 10);
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("  bad range " + e.getClass().getName());
        }
    }

    static void streams() throws Exception {
        System.out.println("Streams");
        byte[] data = sample(20000, 2);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DeflaterOutputStream dout = new DeflaterOutputStream(bytes);
        dout.write(data, 0, 10000);
        for (int i = 10000; i < 10100; i++) dout.write(data[i]);
        dout.write(data, 10100, data.length - 10100);
        dout.close();
        System.out.println("  deflater stream same as Deflater " + Arrays.equals(bytes.toByteArray(), deflateQuiet(data)));
        System.out.println("  inflater stream round trip " + Arrays.equals(data, readAll(new InflaterInputStream(new ByteArrayInputStream(bytes.toByteArray())))));

        bytes = new ByteArrayOutputStream();
        GZIPOutputStream gz = new GZIPOutputStream(bytes);
        gz.write(data);
        gz.close();
        byte[] g = bytes.toByteArray();
        System.out.println("  gzip header " + hex(Arrays.copyOf(g, 4)) + " round trip "
            + Arrays.equals(data, readAll(new GZIPInputStream(new ByteArrayInputStream(g)))));
        // Two members read as one stream, as gunzip does.
        ByteArrayOutputStream two = new ByteArrayOutputStream();
        two.write(g);
        bytes = new ByteArrayOutputStream();
        gz = new GZIPOutputStream(bytes);
        gz.write("tail".getBytes("UTF-8"));
        gz.close();
        two.write(bytes.toByteArray());
        byte[] both = readAll(new GZIPInputStream(new ByteArrayInputStream(two.toByteArray())));
        System.out.println("  two members " + both.length + " ends with " + new String(both, both.length - 4, 4, "UTF-8"));
        // An empty gzip stream.
        bytes = new ByteArrayOutputStream();
        new GZIPOutputStream(bytes).close();
        System.out.println("  empty gzip reads " + readAll(new GZIPInputStream(new ByteArrayInputStream(bytes.toByteArray()))).length);
    }

    static byte[] deflateQuiet(byte[] data) {
        Deflater d = new Deflater();
        d.setInput(data);
        d.finish();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[512];
        while (!d.finished()) out.write(buf, 0, d.deflate(buf));
        return out.toByteArray();
    }

    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[333];
        int n;
        while ((n = in.read(buf)) != -1) out.write(buf, 0, n);
        in.close();
        return out.toByteArray();
    }

    static byte[] makeZip() throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ZipOutputStream zip = new ZipOutputStream(bytes);
        zip.setComment("made by the test");
        ZipEntry e = new ZipEntry("dir/");
        zip.putNextEntry(e);
        zip.closeEntry();
        zip.putNextEntry(new ZipEntry("dir/a.txt"));
        zip.write("alpha alpha alpha".getBytes("UTF-8"));
        byte[] stored = "stored bytes".getBytes("UTF-8");
        e = new ZipEntry("b.bin");
        e.setMethod(ZipEntry.STORED);
        e.setSize(stored.length);
        CRC32 crc = new CRC32();
        crc.update(stored);
        e.setCrc(crc.getValue());
        zip.putNextEntry(e);
        zip.write(stored);
        zip.putNextEntry(new ZipEntry("big.dat"));
        zip.write(sample(50000, 3));
        zip.putNextEntry(new ZipEntry("caf\u00e9.txt"));
        zip.write("accent".getBytes("UTF-8"));
        try {
            zip.putNextEntry(new ZipEntry("b.bin"));
        } catch (ZipException x) {
            System.out.println("  " + x.getMessage());
        }
        zip.close();
        return bytes.toByteArray();
    }

    static void zips() throws Exception {
        System.out.println("Zip streams");
        byte[] z = makeZip();
        ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(z));
        ZipEntry e;
        while ((e = in.getNextEntry()) != null) {
            byte[] body = readEntry(in);
            System.out.println("  " + e.getName() + " dir " + e.isDirectory() + " method " + e.getMethod()
                + " bytes " + body.length + " size " + e.getSize() + " crc " + Long.toHexString(e.getCrc()));
        }
        in.close();

        File f = File.createTempFile("kivzip", ".zip");
        FileOutputStream fo = new FileOutputStream(f);
        fo.write(z);
        fo.close();
        ZipFile zf = new ZipFile(f);
        System.out.println("  ZipFile " + zf.size() + " entries, comment " + zf.getComment());
        for (Enumeration<? extends ZipEntry> en = zf.entries(); en.hasMoreElements();) {
            ZipEntry x = en.nextElement();
            System.out.println("  " + x.getName() + " csize>0 " + (x.getCompressedSize() > 0) + " size " + x.getSize());
        }
        System.out.println("  a.txt: " + new String(readAll(zf.getInputStream(zf.getEntry("dir/a.txt"))), "UTF-8"));
        System.out.println("  big same " + Arrays.equals(sample(50000, 3), readAll(zf.getInputStream(zf.getEntry("big.dat")))));
        System.out.println("  dir by name " + zf.getEntry("dir") + " missing " + zf.getEntry("nope"));
        zf.close();
        f.delete();
    }

    static byte[] readEntry(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] buf = new byte[1000];
        int n;
        while ((n = in.read(buf)) != -1) out.write(buf, 0, n);
        return out.toByteArray();
    }

    static void failures() throws Exception {
        System.out.println("Failures");
        byte[] packed = deflateQuiet(sample(3000, 4));
        // A zlib header where raw data is expected, and corrupt blocks.
        byte[][] bad = {packed, Arrays.copyOf(packed, packed.length), {(byte) 0x78, (byte) 0x9c, (byte) 0xff, (byte) 0xff}};
        bad[1][20] ^= 0x55;
        bad[1][21] ^= 0x55;
        boolean[] raw = {true, false, false};
        for (int i = 0; i < bad.length; i++) {
            try {
                Inflater inf = new Inflater(raw[i]);
                inf.setInput(bad[i]);
                byte[] out = new byte[100000];
                int n = 0;
                while (!inf.finished() && !inf.needsInput()) n += inf.inflate(out, n, out.length - n);
                System.out.println("  case " + i + " no error, finished " + inf.finished());
            } catch (DataFormatException e) {
                System.out.println("  case " + i + " DataFormatException " + e.getMessage());
            }
        }
        // Streams: not gzip, truncated gzip, a wrong trailer.
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        GZIPOutputStream gz = new GZIPOutputStream(bytes);
        gz.write(sample(1000, 5));
        gz.close();
        byte[] g = bytes.toByteArray();
        byte[] wrongCrc = g.clone();
        wrongCrc[g.length - 6] ^= 1;
        byte[][] streams = {"plain text".getBytes("UTF-8"), Arrays.copyOf(g, g.length / 2), wrongCrc, Arrays.copyOf(g, 5)};
        for (int i = 0; i < streams.length; i++) {
            try {
                readAll(new GZIPInputStream(new ByteArrayInputStream(streams[i])));
                System.out.println("  gzip " + i + " no error");
            } catch (IOException e) {
                System.out.println("  gzip " + i + " " + e.getClass().getName() + " " + e.getMessage());
            }
        }
        // Zip files: not a zip, a cut-off zip, a zip whose entry data was changed.
        byte[] z = makeZip();
        byte[] changed = z.clone();
        int at = indexOf(changed, "alpha".getBytes("UTF-8"));
        System.out.println("  stored text in zip " + (at >= 0));
        byte[] flipped = z.clone();
        int stored = indexOf(flipped, "stored bytes".getBytes("UTF-8"));
        flipped[stored] = 'S';
        byte[][] zips = {"not a zip file at all, just text".getBytes("UTF-8"), Arrays.copyOf(z, z.length - 30), flipped};
        for (int i = 0; i < zips.length; i++) {
            File f = File.createTempFile("kivbad", ".zip");
            FileOutputStream fo = new FileOutputStream(f);
            fo.write(zips[i]);
            fo.close();
            try {
                ZipFile zf = new ZipFile(f);
                System.out.println("  zipfile " + i + " opened " + zf.size());
                zf.close();
            } catch (ZipException e) {
                System.out.println("  zipfile " + i + " ZipException " + e.getMessage());
            }
            try {
                ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(zips[i]));
                int count = 0;
                while (in.getNextEntry() != null) {
                    readEntry(in);
                    count++;
                }
                System.out.println("  zipstream " + i + " entries " + count);
            } catch (ZipException e) {
                System.out.println("  zipstream " + i + " ZipException " + e.getMessage());
            }
            f.delete();
        }
        try {
            new ZipOutputStream(new ByteArrayOutputStream()).write(1);
        } catch (ZipException e) {
            System.out.println("  " + e.getMessage());
        }
        try {
            ZipOutputStream zo = new ZipOutputStream(new ByteArrayOutputStream());
            ZipEntry e = new ZipEntry("s");
            e.setMethod(ZipEntry.STORED);
            zo.putNextEntry(e);
        } catch (ZipException e) {
            System.out.println("  " + e.getMessage());
        }
        try {
            new ZipFile("/nonexistent/dir/x.zip");
        } catch (IOException e) {
            System.out.println("  missing zip is an IOException");
        }
    }

    static int indexOf(byte[] hay, byte[] needle) {
        outer:
        for (int i = 0; i + needle.length <= hay.length; i++) {
            for (int j = 0; j < needle.length; j++) if (hay[i + j] != needle[j]) continue outer;
            return i;
        }
        return -1;
    }

    static String hex(byte[] b) {
        StringBuilder sb = new StringBuilder();
        for (byte x : b) sb.append(Integer.toHexString((x & 0xff) | 0x100).substring(1));
        return sb.toString();
    }

    public static void main(String[] args) throws Exception {
        deflaterAndInflater();
        checksums();
        streams();
        zips();
        failures();
    }
}
