#!/usr/bin/env bash
# Shell services on the desktop's conventions: shortcuts become desktop
# entries in the XDG folders (ending added or replaced, the exact-name option,
# description and working directory from the settings text, removal), and
# their Exec line gives back exactly the target and arguments when read by
# the Desktop Entry rules; mail goes to xdg-email and a document to xdg-open
# with every text one argument of its own (fakes on PATH record their argv);
# texts that look like options or shell syntax stay plain data.
#   shell_services.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

export HOME=$work/home
export XDG_DATA_HOME=$work/data
export XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" fakebin src out
echo 'XDG_DESKTOP_DIR="$HOME/Schreibtisch"' > "$XDG_CONFIG_HOME/user-dirs.dirs"
mkdir -p "$HOME/Schreibtisch"
# The fakes write each argument as [argument] on its own line.
for tool in xdg-email xdg-open; do
  cat > "fakebin/$tool" <<SH
#!/bin/sh
for a in "\$@"; do printf '[%s]\n' "\$a"; done >> "$work/$tool.argv"
SH
  chmod +x "fakebin/$tool"
done

cat > src/Shell.java <<'JAVA'
import java.io.File;
import java.io.IOException;
import kiv.sys.registry.Registry;

public class Shell {
    static void mail(String label, String subject, String[] to, String[] attachments, String text, int options) {
        try {
            Registry.nativeMapiSendMail(subject, to, attachments, text, options);
            System.out.println(label + ": sent");
        } catch (IOException e) {
            System.out.println(label + ": IOException " + e.getMessage());
        }
    }

