#!/usr/bin/env bash
# Natives of an application class bound to "Kni_" exports of a library loaded
# with System.loadLibrary: both export name forms, argument and result
# conversion, an environment service, the first form preferred when both
# exist, UnsatisfiedLinkError for natives of an application class that no
# library exports, and 0 or null from int and reference natives of a kiv/
# class that no library exports.
#   library_natives.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
libdir=$build/tests/kni
[ -f "$libdir/libkivtestnatives.so" ] || { echo "FAIL: $libdir/libkivtestnatives.so not built"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

mkdir -p src/demo src/kiv/testprobe out
cat > src/kiv/testprobe/Probe.java <<'JAVA'
package kiv.testprobe;
public class Probe {
    public static native int fromLibrary();
    public static native int unknownInt();
    public static native String unknownText();
    public static native long unknownLong();
}
JAVA
cat > src/demo/Calc.java <<'JAVA'
package demo;
public class Calc {
    static native int add(int a, int b);
    static native long scale(long value, double factor);
    static native double half(float x);
    static native byte toByte(int x);
    static native short toShort(int x);
    static native char toChar(int x);
    static native boolean isEven(int x);
    native String describe(int n);
    static native String pair(int high, int low);
    static native int which();
    static native int missing();

    static void unsatisfied(String label) {
        try {
            System.out.println(label + " returned " + missing());
        } catch (UnsatisfiedLinkError e) {
            System.out.println(label + ": UnsatisfiedLinkError " + e.getMessage());
        }
    }

    public static void main(String[] args) {
        try {
            System.out.println("before load: " + add(1, 2));
        } catch (UnsatisfiedLinkError e) {
            System.out.println("before load: UnsatisfiedLinkError " + e.getMessage());
        }
        try {
            System.loadLibrary("kivtestnoneexistent");
        } catch (UnsatisfiedLinkError e) {
            System.out.println("absent library: " + e.getMessage().startsWith("Library not found: "));
        }
        System.loadLibrary("kivtestnatives");
        System.out.println("add: " + add(40, 2) + " " + add(-5, 3));
        System.out.println("scale: " + scale(1L << 40, 0.5) + " " + scale(-3, 2.5));
        System.out.println("half: " + half(3.0f));
        System.out.println("narrow: " + toByte(200) + " " + toShort(40000) + " " + (int) toChar(-1)
                + " " + isEven(4) + " " + isEven(7));
        System.out.println("describe: " + new Calc().describe(1234));
        System.out.println("pair: " + pair(1, 2) + " " + pair(0, -1));
        System.out.println("which: " + which());
        unsatisfied("missing");
        unsatisfied("missing again");
        System.out.println("still bound: " + add(1, 1));
        System.out.println("kiv class: " + kiv.testprobe.Probe.fromLibrary() + " " + kiv.testprobe.Probe.unknownInt()
                + " " + kiv.testprobe.Probe.unknownText() + " " + kiv.testprobe.Probe.unknownLong());
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/demo/Calc.java src/kiv/testprobe/Probe.java \
  || { echo "FAIL: javac failed"; exit 1; }

expected='before load: UnsatisfiedLinkError add
absent library: true
add: 42 -2
scale: 549755813888 -7
half: 1.5
narrow: -56 -25536 65535 true false
describe: calc #1234 1r
pair: 4294967298 4294967295
which: 1
missing: UnsatisfiedLinkError missing
missing again: UnsatisfiedLinkError missing
still bound: 2
kiv class: 77 0 null 0'
actual=$(LD_LIBRARY_PATH="$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" timeout 60 "$kiv" -cp out demo.Calc 2>"$work/err")
status=$?
ok=1
if [ "$actual" != "$expected" ]; then
  echo "FAIL: output differs"
  diff <(echo "$expected") <(echo "$actual")
  cat "$work/err"
  ok=0
fi
[ "$status" = 0 ] || { echo "FAIL: exit status $status"; cat "$work/err"; ok=0; }
[ $ok = 1 ]
