#!/usr/bin/env bash
# kivpack prepare end to end: a program prepared from class files, a jar and a
# version-1 image runs from the prepared image exactly as from its class
# files (stack trace lines, annotations, lambdas, resources); list and extract
# describe such an image; bad input is refused with one line and no output.
#   kivpack_prepare.sh BUILD_DIR
set -u
build=$1
kiv=$build/kiv
kivpack=$build/tools/kivpack
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p src classes lib res
cat > src/App.java <<'JAVA'
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.lang.annotation.Retention;
import java.lang.annotation.RetentionPolicy;

public class App {
    @Retention(RetentionPolicy.RUNTIME)
    @interface Tag { String value(); }

    static final long BIG = 4294967298L;
    static final String NAME = "app";

    @Tag("tagged method")
    public void tagged() {}

    public static void main(String[] args) throws Exception {
        System.out.println(NAME + " " + BIG + " " + String.join(",", args));
        Runnable r = () -> System.out.println("lambda sees " + args.length + " arguments");
        r.run();
        System.out.println(App.class.getMethod("tagged").getAnnotation(Tag.class).value());
        System.out.println("main throws " + App.class.getMethod("main", String[].class).getExceptionTypes()[0].getName());
        System.out.println(new Helper().greet());
        try {
            throw new IllegalStateException("boom");
        } catch (IllegalStateException e) {
            StackTraceElement top = e.getStackTrace()[0];
            System.out.println(top.getFileName() + ":" + top.getLineNumber() + " " + top.getMethodName());
        }
        try (BufferedReader in = new BufferedReader(new InputStreamReader(App.class.getResourceAsStream("/data.txt")))) {
            System.out.println(in.readLine());
        }
    }
}
JAVA
cat > src/Helper.java <<'JAVA'
public class Helper {
    String greet() { return "helper from the jar"; }
}
JAVA
javac -nowarn -d classes src/App.java src/Helper.java || exit 1
mkdir jar && mv classes/Helper.class jar/ && (cd jar && jar cf ../lib/helper.jar Helper.class) || exit 1
echo "resource text" > res/data.txt
"$kivpack" create lib/res.kiv -C res . || exit 1

expected=$("$kiv" -cp "classes:lib/helper.jar:res" App a b 2>&1)
"$kivpack" prepare app.kiv --main App -C classes . -C lib helper.jar res.kiv || fail "prepare failed"
actual=$("$kiv" app.kiv a b 2>&1)
[ "$actual" = "$expected" ] || fail "prepared run differs:"$'\n'"$actual"$'\n'"expected:"$'\n'"$expected"
echo "$actual" | grep -q "App.java:2[0-9] main" || fail "no source line in the stack trace: $actual"
[ "$(head -c 4 app.kiv)" = "KIV2" ] || fail "not a version-2 image"
# The same program with its classes in one class pool.
"$kivpack" prepare pool.kiv --pool --main App -C classes . -C lib helper.jar res.kiv || fail "prepare --pool failed"
[ "$("$kiv" pool.kiv a b 2>&1)" = "$expected" ] || fail "class pool run differs"
"$kivpack" list pool.kiv | head -1 | grep -q "^version 2, 4 entries, class pool: 3 classes, " || fail "pool summary"

listing=$("$kivpack" list app.kiv)
echo "$listing" | head -1 | grep -q "^version 2, 7 entries, 3 prepared classes; UtfPool: [0-9]* texts in [0-9]* bytes$" ||
    fail "list summary: $(echo "$listing" | head -1)"

# Extracting writes the resources and says that prepared records are left out.
mkdir out
err=$("$kivpack" extract app.kiv -C out 2>&1 >/dev/null) || fail "extract failed: $err"
[ "$(cat out/data.txt)" = "resource text" ] || fail "resource not extracted"
[ ! -e out/App.class ] || fail "a prepared record was written as a class file"
echo "$err" | grep -q "not class files" || fail "extract did not say why classes were left out: $err"
if "$kivpack" extract app.kiv App.class -C out 2>/dev/null; then fail "extracting a prepared record succeeded"; fi

# Bad input: status 1, one line naming the problem, nothing written.
mkdir -p bad/garbage bad/orphan bad/large bad/twice
printf '\xCA\xFE\xBA\xBE\0\0\0\x34\0\x05' > bad/garbage/Broken.class
cat > src/Orphan.java <<'JAVA'
public class Orphan extends Helper {}
JAVA
javac -nowarn -cp jar -d bad/orphan src/Orphan.java || exit 1
cp classes/App.class bad/twice/
{
    echo "public class Large {"
    for m in 1 2 3; do
        echo "  static int m$m(int x) {"
        for i in $(seq 1 2200); do echo "    x = x * 31 + $i;"; done
        echo "    return x; }"
    done
    echo "}"
} > src/Large.java
javac -nowarn -d bad/large src/Large.java || exit 1
check_refused() {
    local what=$1 pattern=$2
    shift 2
    rm -f refused.kiv
    local err status
    err=$("$kivpack" prepare refused.kiv "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status"
    [ "$(echo "$err" | wc -l)" -eq 1 ] || fail "$what: not one line: $err"
    echo "$err" | grep -q "$pattern" || fail "$what: message: $err"
    [ ! -e refused.kiv ] || fail "$what: output written"
}
check_refused "malformed class" "cannot load class Broken: java.lang.ClassFormatError" -C bad/garbage .
check_refused "missing superclass" "cannot load class Orphan: java.lang.NoClassDefFoundError: Helper" -C bad/orphan .
check_refused "class too large" "class Large too large" -C bad/large .
check_refused "duplicate class" "duplicate entry name: App.class" -C classes . -C bad/twice .
check_refused "prepared input" "already a prepared image" app.kiv

[ $ok = 1 ]
