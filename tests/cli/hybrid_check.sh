#!/usr/bin/env bash
# The Java-hybrid check: with a class library archive holding "_J_/Kiv.class"
# and a Java runtime registered in the system registry, the "this.hybrid.*"
# properties name the launcher, the program, its jar copy (made as ".tmp"
# beside the program in this run) and the archive entries without a Java
# twin (the twins themselves included, and names under "java/" only when
# shorter than six characters). "IgnoreJava" set to 1, or no runtime registered, sets none of them.
#   hybrid_check.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
export KIV_SYSTEM_REGISTRY=$work/system.sqlite HOME=$work XDG_CONFIG_HOME=$work/config
# A copy of kiv of this test's own: the jar copy is made beside the program.
mkdir bin && cp "$build/kiv" bin/kiv
kiv=$work/bin/kiv

mkdir cls
cat > Hybrid.java <<'JAVA'
public class Hybrid {
    public static void main(String[] args) {
        String[] keys = {"this.hybrid.java", "this.hybrid.me", "this.hybrid.jar", "this.hybrid.build", "this.hybrid.classes"};
        for (String k : keys) System.out.println(k + "=" + System.getProperty(k));
    }
}
JAVA
javac -nowarn -d cls Hybrid.java || { echo "FAIL: javac"; exit 1; }
python3 - <<'PY'
import zipfile
with zipfile.ZipFile("kiv-classes.zip", "w") as z:
    for name in ["_J_/Kiv.class", "kiv/A.class", "_J_/kiv/A.class", "kiv/B.class", "java/lang/Z.class", "java/"]:
        z.writestr(name, b"x")
PY
mkdir -p jre/bin && touch jre/bin/java

run() { timeout 60 "$kiv" -cp cls Hybrid 2>&1; }
none=$'this.hybrid.java=null\nthis.hybrid.me=null\nthis.hybrid.jar=null\nthis.hybrid.build=null\nthis.hybrid.classes=null'
out=$(run)
[ "$out" = "$none" ] || fail "without a registered runtime: $out"

registry() {
  python3 - "$KIV_SYSTEM_REGISTRY" "$@" <<'PY'
import sqlite3, struct, sys
db = sqlite3.connect(sys.argv[1])
def key(path):
    parent = 0
    for part in path.split("\\"):
        row = db.execute("SELECT id FROM keys WHERE parent = ? AND name = ?", (parent, part)).fetchone()
        if row is None:
            parent = db.execute("INSERT INTO keys (parent, name) VALUES (?, ?)", (parent, part)).lastrowid
        else:
            parent = row[0]
    return parent
def put(path, name, type_, data):
    db.execute("INSERT OR REPLACE INTO registry_values (key, name, type, data) VALUES (?, ?, ?, ?)",
               (key(path), name, type_, data))
jre = "HKEY_LOCAL_MACHINE\\SOFTWARE\\JavaSoft\\Java Runtime Environment"
if sys.argv[2] == "runtime":
    put(jre, "CurrentVersion", 1, b"17")
    put(jre + "\\17", "JavaHome", 1, sys.argv[3].encode())
else:
    put("HKEY_LOCAL_MACHINE\\SOFTWARE\\Pandrel\\KivVM", "IgnoreJava", 2, struct.pack("<i", int(sys.argv[3])))
db.commit()
PY
}
registry runtime "$work/jre"
out=$(run)
expected="this.hybrid.java=$work/jre/bin/java
this.hybrid.me=$kiv
this.hybrid.jar=$kiv.jar
this.hybrid.build=true
this.hybrid.classes=_J_/Kiv.class|_J_/kiv/A.class|kiv/B.class|java/"
[ "$out" = "$expected" ] || fail "with a registered runtime: $out"
cmp -s kiv-classes.zip "$kiv.jar.tmp" || fail "the jar copy differs from the archive"

registry ignore 1
out=$(run)
[ "$out" = "$none" ] || fail "with IgnoreJava 1: $out"
registry ignore 0
out=$(run)
[ "$out" = "$expected" ] || fail "with IgnoreJava 0: $out"
[ $ok = 1 ]
