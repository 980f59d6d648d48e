#!/usr/bin/env bash
# How kiv finds the class to run: by name on a class path, as a .class file
# argument (its package root joins the class path), from a jar's manifest,
# and the error for a class that is nowhere (status 1, nothing run).
#   launch_main_class.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p src/demo out
cat > src/demo/Greet.java <<'JAVA'
package demo;
public class Greet {
    public static void main(String[] args) {
        StringBuilder b = new StringBuilder("greet");
        for (String a : args) b.append(' ').append(a);
        System.out.println(b);
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/demo/Greet.java || { echo "javac failed"; exit 1; }

check() {  # expected-status expected-stdout command...
  local want_status=$1 want_out=$2; shift 2
  local out status
  out=$(timeout 60 "$@" 2>"$work/err")
  status=$?
  [ "$status" = "$want_status" ] || fail "$* exited with $status, expected $want_status ($(cat "$work/err"))"
  [ "$out" = "$want_out" ] || fail "$* printed '$out', expected '$want_out'"
}

check 0 "greet a b" "$kiv" -cp out demo.Greet a b
check 0 "greet x" "$kiv" -cp out demo/Greet x
check 0 "greet" "$kiv" out/demo/Greet.class

printf 'Main-Class: demo.Greet\r\n' > manifest.txt
mkdir -p jar/META-INF && cp manifest.txt jar/META-INF/MANIFEST.MF && cp -r out/demo jar/
if command -v jar >/dev/null; then
  (cd jar && jar cfm ../app.jar META-INF/MANIFEST.MF demo) && check 0 "greet j" "$kiv" -jar app.jar j
fi

check 1 "" "$kiv" -cp out demo.Missing
grep -q "Could not find or load main class demo.Missing" "$work/err" || fail "no missing-class message: $(cat "$work/err")"

[ $ok = 1 ] && echo "launch_main_class: all passed"
[ $ok = 1 ]
