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
// Read JAR...: reads data.txt of each jar through ZipFile, JarFile and
// ZipInputStream and prints, for each, its length and CRC or the exception the
// read ended in.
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
    public static void main(String[] args) {
        for (final String jar : args) {
            System.out.println("== " + jar);
            report("zipfile", new Reader() { public String read() throws IOException {
                ZipFile z = new ZipFile(jar);
                try { return drain(z.getInputStream(z.getEntry("data.txt"))); } finally { z.close(); }
            }});
            report("jarfile", new Reader() { public String read() throws IOException {
                JarFile z = new JarFile(jar);
                try { return drain(z.getInputStream(z.getEntry("data.txt"))); } finally { z.close(); }
            }});
            report("stream", new Reader() { public String read() throws IOException {
                ZipInputStream in = new ZipInputStream(new FileInputStream(jar));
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
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Read.java src/app/*.java ||
  { echo "javac failed"; exit 1; }

# make_jars.py JAR:FAULT:ENTRY...: jars with the manifest, both classes and
# data.txt, where ENTRY carries FAULT (none, byte, crc, small, large, cut).
cat > make_jars.py <<'PY'
import struct, sys, zlib
def deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()
entries = [("META-INF/MANIFEST.MF", b"Manifest-Version: 1.0\r\nMain-Class: app.Main\r\n\r\n"),
           ("app/Main.class", open("out/app/Main.class", "rb").read()),
           ("app/Helper.class", open("out/app/Helper.class", "rb").read()),
           ("data.txt", b"".join(b"line %d of the entry\n" % i for i in range(400)))]
for spec in sys.argv[1:]:
    path, fault, target = spec.split(":")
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
faults="byte crc small large cut"
specs="good.jar:none:-"
for fault in $faults; do
  specs="$specs $fault.jar:$fault:data.txt main_$fault.jar:$fault:app/Main.class helper_$fault.jar:$fault:app/Helper.class"
done
python3 make_jars.py $specs || { echo "FAIL: make_jars.py"; exit 1; }

# Reading a damaged data entry: every reader ends in a ZipException.
timeout 100 "$kiv" -cp out Read good.jar $(for f in $faults; do echo $f.jar; done) > read.txt 2>&1
status=$?
[ $status = 0 ] || fail "reading: status $status: $(cat read.txt)"
# The lines of one jar's block.
block() { awk -v jar="== $1" '$0 == jar { on = 1; next } /^== / { on = 0 } on' read.txt; }
[ "$(block good.jar | grep -c '^[a-z]* ok 8690 ')" = 3 ] || fail "intact entry: $(block good.jar)"
for fault in $faults; do
  lines=$(block $fault.jar)
  for how in zipfile jarfile stream; do
    echo "$lines" | grep -q "^$how java.util.zip.ZipException: " || fail "$fault, $how: $(echo "$lines" | grep "^$how")"
  done
  case $fault in
    byte|crc) [ "$(echo "$lines" | grep -c 'invalid entry CRC')" = 3 ] || fail "$fault: no CRC message: $lines" ;;
    small|large) [ "$(echo "$lines" | grep -c 'invalid entry size')" = 3 ] || fail "$fault: no size message: $lines" ;;
  esac
done

# Classes from damaged entries: the launch runs the intact jar, refuses a
# damaged main class with the reason, and a damaged class loaded later is a
# ClassFormatError the program can catch.
"$kiv" -jar good.jar > run_good.txt 2>&1
[ "$(cat run_good.txt)" = "$(printf 'main ok\nhelper ok')" ] || fail "intact jar: $(cat run_good.txt)"
for fault in $faults; do
  timeout 60 "$kiv" -jar main_$fault.jar > main_$fault.txt 2>&1
  status=$?
  [ $status = 1 ] || fail "main class, $fault: status $status: $(cat main_$fault.txt)"
  grep -q "^Error: Could not find or load main class app.Main$" main_$fault.txt || fail "main class, $fault: $(cat main_$fault.txt)"
  grep -q "^Caused by: java.lang.ClassFormatError: app/Main - .*(app/Main.class in .*main_$fault.jar)$" main_$fault.txt ||
    fail "main class, $fault: no reason: $(cat main_$fault.txt)"
  grep -q "main ok" main_$fault.txt && fail "main class, $fault: the damaged class ran"
done
grep -q "invalid entry CRC" main_byte.txt || fail "changed byte: $(cat main_byte.txt)"
# The class found later goes through the same lookup: two of the faults.
for fault in byte cut; do
  timeout 60 "$kiv" -cp helper_$fault.jar app.Main > helper_$fault.txt 2>&1
  status=$?
  [ $status = 0 ] || fail "helper class, $fault: status $status: $(cat helper_$fault.txt)"
  grep -q "^java.lang.ClassFormatError: app/Helper - .*(app/Helper.class in .*helper_$fault.jar)$" helper_$fault.txt ||
    fail "helper class, $fault: $(cat helper_$fault.txt)"
done

[ $ok = 1 ] && echo "PASS"
[ $ok = 1 ]
