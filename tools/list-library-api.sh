#!/usr/bin/env bash
# Lists the public classes and interfaces of kiv's class library by package,
# from the library's sources: what programs can use.
#   tools/list-library-api.sh [PACKAGE-PREFIX]     e.g. java.util
set -eu
cd "$(dirname "$0")/../classlib/src"
prefix=${1:-java}
find "${prefix//.//}" -name '*.java' | sort | while read -r file; do
  if grep -Eq '^public +((abstract|final|strictfp) +)*(class|interface|enum|@interface) ' "$file"; then
    name=${file%.java}
    printf '%s %s\n' "$(dirname "$name" | tr / .)" "$(basename "$name")"
  fi
done | awk '$1 != package { if (package) print ""; package = $1; printf "%s:", package } { printf " %s", $2 } END { print "" }'
