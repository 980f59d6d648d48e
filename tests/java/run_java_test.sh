#!/usr/bin/env bash
# Runs one Java test program on kiv and compares its stdout and exit status
# with the expectations kept beside the source: <Name>.expected (stdout),
# optionally <Name>.exit (status, default 0), <Name>.args (arguments on one
# line), <Name>.options (VM options before the class path, on one line) and
# <Name>.in (standard input, default empty) and <Name>.env (VAR=value words
# for the environment, such as TZ, set the same way when the expectations
# were made).
# CLASSES may also be a wrapper image (.kiv), which is opened as the program's
# image instead of being the class path.
#   run_java_test.sh KIV CLASSES SOURCE_DIR NAME
set -u
kiv=$1 classes=$2 srcdir=$3 name=$4
expected_exit=0
[ -f "$srcdir/$name.exit" ] && expected_exit=$(tr -d ' \n' < "$srcdir/$name.exit")
args=()
[ -f "$srcdir/$name.args" ] && read -r -a args < "$srcdir/$name.args"
options=()
[ -f "$srcdir/$name.options" ] && read -r -a options < "$srcdir/$name.options"
actual=$(mktemp) ; trap 'rm -f "$actual"' EXIT
input=/dev/null
[ -f "$srcdir/$name.in" ] && input="$srcdir/$name.in"
envs=()
[ -f "$srcdir/$name.env" ] && read -r -a envs < "$srcdir/$name.env"
# The sanitizer build runs several times slower; its tests set KIV_TEST_TIMEOUT.
where=(-cp "$classes")
case "$classes" in *.kiv) where=("$classes") ;; esac
env "${envs[@]}" timeout "${KIV_TEST_TIMEOUT:-60}" "$kiv" "${options[@]}" "${where[@]}" "$name" "${args[@]}" < "$input" > "$actual"
status=$?
ok=1
if ! diff -u "$srcdir/$name.expected" "$actual"; then
  echo "FAIL: stdout of $name differs from $name.expected"
  ok=0
fi
if [ "$status" != "$expected_exit" ]; then
  echo "FAIL: $name exited with $status, expected $expected_exit"
  ok=0
fi
[ $ok = 1 ]
