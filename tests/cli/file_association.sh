#!/usr/bin/env bash
# The user's ".kiv" association, written into a temporary home: started
# without arguments kiv writes the registry keys (classes root of the user's
# registry) and the XDG files; a second start changes nothing; the desktop
# entry runs an image; -remove-association takes everything out again while
# other lines of mimeapps.list stay.
#   file_association.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
printf '[Default Applications]\ntext/plain=editor.desktop;\n' > "$XDG_CONFIG_HOME/mimeapps.list"

# The registry's classes root as "path = default value" lines.
registry_dump() {
  python3 - "$XDG_CONFIG_HOME/kiv/registry.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT id, parent, name FROM keys").fetchall()
names = {i: (p, n) for i, p, n in rows}
def path(i):
    p, n = names[i]
    return n if p == 0 else path(p) + "\\" + n
for key, data in db.execute("SELECT key, data FROM registry_values WHERE name = '' ORDER BY key"):
    text = data.decode() if isinstance(data, bytes) else data
    print(f"{path(key)} = {text}")
PY
}

# A bare start only prints the usage: the association is written on request.
timeout 60 "$kiv" > /dev/null 2>&1
[ -e "$XDG_DATA_HOME/applications/kiv-application.desktop" ] && fail "a bare start wrote the association"
timeout 60 "$kiv" -install-association || fail "-install-association failed"
cat > registry.expected <<TEXT
HKEY_CLASSES_ROOT\\KivFile10 = Kiv Application
HKEY_CLASSES_ROOT\\KivFile10\\Shell\\Open\\Command = "$kiv" "%1"
HKEY_CLASSES_ROOT\\KivFile10\\DefaultIcon = $kiv,-50
HKEY_CLASSES_ROOT\\KivFile10\\DLL = $build/libkiv.so
HKEY_CLASSES_ROOT\\.kiv = KivFile10
TEXT
registry_dump > registry.out 2>&1
diff -u registry.expected registry.out || fail "registry keys differ"
desktop=$XDG_DATA_HOME/applications/kiv-application.desktop
grep -qx "Exec=\"$kiv\" %f" "$desktop" || fail "desktop entry: $(cat "$desktop" 2>&1)"
grep -qx "MimeType=application/x-kiv-application;" "$desktop" || fail "desktop entry lacks the MIME type"
grep -q '<glob pattern="\*.kiv"/>' "$XDG_DATA_HOME/mime/packages/kiv-application.xml" || fail "MIME package lacks the glob"
printf '[Default Applications]\ntext/plain=editor.desktop;\napplication/x-kiv-application=kiv-application.desktop;\n' > mimeapps.expected
diff -u mimeapps.expected "$XDG_CONFIG_HOME/mimeapps.list" || fail "mimeapps.list differs"

# A launch with arguments writes no association (checked after removing it).
# The desktop entry's command runs an image as a file manager would.
mkdir cls
printf 'public class Opened { public static void main(String[] a) { System.out.println("opened " + a.length); } }\n' > Opened.java
javac -nowarn -d cls Opened.java && "$build/tools/kivpack" create app.kiv --main Opened -C cls . || fail "making app.kiv"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
out=$(eval "${exec_line/\%f/app.kiv}" 2>&1)
[ "$out" = "opened 0" ] || fail "the desktop entry's command printed: $out"

timeout 60 "$kiv" -remove-association || fail "-remove-association failed"
[ -e "$desktop" ] && fail "the desktop entry is still there"
[ -e "$XDG_DATA_HOME/mime/packages/kiv-application.xml" ] && fail "the MIME package is still there"
printf '[Default Applications]\ntext/plain=editor.desktop;\n' > mimeapps.expected
diff -u mimeapps.expected "$XDG_CONFIG_HOME/mimeapps.list" || fail "mimeapps.list after removal differs"
[ -z "$(registry_dump)" ] || fail "registry keys left: $(registry_dump)"

timeout 60 "$kiv" -cp cls Opened > /dev/null 2>&1
[ -e "$desktop" ] && fail "a launch with arguments wrote the association"
[ -z "$(registry_dump)" ] || fail "a launch with arguments wrote registry keys"
timeout 60 "$kiv" -install-association || fail "-install-association failed"
registry_dump > registry.out 2>&1
diff -u registry.expected registry.out || fail "registry keys after -install-association differ"
[ $ok = 1 ]
