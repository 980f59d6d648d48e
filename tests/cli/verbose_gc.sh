#!/usr/bin/env bash
# -verbose:gc writes one line per collection to standard output, in program
# order with the program's own output: number, kind, storage before and
# after, heap size and pause. A program that frees a large array sees the
# drop; without the option no line appears.
#   verbose_gc.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

cat > Collects.java <<'JAVA'
public class Collects {
    static int[] big;
    public static void main(String[] args) {
        big = new int[500000];
        System.out.println("first");
        System.out.flush();
        System.gc();
        big = null;
        System.out.println("second");
        System.out.flush();
        System.gc();
        System.out.println("done");
    }
}
JAVA
javac -nowarn -d . Collects.java || { echo "javac failed"; exit 1; }

out=$("$kiv" -verbose:gc -cp . Collects 2>&1) || fail "status $? with -verbose:gc"
line='^\[gc #[0-9]+ full [0-9]+K->[0-9]+K heap [0-9]+K, [0-9]+ us\]$'
lines=$(grep -cE "$line" <<<"$out")
[ "$lines" -ge 2 ] || fail "expected at least two collection lines, got: $out"
# Lines other than the collections are the program's, in order.
[ "$(grep -vE "$line" <<<"$out" | tr '\n' ' ')" = "first second done " ] || fail "program output changed: $out"
# The collection after `big = null` frees the two megabytes the array held.
last=$(grep -A1 '^second$' <<<"$out" | grep -E "$line" | head -1)
before=$(sed -E 's/.* full ([0-9]+)K->([0-9]+)K.*/\1/' <<<"$last")
after=$(sed -E 's/.* full ([0-9]+)K->([0-9]+)K.*/\2/' <<<"$last")
{ [ -n "$before" ] && [ $((before - after)) -ge 1900 ]; } || fail "the second System.gc() did not free the array: $last"

plain=$("$kiv" -cp . Collects 2>&1) || fail "status $? without the option"
[ "$plain" = "first
second
done" ] || fail "output without -verbose:gc: $plain"

[ $ok = 1 ] && echo "verbose_gc: ok"
[ $ok = 1 ]
