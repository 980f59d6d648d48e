#!/usr/bin/env bash
# The launcher as a shell user meets it: arguments reach main exactly as the
# shell passed them; every bad input ends with one clear line on stderr and
# status 1; java's option spellings beside kiv's own; the class path and
# properties programs read; debug output only on request; a closed pipe;
# kivpack's one-file programs. Each table row is one `check` line:
#   check STATUS STDOUT STDERR -- COMMAND...
# STDOUT must match exactly; STDERR is a bash pattern ('' = nothing at all).
#   launcher.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
kivpack=$build/tools/kivpack
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

check() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 4   # the three expectations and "--"
  local out err status
  out=$(timeout 60 "$@" 2>"$work/stderr")
  status=$?
  err=$(cat "$work/stderr")
  [ "$status" = "$want_status" ] || fail "$* exited with $status, expected $want_status (stderr: $err)"
  [ "$out" = "$want_out" ] || fail "$* printed '$out', expected '$want_out'"
  # shellcheck disable=SC2053
  [[ "$err" == $want_err ]] || fail "$* wrote '$err' on stderr, expected '$want_err'"
}

# ---- Fixture programs.
mkdir -p src cls lib deep stray
cat > src/ShowArgs.java <<'JAVA'
public class ShowArgs {
    public static void main(String[] args) {
        System.out.println(args.length);
        for (String a : args) System.out.println("[" + a + "]");
    }
}
JAVA
cat > src/Props.java <<'JAVA'
// Prints the named system properties; "maxMemory" prints the heap limit.
public class Props {
    public static void main(String[] args) {
        for (String key : args) {
            if (key.equals("maxMemory")) System.out.println(Runtime.getRuntime().maxMemory());
            else System.out.println(key + "=" + System.getProperty(key));
        }
    }
}
JAVA
cat > src/Deep.java <<'JAVA'
// Recursion as deep as the first argument; with "catch" an endless one
// whose StackOverflowError is caught.
public class Deep {
    static int down(int n) { return n == 0 ? 0 : 1 + down(n - 1); }
    static int endless(int n) { return endless(n + 1) + 1; }
    public static void main(String[] args) {
        if (args[0].equals("catch")) {
            try { endless(0); } catch (StackOverflowError e) { System.out.println("caught"); }
            return;
        }
        System.out.println(down(Integer.parseInt(args[0])));
    }
}
JAVA
cat > src/Chatty.java <<'JAVA'
// Writes far more than a pipe holds; reports on stderr whether a write failed.
public class Chatty {
    public static void main(String[] args) {
        for (int i = 0; i < 30000; i++) System.out.println("line " + i);
        System.err.println("checkError " + System.out.checkError());
    }
}
JAVA
cat > src/UsesHelper.java <<'JAVA'
public class UsesHelper {
    public static void main(String[] args) { System.out.println(Helper.greeting()); }
}
JAVA
cat > src/Helper.java <<'JAVA'
public class Helper { public static String greeting() { return "helped"; } }
JAVA
jc() { javac -nowarn -Xlint:-options -encoding UTF-8 -source 8 -target 8 -bootclasspath "$classes" "$@"; }
jc -d cls src/ShowArgs.java src/Props.java src/Deep.java src/Chatty.java || { echo "javac failed"; exit 1; }
jc -d lib src/UsesHelper.java src/Helper.java || { echo "javac failed"; exit 1; }
# A ShowArgs of a different shape in the working directory.
cat > stray/ShowArgs.java <<'JAVA'
public class ShowArgs { public static void main(String[] args) { System.out.println("stray"); } }
JAVA
jc -d stray stray/ShowArgs.java
cp cls/Props.class stray/

# Jars: a good one; one whose Class-Path names a library jar beside it;
# one without Main-Class; a text file; a truncated jar.
printf 'Main-Class: ShowArgs\n' > main.mf
jar cfm app.jar main.mf -C cls ShowArgs.class
printf 'Main-Class: Props\n' > props.mf
jar cfm props.jar props.mf -C cls Props.class
mkdir -p jars/lib
(cd lib && jar cf ../jars/lib/helper.jar Helper.class)
printf 'Main-Class: UsesHelper\nClass-Path: lib/helper.jar\n' > uses.mf
jar cfm jars/uses.jar uses.mf -C lib UsesHelper.class
printf 'Created-By: hand\n' > plain.mf
jar cfm nomain.jar plain.mf -C cls ShowArgs.class
echo "not a zip" > text.jar
head -c 200 app.jar > truncated.jar
# Class files: truncated, misnamed, not a class file at all.
mkdir -p bad misnamed
head -c 100 cls/ShowArgs.class > bad/ShowArgs.class
cp cls/ShowArgs.class misnamed/Other.class
echo "text" > notaclass.class

