#!/usr/bin/env bash
# kivpack as the build uses it: packing a class directory (also an empty one)
# and embedding the image into a program; plus exit statuses on bad input.
set -euo pipefail
build="$1"
kivpack="$build/tools/kivpack"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# An empty class directory gives an image with no entries.
mkdir "$work/empty"
"$kivpack" create "$work/empty.kiv" -C "$work/empty" .
[ "$(wc -c < "$work/empty.kiv")" -eq 12 ] || fail "empty image is not 12 bytes"
[ "$("$kivpack" list "$work/empty.kiv")" = "version 1, 0 entries" ] || fail "empty image lists entries"

# A class tree, packed the way the class library is.
mkdir -p "$work/classes/kiv/sys" "$work/classes/java/lang"
printf 'vm' > "$work/classes/kiv/sys/Vm.class"
printf 'object' > "$work/classes/java/lang/Object.class"
"$kivpack" create "$work/kiv.kiv" -C "$work/classes" .
[ "$(head -c 4 "$work/kiv.kiv")" = "Wrp1" ] || fail "wrong magic"
expected=$'version 1, 2 entries\njava/lang/Object.class\nkiv/sys/Vm.class'
[ "$("$kivpack" list "$work/kiv.kiv")" = "$expected" ] || fail "listing differs"

# Embedding it into an executable keeps the program runnable and executable.
cp /bin/true "$work/bare"
"$kivpack" append "$work/bare" "$work/program" "KIVFILE/KIV.KIV=$work/kiv.kiv"
[ -x "$work/program" ] || fail "executable bit lost"
"$work/program" || fail "program no longer runs"
cmp -n "$(wc -c < "$work/bare")" "$work/bare" "$work/program" || fail "program bytes changed"

# Bad input: status 1, one line on stderr, no output file.
for args in "create $work/out.kiv -C $work/nowhere ." "list $work/bare" "append $work/bare $work/out BAD"; do
    set +e
    err=$("$kivpack" $args 2>&1 >/dev/null)
    status=$?
    set -e
    [ "$status" -eq 1 ] || fail "status $status for: $args"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "not one line for: $args: $err"
    [ ! -e "$work/out.kiv" ] && [ ! -e "$work/out" ] || fail "output written for: $args"
done
echo "ok"
