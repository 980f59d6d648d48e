#!/usr/bin/env bash
# Compressed files cross between kiv and other tools: gzip and zip files that
# kiv writes are read back by gunzip, unzip and the JDK; files that gzip, zip
# and the JDK write are read by kiv (ZipFile, ZipInputStream,
# GZIPInputStream). A truncated gzip file read by kiv ends in an exception
# with a message, not a crash.
#   zip_interop.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
for tool in gzip gunzip zip unzip java javac; do
  command -v $tool >/dev/null || { echo "FAIL: $tool missing (tools/install-deps.sh installs it)"; exit 1; }
done

mkdir -p src out
cat > src/Pack.java <<'JAVA'
import java.io.*;
import java.util.*;
import java.util.zip.*;
// write DIR: writes text.gz and files.zip; read DIR: prints what the gzip and
// zip files of DIR hold, with a CRC of each entry.
public class Pack {
    static byte[] body(int n) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; sb.length() < n; i++) sb.append("line ").append(i).append(" of the sample text\n");
        return sb.toString().substring(0, n).getBytes();
    }
    static byte[] readAll(InputStream in) throws IOException {
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[4096];
        int n;
        while ((n = in.read(b)) != -1) out.write(b, 0, n);
        return out.toByteArray();
    }
    static String crc(byte[] b) {
        CRC32 c = new CRC32();
        c.update(b);
        return Long.toHexString(c.getValue());
    }
    public static void main(String[] args) throws Exception {
        File dir = new File(args[1]);
        if (args[0].equals("write")) {
            GZIPOutputStream gz = new GZIPOutputStream(new FileOutputStream(new File(dir, "text.gz")));
            gz.write(body(100000));
            gz.close();
            ZipOutputStream zip = new ZipOutputStream(new FileOutputStream(new File(dir, "files.zip")));
            zip.putNextEntry(new ZipEntry("docs/"));
            zip.putNextEntry(new ZipEntry("docs/big.txt"));
            zip.write(body(70000));
            byte[] small = body(300);
            ZipEntry stored = new ZipEntry("small.txt");
            stored.setMethod(ZipEntry.STORED);
            stored.setSize(small.length);
            CRC32 c = new CRC32();
            c.update(small);
            stored.setCrc(c.getValue());
            zip.putNextEntry(stored);
            zip.write(small);
            zip.close();
            return;
        }
        for (String name : new String[] {"text.gz", "tool.gz"}) {
            File f = new File(dir, name);
            if (!f.exists()) continue;
            try {
                byte[] b = readAll(new GZIPInputStream(new FileInputStream(f)));
                System.out.println(name + " " + b.length + " " + crc(b));
            } catch (IOException e) {
                System.out.println(name + " " + e.getClass().getName() + ": " + e.getMessage());
            }
        }
        for (String name : new String[] {"files.zip", "tool.zip", "jdk.zip"}) {
            File f = new File(dir, name);
            if (!f.exists()) continue;
            List<String> lines = new ArrayList<String>();
            ZipFile zf = new ZipFile(f);
            for (Enumeration<? extends ZipEntry> e = zf.entries(); e.hasMoreElements();) {
                ZipEntry x = e.nextElement();
                if (x.isDirectory()) continue;
                lines.add(name + " " + x.getName() + " " + crc(readAll(zf.getInputStream(x))));
            }
            zf.close();
            ZipInputStream in = new ZipInputStream(new FileInputStream(f));
            ZipEntry x;
            while ((x = in.getNextEntry()) != null) {
                if (!x.isDirectory()) lines.add(name + " stream " + x.getName() + " " + crc(readAll(in)));
            }
            in.close();
            Collections.sort(lines);
            for (String l : lines) System.out.println(l);
        }
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Pack.java || { echo "javac failed"; exit 1; }
mkdir jdkout && javac -nowarn -d jdkout src/Pack.java || { echo "javac (JDK) failed"; exit 1; }

# kiv writes, the tools read.
mkdir a
"$kiv" -cp out Pack write a || fail "kiv could not write"
gunzip -t a/text.gz 2>/dev/null || fail "gunzip rejects kiv's gzip file"
[ "$(gunzip -c a/text.gz | wc -c)" = 100000 ] || fail "gunzip output size"
unzip -tq a/files.zip >/dev/null || fail "unzip -t rejects kiv's zip file"
[ "$(unzip -p a/files.zip docs/big.txt | wc -c)" = 70000 ] || fail "unzip output size"
unzip -v a/files.zip small.txt | grep -q ' Stored ' || fail "small.txt is not a stored entry"
[ "$(unzip -p a/files.zip small.txt | head -c 7)" = "line 0 " ] || fail "unzip stored entry text"
java -cp jdkout Pack read a > jdk_reads_kiv.txt 2>&1 || fail "the JDK could not read kiv's files: $(cat jdk_reads_kiv.txt)"
"$kiv" -cp out Pack read a > kiv_reads_kiv.txt 2>&1 || fail "kiv could not read its own files"
cmp -s jdk_reads_kiv.txt kiv_reads_kiv.txt || fail "kiv and the JDK read kiv's files differently: $(diff jdk_reads_kiv.txt kiv_reads_kiv.txt)"

# The tools and the JDK write, kiv reads.
mkdir b b/tree b/tree/sub
seq 1 20000 > b/tree/numbers.txt
head -c 5000 /dev/zero > b/tree/sub/zeros.bin
echo "tiny" > b/tree/sub/tiny.txt
gzip -9 -c b/tree/numbers.txt > b/tool.gz
(cd b/tree && zip -qr ../tool.zip . && zip -q -0 ../tool.zip sub/tiny.txt)
(cd b/tree && jar cfM ../jdk.zip .)
java -cp jdkout Pack read b > jdk_reads_tools.txt 2>&1 || fail "the JDK could not read the tools' files"
"$kiv" -cp out Pack read b > kiv_reads_tools.txt 2>&1 || fail "kiv could not read the tools' files: $(cat kiv_reads_tools.txt)"
cmp -s jdk_reads_tools.txt kiv_reads_tools.txt || fail "kiv and the JDK read the tools' files differently: $(diff jdk_reads_tools.txt kiv_reads_tools.txt)"
grep -q '^tool.gz 108894 ' kiv_reads_tools.txt || fail "tool.gz: $(grep tool.gz kiv_reads_tools.txt)"

# A cut-off gzip file: an exception with a message.
mkdir c
head -c 300 b/tool.gz > c/tool.gz
"$kiv" -cp out Pack read c > kiv_truncated.txt 2>&1 || fail "kiv failed on a truncated file: $(cat kiv_truncated.txt)"
grep -q '^tool.gz java.io.EOFException: Unexpected end of ZLIB input stream$' kiv_truncated.txt || fail "truncated: $(cat kiv_truncated.txt)"

[ $ok = 1 ] && echo "PASS"
[ $ok = 1 ]