# ---- Arguments reach main as the shell passed them.
check 0 $'1\n[say "hi there"]' '' -- "$kiv" -cp cls ShowArgs 'say "hi there"'
check 0 $'2\n["q"]\n[\'s\']' '' -- "$kiv" -cp cls ShowArgs '"q"' "'s'"
check 0 $'3\n[]\n[ ]\n[]' '' -- "$kiv" -cp cls ShowArgs '' ' ' ''
check 0 $'2\n[a\tb]\n[é€ x]' '' -- "$kiv" -cp cls ShowArgs $'a\tb' 'é€ x'
check 0 $'3\n[--]\n[x]\n[--]' '' -- "$kiv" -cp cls ShowArgs -- x --
check 0 $'4\n[-cp]\n[y]\n[-Xmx1m]\n[-version]' '' -- "$kiv" -cp cls ShowArgs -cp y -Xmx1m -version
check 0 $'1\n[x]' '' -- "$kiv" -cp "cls" -Dx=1 ShowArgs x
mkdir -p "dir with blanks" && cp cls/ShowArgs.class "dir with blanks/"
check 0 $'1\n[ok]' '' -- "$kiv" -cp "dir with blanks" ShowArgs ok

# ---- Every bad input: one line on stderr, status 1, nothing on stdout.
check 1 '' 'Usage: kiv *' -- "$kiv"
check 1 '' 'Error: no main class to run (kiv -help shows how to name one)' -- "$kiv" -Xmx64m
check 1 '' 'Error: Unable to access jarfile missing.jar' -- "$kiv" -jar missing.jar
check 1 '' 'Error: Invalid or corrupt jarfile text.jar' -- "$kiv" -jar text.jar
check 1 '' 'Error: Invalid or corrupt jarfile truncated.jar' -- "$kiv" -jar truncated.jar
check 1 '' 'no main manifest attribute, in nomain.jar' -- "$kiv" -jar nomain.jar
check 1 '' $'Error: Could not find or load main class ShowArgs\nCaused by: java.lang.ClassFormatError: *' -- "$kiv" -cp bad ShowArgs
check 1 '' $'Error: Could not find or load main class Other\nCaused by: java.lang.NoClassDefFoundError: *' -- "$kiv" -cp misnamed Other
check 1 '' 'Error: Could not find or load main class Nowhere' -- "$kiv" -cp cls Nowhere
check 1 '' 'Error: cannot read class file nowhere/X.class' -- "$kiv" nowhere/X.class
check 1 '' 'Error: notaclass.class is not a valid class file' -- "$kiv" notaclass.class
check 1 '' 'Error: misnamed/Other.class holds class ShowArgs, which does not fit the file'"'"'s folder and name' -- "$kiv" misnamed/Other.class
check 1 '' 'Invalid maximum heap size: -Xmx 0' -- "$kiv" -Xmx 0 -cp cls ShowArgs
check 1 '' 'Invalid maximum heap size: -Xmx abc' -- "$kiv" -Xmx abc -cp cls ShowArgs
check 1 '' 'Invalid maximum heap size: -Xmx99999G' -- "$kiv" -Xmx99999G -cp cls ShowArgs
check 1 '' 'Invalid maximum heap size: -Xmx1m is below the initial heap size -Xms16m' -- "$kiv" -Xms16m -Xmx1m -cp cls ShowArgs
check 1 '' 'Invalid thread stack size: -Xss0' -- "$kiv" -Xss0 -cp cls ShowArgs
check 1 '' 'kiv: option -cp needs a value' -- "$kiv" -cp
check 1 '' 'kiv: option -Xss needs a value' -- "$kiv" -Xss
check 1 '' 'Error: -D names no property (write -D<name>=<value>)' -- "$kiv" -D -cp cls ShowArgs
# A mistyped option is ignored with its value, visibly.
check 0 $'0' 'kiv: ignoring unknown option -classpth (and its value .)' -- "$kiv" -classpth . -cp cls ShowArgs

# ---- Each option spelling.
for help in -help '-?' --help; do
  check 0 "$("$kiv" -help)" '' -- "$kiv" "$help"
