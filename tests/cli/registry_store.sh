#!/usr/bin/env bash
# The registry in its SQLite files: keys made on demand, string, expandable,
# int and binary values read back by name and by index, enumeration and
# sorting of sub-keys, deletion of values and keys (not of a key that has
# sub-keys), a system file that the user may not write, and two kiv
# processes writing the same key at once without losing a value.
#   registry_store.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }
export XDG_CONFIG_HOME=$work/config
export KIV_SYSTEM_REGISTRY=$work/system/registry.sqlite
mkdir -p src out system

cat > src/Reg.java <<'JAVA'
import java.util.Arrays;
import kiv.sys.registry.*;
public class Reg {
    public static void main(String[] args) throws Exception {
        if (args[0].equals("write")) {
            // write TAG N: N values named TAG-i into one shared key.
            RegistryKey k = Registry.getKey(Registry.HKEY_CURRENT_USER, "Software\\Shared", true, true);
            for (int i = 0; i < Integer.parseInt(args[2]); i++) {
                if (!k.setAnIntValue(args[1] + "-" + i, i)) System.out.println("write failed " + i);
            }
            return;
        }
        if (args[0].equals("count")) {
            RegistryKey k = Registry.getKey(Registry.HKEY_CURRENT_USER, "Software\\Shared", false, false);
            System.out.println("values " + k.getValueCount());
            return;
        }
        if (args[0].equals("system")) {
            System.out.println("system key made " + (Registry.getKey(Registry.HKEY_LOCAL_MACHINE, "Software\\Kiv", true, true) != null));
            return;
        }
        System.out.println("missing " + Registry.getKey(Registry.HKEY_CURRENT_USER, "Software\\Nope", false, false));
        RegistryKey app = Registry.getKey(Registry.HKEY_CURRENT_USER, "Software\\Demo\\App", true, true);
        System.out.println("made " + (app != null) + " parent exists " + (Registry.getKey(Registry.HKEY_CURRENT_USER, "software\\DEMO", false, false) != null));
        app.setAStringValue("Title", "Hello \u00e9", false);
        app.setAStringValue("Path", "%HOME%/x", true);
        app.setAnIntValue("Count", -7);
        app.setABinaryValue("Blob", new byte[] {1, 2, (byte) 255});
        app.setAStringValue("", "default value", false);
        app.setAnIntValue("count", 42);   // names compare without case: replaces Count
        System.out.println("value count " + app.getValueCount());
        RegistryData d = new RegistryData();
        for (int i = 0; app.getIndexedValue(i, d); i++) {
            Object v = d.value instanceof byte[] ? Arrays.toString((byte[]) d.value) : d.value;
            System.out.println("  [" + i + "] " + d.name + " value " + v + " int " + d.intValue + " expanding " + d.expanding);
        }
        System.out.println("by name " + app.getValue("title") + " " + app.getValue("COUNT") + " default " + app.getValue(null) + " none " + app.getValue("none"));
        RegistryKey demo = Registry.getKey(Registry.HKEY_CURRENT_USER, "Software\\Demo", true, false);
        for (String n : new String[] {"beta", "Alpha", "gamma", "alpha2"}) demo.getSubKey(n, true);
        System.out.println("sub-keys " + demo.getSubKeyCount() + " first " + demo.getSubKey(0) + " out of range " + demo.getSubKey(99));
        int[] opts = {RegistryKey.SORT_DONT_SORT, 0, RegistryKey.SORT_DESCENDING, RegistryKey.SORT_CASE_SENSITIVE};
        for (int o : opts) System.out.println("  options " + o + " " + Arrays.toString((String[]) demo.getSubKeys(o)));
        System.out.println("  indexes " + Arrays.toString((int[]) demo.getSubKeys(RegistryKey.GET_INDEXES)));
        System.out.println("delete value " + app.deleteAValue("Blob") + " again " + app.deleteAValue("Blob") + " count " + app.getValueCount());
        System.out.println("delete key with sub-keys " + demo.deleteAKey());
        RegistryKey beta = demo.getSubKey("beta", false);
        System.out.println("delete leaf " + beta.deleteAKey() + " gone " + (demo.getSubKey("beta", false) == null) + " write to deleted " + beta.setAnIntValue("x", 1));
        System.out.println("classes root separate " + (Registry.getKey(Registry.HKEY_CLASSES_ROOT, "Software\\Demo", false, false) == null));
        System.out.println("bad root " + Registry.getKey(9, "x", true, true));
        System.out.println("special folder 5 " + Registry.getSpecialFolder(5) + " app data set " + (Registry.getSpecialFolder(Registry.FOLDER_APP_DATA) != null));
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -bootclasspath "$classes" -d out src/Reg.java || { echo "javac failed"; exit 1; }

"$kiv" -cp out Reg main > main.txt 2>&1 || fail "main run: $(cat main.txt)"
cat > expected.txt <<'TEXT'
missing null
made true parent exists true
value count 5
  [0] Title value Hello é int 0 expanding null
  [1] Path value null int 0 expanding %HOME%/x
  [2] Count value null int 42 expanding null
  [3] Blob value [1, 2, -1] int 0 expanding null
  [4]  value default value int 0 expanding null
by name Hello é 42 default default value none null
sub-keys 5 first App out of range null
  options 1 [App, beta, Alpha, gamma, alpha2]
  options 0 [Alpha, alpha2, App, beta, gamma]
  options 4 [gamma, beta, App, alpha2, Alpha]
  options 2 [Alpha, App, alpha2, beta, gamma]
  indexes [2, 4, 0, 1, 3]
delete value true again false count 4
delete key with sub-keys false
delete leaf true gone true write to deleted false
classes root separate true
bad root null
special folder 5 null app data set true
TEXT
diff expected.txt main.txt || fail "main run differs"
[ -f "$XDG_CONFIG_HOME/kiv/registry.sqlite" ] || fail "no per-user registry file"

# A second run sees what the first one stored.
"$kiv" -cp out Reg main > again.txt 2>&1
grep -q '^made true' again.txt || fail "second run: $(head -3 again.txt)"

# The system file: written when allowed, read-only otherwise.
"$kiv" -cp out Reg system > system1.txt 2>&1
grep -q '^system key made true$' system1.txt || fail "system write: $(cat system1.txt)"
rm -f system/*
chmod a-w system
if [ "$(id -u)" != 0 ]; then
  "$kiv" -cp out Reg system > system2.txt 2>&1
  grep -q '^system key made false$' system2.txt || fail "read-only system: $(cat system2.txt)"
fi
chmod u+w system

# Two writers at once lose nothing.
"$kiv" -cp out Reg write a 300 > w1.txt 2>&1 &
p1=$!
"$kiv" -cp out Reg write b 300 > w2.txt 2>&1 &
p2=$!
wait $p1 || fail "writer a failed: $(cat w1.txt)"
wait $p2 || fail "writer b failed: $(cat w2.txt)"
[ -s w1.txt ] && fail "writer a: $(head -3 w1.txt)"
[ -s w2.txt ] && fail "writer b: $(head -3 w2.txt)"
"$kiv" -cp out Reg count > count.txt 2>&1
grep -q '^values 600$' count.txt || fail "concurrent writers: $(cat count.txt)"

[ $ok = 1 ] && echo "PASS"
[ $ok = 1 ]
