#!/usr/bin/env bash
# Shutdown hooks run when the program is ended from outside: SIGTERM gives
# status 143 and SIGINT (Ctrl-C) 130 after the hooks ran, as with Java; a
# program without hooks ends on SIGTERM all the same; System.exit runs the
# hooks and keeps its status.
#   shutdown_hooks.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p out
cat > Waits.java <<'JAVA'
public class Waits {
    public static void main(String[] args) throws Exception {
        if (args.length > 0 && args[0].equals("hook")) {
            Runtime.getRuntime().addShutdownHook(new Thread() {
                public void run() {
                    System.out.println("hook ran");
                }
            });
        }
        System.out.println("ready");
        if (args.length > 1) {
            System.exit(Integer.parseInt(args[1]));
        }
        Thread.sleep(60000);
        System.out.println("slept through");
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out Waits.java || { echo "javac failed"; exit 1; }

# Starts the program, sends the signal once it is ready, checks status and output.
signal_case() {  # signal expected-status expected-output args...
  local sig=$1 want_status=$2 want_out=$3; shift 3
  timeout 60 "$kiv" -cp out Waits "$@" > out.txt 2> err.txt &
  local pid=$!
  for _ in $(seq 1 200); do
    grep -q ready out.txt 2>/dev/null && break
    sleep 0.05
  done
  kill "-$sig" "$pid"
  wait "$pid"
  local status=$?
  local got
  got=$(tr '\n' ' ' < out.txt)
  [ "$status" = "$want_status" ] || fail "SIG$sig $*: status $status, expected $want_status ($(cat err.txt))"
  [ "$got" = "$want_out" ] || fail "SIG$sig $*: printed '$got', expected '$want_out'"
}

signal_case TERM 143 "ready hook ran " hook
signal_case INT 130 "ready hook ran " hook
signal_case TERM 143 "ready "

out=$(timeout 60 "$kiv" -cp out Waits hook 3)
status=$?
[ "$status" = 3 ] || fail "System.exit(3) with a hook: status $status"
[ "$(echo $out)" = "ready hook ran" ] || fail "System.exit(3) with a hook printed '$out'"

[ $ok = 1 ] && echo "shutdown_hooks: ok"
[ $ok = 1 ]
