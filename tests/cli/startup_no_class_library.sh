#!/usr/bin/env bash
# kiv without its class library: the start-up error names the missing library
# and the program still exits with status 0. A default command line appended
# to the program is merged with the arguments (seen through the order in
# which the images it names are reported missing).
#   startup_no_class_library.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1

fail() { echo "FAIL: $*"; ok=0; }

# Runs a program with a time limit; leaves its output in $out and status in $status.
run() {
  out=$(timeout 60 "$@" 2>&1)
  status=$?
}

# A class to run, so that the launch gets as far as looking for the library
# (with no arguments at all kiv only prints its usage).
run "$build/kiv-bare" Main
[ "$status" = 0 ] || fail "kiv-bare exited with $status, expected 0"
case "$out" in
  *"Program Error"*) ;;
  *) fail "no 'Program Error' caption in: $out" ;;
esac
case "$out" in
  *"An error was found in the program being"*"run by the Kiv VM."*"Error: Can't find class library "*) ;;
  *) fail "no class-library error text in: $out" ;;
esac

# The default command line "first.kiv" rides along as TEXT/COMMANDLINE.
printf 'first.kiv' > commandline.txt
if "$build/tools/kivpack" append "$build/kiv-bare" ./kiv-with-line TEXT/COMMANDLINE=commandline.txt; then
  chmod +x ./kiv-with-line
  run ./kiv-with-line third.kiv
  expected=$'File Not Found: first.kiv\nFile Not Found: third.kiv'
  [[ "$out" == *"$expected"* ]] || fail "default line not placed first: $out"
  [ "$status" = 0 ] || fail "kiv-with-line exited with $status"

  # "-+ ... --" puts the leading arguments before the default line.
  run ./kiv-with-line -+ second.kiv -- fourth.kiv
  expected=$'File Not Found: second.kiv\nFile Not Found: first.kiv\nFile Not Found: fourth.kiv'
  [[ "$out" == *"$expected"* ]] || fail "merged line out of order: $out"
else
  fail "kivpack could not append the command line"
fi

[ $ok = 1 ]
