#!/usr/bin/env bash
# A program compiled against kiv's class library (-bootclasspath) may only use
# what the library declares: a call of a method the library lacks
# (Runtime.traceMethodCalls, gone from Java since 13) fails at compile time naming the missing symbol, while the
# same call of a method it has compiles and runs.
#   compile_against_library.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p missing present out
cat > missing/UsesExec.java <<'JAVA'
public class UsesExec {
    public static void main(String[] args) throws Exception {
        Runtime.getRuntime().traceMethodCalls(true);
    }
}
JAVA
cat > present/UsesProcessors.java <<'JAVA'
public class UsesProcessors {
    public static void main(String[] args) {
        System.out.println("processors positive: " + (Runtime.getRuntime().availableProcessors() > 0));
    }
}
JAVA
compile() { javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out "$@"; }

compile missing/UsesExec.java > "$work/missing.log" 2>&1
status=$?
[ "$status" != 0 ] || fail "javac accepted a call of Runtime.traceMethodCalls, which the library lacks"
grep -q "cannot find symbol" "$work/missing.log" || fail "javac did not report a missing symbol: $(cat "$work/missing.log")"
grep -q "method traceMethodCalls(boolean)" "$work/missing.log" \
  || fail "javac did not name traceMethodCalls(boolean): $(cat "$work/missing.log")"
[ -f out/UsesExec.class ] && fail "a class file was written for the failed compilation"

if compile present/UsesProcessors.java > "$work/present.log" 2>&1; then
  out=$(timeout 60 "$kiv" -cp out UsesProcessors 2>&1)
  [ "$out" = "processors positive: true" ] || fail "UsesProcessors printed '$out'"
else
  fail "javac rejected a call the library has: $(cat "$work/present.log")"
fi
[ $ok = 1 ]