done
[[ "$("$kiv" -help)" == "Usage: kiv "* ]] || fail "-help does not print the usage"
check 0 '' 'kiv version *' -- "$kiv" -version
version=$("$kiv" --version)
check 0 "$version" '' -- "$kiv" --version
check 0 $'1\n[a]' "$version" -- "$kiv" -showversion -cp cls ShowArgs a
check 0 $'k=v\ne=a=b\nflag=\nspace=x y' '' -- "$kiv" -Dk=v -De=a=b -Dflag '-Dspace=x y' -cp cls Props k e flag space
check 0 '33554432' '' -- "$kiv" -cp cls Props maxMemory
check 0 '67108864' '' -- "$kiv" -Xmx64m -cp cls Props maxMemory
check 0 '67108864' '' -- "$kiv" -Xmx 64M -cp cls Props maxMemory
check 0 '1073741824' '' -- "$kiv" -Xmx1g -Xms2m -cp cls Props maxMemory
check 0 $'33554432\njava.class.path=cls' '' -- "$kiv" -classpath cls Props maxMemory java.class.path
check 0 'java.class.path=cls:lib' '' -- "$kiv" --class-path cls:lib Props java.class.path
# -Xss raises the interpreter stack cap; the default overflows first.
check 0 '20000' '' -- "$kiv" -Xss8m -cp cls Deep 20000
check 0 '20000' '' -- "$kiv" -Xss 8m -cp cls Deep 20000
check 1 '' 'Exception in thread "main" java.lang.StackOverflowError*' -- "$kiv" -cp cls Deep 20000
# A caught StackOverflowError is silent: the VM's trace dump is debug output.
check 0 'caught' '' -- "$kiv" -cp cls Deep catch
check 0 'caught' '' -- env KIV_DEBUG="$work/debug.txt" "$kiv" -cp cls Deep catch
grep -q 'Deep.endless' "$work/debug.txt" || fail "KIV_DEBUG=file got no trace"
KIV_DEBUG=stderr "$kiv" -cp cls Deep catch 2>&1 >/dev/null | grep -q 'Deep.endless' || fail "KIV_DEBUG=stderr shows no trace"

# ---- Class path: the working directory only when none is named.
check 0 'stray' '' -- bash -c "cd stray && '$kiv' ShowArgs"
check 0 $'1\n[real]' '' -- bash -c "cd stray && '$kiv' -cp ../cls ShowArgs real"
check 0 $'1\n[env]' '' -- bash -c "cd stray && CLASSPATH=../cls '$kiv' ShowArgs env"
check 0 $'1\n[jar]' '' -- bash -c "cd stray && '$kiv' -jar ../app.jar jar"
check 0 'java.class.path=.' '' -- bash -c "cd stray && env -u CLASSPATH '$kiv' Props java.class.path"
check 0 'helped' '' -- "$kiv" -jar jars/uses.jar
check 0 'java.class.path=props.jar' '' -- "$kiv" -jar props.jar java.class.path
# Properties programs read.
for key in os.arch user.name user.home user.dir java.home java.version java.specification.version java.vendor java.vm.name; do
  value=$("$kiv" -cp cls Props "$key")
  [ -n "${value#"$key"=}" ] && [ "$value" != "$key=null" ] || fail "property $key is not set: $value"
done
check 0 "user.dir=$work" '' -- "$kiv" -cp cls Props user.dir
check 0 "java.home=$build" '' -- "$kiv" -cp cls Props java.home

# ---- A closed pipe fails the write inside the program, not the process.
first=$("$kiv" -cp cls Chatty 2>"$work/chatty.err" | head -1)
status=${PIPESTATUS[0]}
[ "$first" = "line 0" ] || fail "piped output starts with '$first'"
[ "$status" = 0 ] || fail "kiv writing to a closed pipe exited with $status"
grep -q 'checkError true' "$work/chatty.err" || fail "PrintStream saw no error: $(cat "$work/chatty.err")"

# ---- kivpack: images and one-file programs that run from anywhere.
"$kivpack" create app.kiv --main ShowArgs -C cls . || fail "kivpack create --main"
check 0 $'2\n[a]\n[b c]' '' -- "$kiv" app.kiv a 'b c'
cp app.kiv renamed.kiv
check 0 $'1\n[r]' '' -- "$kiv" renamed.kiv r
"$kivpack" exe myapp --main ShowArgs -C cls . || fail "kivpack exe"
check 0 $'2\n[x]\n[]' '' -- bash -c "cd / && '$work/myapp' x ''"
"$kivpack" create plain.kiv -C cls . || fail "kivpack create"
printf 'ShowArgs first\n' > cmd.txt   # an editor's trailing newline
"$kivpack" append "$kiv" myapp2 KIVFILE/KIV-APPLICATION.KIV=plain.kiv TEXT/COMMANDLINE=cmd.txt || fail "kivpack append"
check 0 $'3\n[first]\n[q]\n[r s]' '' -- ./myapp2 q 'r s'
check 1 '' 'kivpack: exe: --main CLASS names the class the program runs' -- "$kivpack" exe x -C cls .

if [ "$failures" = 0 ]; then echo "launcher: all passed"; else echo "launcher: $failures failed"; fi
[ "$failures" = 0 ]
