#!/usr/bin/env bash
# Damaged jar entries: a changed byte (CRC mismatch), a CRC field that lies,
# sizes that lie either way and deflated data cut short. Java code reading
# such an entry through ZipFile, JarFile or ZipInputStream gets a
# ZipException; a class read from such an entry is refused with a
# ClassFormatError that names the entry and the archive, and a damaged main
# class ends the launch with status 1 and the reason. The jars are written by
# this script, so each fault sits exactly where it is wanted.
#   zip_faults.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
for tool in javac python3; do
  command -v $tool >/dev/null || { echo "FAIL: $tool missing (tools/install-deps.sh installs it)"; exit 1; }
done

mkdir -p src/app out
cat > src/app/Main.java <<'JAVA'
package app;
public class Main {
    public static void main(String[] args) {
        System.out.println("main ok");
        try {
            System.out.println(new Helper().hi());
        } catch (LinkageError e) {
            System.out.println(e.getClass().getName() + ": " + e.getMessage());
        }
    }
}
JAVA
cat > src/app/Helper.java <<'JAVA'
package app;
public class Helper {
    public String hi() { return "helper ok"; }
}
JAVA
cat > src/Read.java <<'JAVA'
import java.io.*;
import java.util.jar.*;
import java.util.zip.*;
// Read JAR: reads data.txt through ZipFile, JarFile and ZipInputStream and
// prints, for each, its length and CRC or the exception the read ended in.
public class Read {
    static String drain(InputStream in) throws IOException {
        CRC32 crc = new CRC32();
        byte[] b = new byte[777];
        long total = 0;
        int n;
        while ((n = in.read(b)) != -1) {
            crc.update(b, 0, n);
            total += n;
        }
        return "ok " + total + " " + Long.toHexString(crc.getValue());
    }
    static void report(String how, Reader r) {
        try {
            System.out.println(how + " " + r.read());
        } catch (IOException e) {
            System.out.println(how + " " + e.getClass().getName() + ": " + e.getMessage());
        }
    }
    interface Reader { String read() throws IOException; }
    public static void main(final String[] args) {
        report("zipfile", new Reader() { public String read() throws IOException {
            ZipFile z = new ZipFile(args[0]);
            try { return drain(z.getInputStream(z.getEntry("data.txt"))); } finally { z.close(); }
        }});
        report("jarfile", new Reader() { public String read() throws IOException {
            JarFile z = new JarFile(args[0]);
            try { return drain(z.getInputStream(z.getEntry("data.txt"))); } finally { z.close(); }
        }});
        report("stream", new Reader() { public String read() throws IOException {
            ZipInputStream in = new ZipInputStream(new FileInputStream(args[0]));
            try {
                ZipEntry e;
                while ((e = in.getNextEntry()) != null) {
                    if (e.getName().equals("data.txt")) return drain(in);
                }
                return "no entry";
            } finally { in.close(); }
        }});
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Read.java src/app/*.java ||
  { echo "javac failed"; exit 1; }

# make_jar.py JAR FAULT ENTRY: a jar with the manifest, both classes and
# data.txt, where ENTRY carries FAULT (none, byte, crc, small, large, cut).
cat > make_jar.py <<'PY'
import struct, sys, zlib
path, fault, target = sys.argv[1:4]
def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()
entries = [("META-INF/MANIFEST.MF", b"Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n\r\n"),
           ("app/Main.class", open("out/app/Main.class", "rb").read()),
           ("app/Helper.class", open("out/app/Helper.class", "rb").read()),
           ("data.txt", b"".join(b"line %d of the entry\n" % i for i in range(400)))]
body, cen = bytearray(), bytearray()
for name, data in entries:
    crc, size = zlib.crc32(data), len(data)
    # A changed byte needs stored data to stay a valid stream; every other
    # fault is applied to deflated data.
    method = 0 if name == target and fault == "byte" else 8
    stored = bytearray(data if method == 0 else deflate(data))
    if name == target:
        if fault == "byte": stored[len(stored) // 2] ^= 0x01
        elif fault == "crc": crc ^= 0x00100000
        elif fault == "small": size //= 2
        elif fault == "large": size *= 2
        elif fault == "cut": stored = stored[:len(stored) // 2]
    n = name.encode()
    fields = (method, 0, 0, crc, len(stored), size, len(n))
    cen += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, *fields, 0, 0, 0, 0, 0, len(body)) + n
    body += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, *fields, 0) + n + stored
count = len(entries)
end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, len(cen), len(body), 0)
open(path, "wb").write(body + cen + end)
PY
make_jar() { python3 make_jar.py "$@" || fail "make_jar.py $*"; }

# Reading a damaged data entry: every reader ends in a ZipException.
make_jar good.jar none -
"$kiv" -cp out Read good.jar > good.txt 2>&1
[ "$(grep -c '^[a-z]* ok 8690 ' good.txt)" = 3 ] || fail "intact entry: $(cat good.txt)"
for fault in byte crc small large cut; do
  make_jar $fault.jar $fault data.txt
  timeout 60 "$kiv" -cp out Read $fault.jar > $fault.txt 2>&1
  status=$?
  [ $status = 0 ] || fail "$fault: status $status: $(cat $fault.txt)"
  for how in zipfile jarfile stream; do
    grep -q "^$how java.util.zip.ZipException: " $fault.txt || fail "$fault, $how: $(grep "^$how" $fault.txt)"
  done
  case $fault in
    byte|crc) [ "$(grep -c 'invalid entry CRC' $fault.txt)" = 3 ] || fail "$fault: no CRC message: $(cat $fault.txt)" ;;
    small|large) [ "$(grep -c 'invalid entry size' $fault.txt)" = 3 ] || fail "$fault: no size message: $(cat $fault.txt)" ;;
  esac
done

# Classes from damaged entries: the launch runs the intact jar, refuses a
# damaged main class with one clear reason, and a damaged class loaded later
# is a ClassFormatError the program can catch.
"$kiv" -jar good.jar > run_good.txt 2>&1
[ "$(cat run_good.txt)" = "$(printf 'main ok\nhelper ok')" ] || fail "intact jar: $(cat run_good.txt)"
for fault in byte crc small large cut; do
  make_jar main_$fault.jar $fault app/Main.class
  timeout 60 "$kiv" -jar main_$fault.jar > main_$fault.txt 2>&1
  status=$?
  [ $status = 1 ] || fail "main class, $fault: status $status: $(cat main_$fault.txt)"
  grep -q "^Error: Could not find or load main class app.Main$" main_$fault.txt || fail "main class, $fault: $(cat main_$fault.txt)"
  grep -q "^Caused by: java.lang.ClassFormatError: app/Main - .*(app/Main.class in .*main_$fault.jar)$" main_$fault.txt ||
    fail "main class, $fault: no reason: $(cat main_$fault.txt)"
  grep -q "main ok" main_$fault.txt && fail "main class, $fault: the damaged class ran"

  make_jar helper_$fault.jar $fault app/Helper.class
  timeout 60 "$kiv" -cp helper_$fault.jar app.Main > helper_$fault.txt 2>&1
  status=$?
  [ $status = 0 ] || fail "helper class, $fault: status $status: $(cat helper_$fault.txt)"
  grep -q "^java.lang.ClassFormatError: app/Helper - .*(app/Helper.class in .*helper_$fault.jar)$" helper_$fault.txt ||
    fail "helper class, $fault: $(cat helper_$fault.txt)"
done
grep -q "invalid entry CRC" main_byte.txt || fail "changed byte: $(cat main_byte.txt)"

[ $ok = 1 ] && echo "PASS"
[ $ok = 1 ]
