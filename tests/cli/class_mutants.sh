#!/usr/bin/env bash
# Hostile class files: a few hundred mutants (fixed seed) of five small
# programs run as main classes must each end with an exit status, never with
# a signal or an idle hang. KIV_MUTANTS and KIV_MUTANT_SEED change the run.
#   class_mutants.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$build/classlib/classes" -d "$work" \
  "$here"/mutants/*.java || { echo "javac failed"; exit 1; }
for name in Fields Arrays Throws Calls Loops; do
  "$build/kiv" -cp "$work" "$name" >/dev/null || { echo "FAIL: $name does not run unchanged"; exit 1; }
done
exec python3 "$here/mutants/run_mutants.py" "$build/kiv" "$work" "${KIV_MUTANTS:-300}" "${KIV_MUTANT_SEED:-20}"