    public static void main(String[] args) throws Exception {
        if (args.length > 0) {
            mail("no mail program", "s", new String[] {"a@example.org"}, null, "t", 2);
            mail("no mail program again", "s", new String[] {"a@example.org"}, null, "t", 0);
            return;
        }
        String menu = Registry.getSpecialFolder(Registry.FOLDER_PROGRAMS);
        String desk = Registry.getSpecialFolder(Registry.FOLDER_DESKTOPDIRECTORY);
        System.out.println("folders " + menu.endsWith("/data/applications") + " " + desk.endsWith("/home/Schreibtisch"));
        Registry.createShortcut("/opt/my app/run$HOME.sh", "--name \"two words\" 100% back\\slash `id` ;rm",
                menu + "/My App", "description=Run%7Cme|hotkey=CA-F5|workingdirectory=/tmp/w d", 0);
        Registry.createShortcut("/usr/bin/tool", null, desk + "/Tool.LNK", null, 0);
        Registry.createShortcut("/usr/bin/tool", "", desk + "/exact.entry", "A plain description",
                Registry.SHORTCUT_OPTION_USE_EXACT_NAME);
        System.out.println("menu " + String.join(",", new File(menu).list()));
        String[] onDesk = new File(desk).list();
        java.util.Arrays.sort(onDesk);
        System.out.println("desk " + String.join(",", onDesk));
        try {
            Registry.createShortcut("/usr/bin/tool", null, desk + "/no/such/folder/x", null, 0);
        } catch (IOException e) {
            System.out.println("missing folder: " + e.getMessage());
        }
        System.out.println("removed " + Registry.removeShortcut(desk + "/Tool.LNK", 0) + " "
                + Registry.removeShortcut(desk + "/Tool.LNK", 0) + " " + new File(desk + "/Tool.desktop").exists());

        mail("mail", "Hi; $(rm -rf ~)", new String[] {"a@example.org", "b@example.org"},
                new String[] {"/tmp/x y.txt", "x y.txt", "-rf", "dash"}, "line 1\nline 2 $HOME", 0);
        mail("option recipient", "s", new String[] {"--attach", "/etc/passwd"}, null, "t", 0);
        mail("check only", null, null, null, null, 2);

        Process opener = Registry.shellExecute("https://example.org/a b?q=1&r=2", "open", null, null);
        System.out.println("opened, exit " + opener.waitFor());
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Shell.java \
  || { echo "FAIL: javac failed"; exit 1; }

expected='folders true true
menu My App.desktop
desk Tool.desktop,exact.entry
missing folder: Could not create shortcut.
removed true false false
mail: sent
option recipient: IOException Could not send the e-mail message.
check only: sent
opened, exit 0'
actual=$(PATH="$work/fakebin:$PATH" timeout 60 "$kiv" -cp out Shell 2>"$work/err")
[ "$actual" = "$expected" ] || { fail "output differs"; diff <(echo "$expected") <(echo "$actual"); cat "$work/err"; }

entry="$XDG_DATA_HOME/applications/My App.desktop"
[ -f "$entry" ] || fail "no menu entry"
# The entry by the Desktop Entry rules: a group header, key=value lines,
# string escapes first, then the Exec quoting.
python3 - "$entry" > entry.txt <<'PY' || fail "entry does not parse"
import sys
lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
assert lines[0] == "[Desktop Entry]", lines[0]
keys = {}
for line in lines[1:]:
    if not line:
        continue
    key, value = line.split("=", 1)
    assert key not in keys, key
    keys[key] = value
def unescape(v):
    out, i = "", 0
    while i < len(v):
        if v[i] == "\\" and i + 1 < len(v):
            out += {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(v[i + 1], "\\" + v[i + 1])
            i += 2
        else:
            out += v[i]
            i += 1
    return out
def exec_args(v):
    args, cur, quoted, started, i = [], "", False, False, 0
    while i < len(v):
        c = v[i]
        if quoted and c == "\\":
            assert v[i + 1] in '"`$\\', v[i + 1]
            cur += v[i + 1]; i += 2; continue
        if c == '"':
            quoted = not quoted; started = True
        elif c == " " and not quoted:
            if started: args.append(cur)
            cur, started = "", False
        elif c == "%":
            assert v[i + 1] == "%", "field code in Exec"
            cur += "%"; i += 1; started = True
        else:
            assert quoted or c not in "\"'\\><~|&;$*?#()`", "reserved char outside quotes"
            cur += c; started = True
        i += 1
    assert not quoted
    if started: args.append(cur)
    return args
for key in ("Type", "Name", "Comment", "Path", "Exec"):
    print(key + ": " + repr(unescape(keys[key])) if key != "Exec" else "Exec: " + repr(exec_args(unescape(keys[key]))))
PY
expected_entry="Type: 'Application'
Name: 'My App'
Comment: 'Run|me'
Path: '/tmp/w d'
Exec: ['/opt/my app/run\$HOME.sh', '--name', 'two words', '100%', 'back\\\\slash', '\`id\`', ';rm']"
[ "$(cat entry.txt)" = "$expected_entry" ] || { fail "entry differs"; diff <(echo "$expected_entry") entry.txt; }
grep -q '^Comment=A plain description$' "$HOME/Schreibtisch/exact.entry" || fail "exact-name entry lacks its description"
grep -q '^Path=/usr/bin$' "$HOME/Schreibtisch/exact.entry" || fail "working directory is not the target's folder"

expected_mail='[--utf8]
[--subject]
[Hi; $(rm -rf ~)]
[--body]
[line 1
line 2 $HOME]
[--attach]
[/tmp/x y.txt]
[--attach]
[./-rf]
[a@example.org]
[b@example.org]'
[ "$(cat "$work/xdg-email.argv" 2>/dev/null)" = "$expected_mail" ] \
  || { fail "xdg-email argv differs"; diff <(echo "$expected_mail") "$work/xdg-email.argv"; }
[ "$(cat "$work/xdg-open.argv" 2>/dev/null)" = "[https://example.org/a b?q=1&r=2]" ] \
  || { fail "xdg-open argv differs"; cat "$work/xdg-open.argv"; }

# Without a mail program on PATH.
mkdir -p emptybin
ln -s "$(command -v env)" emptybin/env
timeout=$(command -v timeout)
actual=$(PATH="$work/emptybin" "$timeout" 60 "$kiv" -cp out Shell nomail 2>"$work/err")
expected='no mail program: IOException Could not load MAPI32.DLL on this system.
no mail program again: IOException Could not load MAPI on this system.'
[ "$actual" = "$expected" ] || { fail "no-mail output differs"; diff <(echo "$expected") <(echo "$actual"); cat "$work/err"; }
[ $ok = 1 ]
