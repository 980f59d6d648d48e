#!/usr/bin/env bash
# -acommand: with "ServerName" and "ServerPort" in the VM's settings key of
# the system registry and a server listening there, the command (with CR LF)
# goes to the server and the launch ends; with no server listening it is
# stored as "ServerCommand" and the program gets the single argument
# "-servercommand".
#   server_command.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
export KIV_SYSTEM_REGISTRY=$work/system.sqlite HOME=$work XDG_CONFIG_HOME=$work/config

mkdir cls
printf 'public class Args { public static void main(String[] a) { System.out.println(String.join(",", a)); } }\n' > Args.java
javac -nowarn -d cls Args.java || { echo "FAIL: javac"; exit 1; }

# No server configured: the command is stored and the program told so.
out=$(timeout 60 "$kiv" -acommand "open doc" -cp cls Args x y 2>&1)
[ "$out" = "-servercommand" ] || fail "without a server the program printed: $out"

settings() {
  python3 - "$KIV_SYSTEM_REGISTRY" "$@" <<'PY'
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
parent = 0
for part in ["HKEY_LOCAL_MACHINE", "Software", "Pandrel", "KivVM"]:
    parent = db.execute("SELECT id FROM keys WHERE parent = ? AND name = ?", (parent, part)).fetchone()[0]
if sys.argv[2] == "show":
    row = db.execute("SELECT data FROM registry_values WHERE key = ? AND name = 'ServerCommand'", (parent,)).fetchone()
    print(repr(row[0] if isinstance(row[0], str) else row[0].decode()))
else:
    db.execute("INSERT INTO registry_values (key, name, type, data) VALUES (?, 'ServerName', 1, ?)", (parent, b"127.0.0.1"))
    db.execute("INSERT INTO registry_values (key, name, type, data) VALUES (?, 'ServerPort', 2, ?)",
               (parent, struct.pack("<i", int(sys.argv[3]))))
    db.commit()
PY
}
[ "$(settings show)" = "'open doc\\r\\n'" ] || fail "stored ServerCommand is $(settings show)"

# A server on a free port receives the command and the launch ends at once.
python3 - > port.txt <<'PY' &
import socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
data = b""
while True:
    chunk = c.recv(100)
    if not chunk:
        break
    data += chunk
open("received.bin", "wb").write(data)
PY
server=$!
for _ in $(seq 100); do [ -s port.txt ] && break; sleep 0.05; done
settings set "$(cat port.txt)"
out=$(timeout 60 "$kiv" -acommand "open doc" -cp cls Args x y 2>&1)
status=$?
[ "$status" = 0 ] || fail "the launch that reached the server exited with $status"
[ -z "$out" ] || fail "the launch that reached the server ran the program: $out"
wait "$server"; server=""
[ "$(od -An -c received.bin | tr -s ' ')" = " o p e n d o c \r \n" ] || fail "the server received: $(od -c received.bin)"
[ $ok = 1 ]
