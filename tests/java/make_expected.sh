#!/usr/bin/env bash
# Writes tests/java/<group>/<Name>.expected (and .exit when the status is not
# 0) by running the program on the installed JDK, the authority for what
# these programs must print.
#   make_expected.sh GROUP NAME...
set -eu
here=$(cd "$(dirname "$0")" && pwd)
group=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in "$@"; do
  src="$here/$group/$name.java"
  javac=javac java=java
  # A group marked "release21" needs a JDK 21 or later (JDK21_HOME, or the
  # newest under /usr/lib/jvm).
  if [ -f "$here/$group/release21" ]; then
    home=${JDK21_HOME:-$(ls -d /usr/lib/jvm/*-2[1-9]-* /usr/lib/jvm/*-[3-9][0-9]-* 2>/dev/null | sort -V | tail -1)}
    [ -x "$home/bin/javac" ] || { echo "$group needs a JDK 21 or later (set JDK21_HOME)" >&2; exit 1; }
    javac="$home/bin/javac --release 21" java="$home/bin/java"
  fi
  $javac -nowarn -encoding UTF-8 -g -d "$work" "$src"
  # Data files the programs read as class path resources.
  for res in "$here/$group"/*.ser; do
    [ -f "$res" ] && cp "$res" "$work/"
  done
  args=()
  [ -f "$here/$group/$name.args" ] && read -r -a args < "$here/$group/$name.args"
  # VM options (-D, -Xss, -Xmx) are java's spellings too.
  options=()
  [ -f "$here/$group/$name.options" ] && read -r -a options < "$here/$group/$name.options"
  set +e
  input=/dev/null
  [ -f "$here/$group/$name.in" ] && input="$here/$group/$name.in"
  # <Name>.env: VAR=value words for the environment of the run (TZ, LANG).
  envs=()
  [ -f "$here/$group/$name.env" ] && read -r -a envs < "$here/$group/$name.env"
  (cd "$work" && env "${envs[@]}" $java "${options[@]}" -cp "$work" "$name" "${args[@]}") < "$input" > "$here/$group/$name.expected"
  status=$?
  set -e
  if [ "$status" != 0 ]; then
    echo "$status" > "$here/$group/$name.exit"
  else
    rm -f "$here/$group/$name.exit"
  fi
  echo "$group/$name: exit $status, $(wc -l < "$here/$group/$name.expected") lines"
done
