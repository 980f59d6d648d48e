#!/usr/bin/env bash
# Resources inside wrapper images have URLs: Class.getResource and
# ClassLoader.getResource(s) give kiv:/entry URLs for what an image holds,
# and openStream / openConnection read the entry's bytes. Run from an image
# made by kivpack (kiv app.kiv), from a one-file program, and with the image
# opened beside a class-path directory holding a second copy of a resource.
#   image_resource_urls.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
kiv=$build/kiv
kivpack=$build/tools/kivpack
classes=$build/classlib/classes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
ok=1
fail() { echo "FAIL: $*"; ok=0; }

mkdir -p src app/pkg/data "app/res dir" dir/pkg/data
cat > src/ImageUrls.java <<'JAVA'
package pkg;

import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLConnection;
import java.util.Collections;
import java.util.List;

public class ImageUrls {
    static String read(URL url) throws Exception {
        InputStream in = url.openStream();
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        byte[] b = new byte[7];
        for (int n; (n = in.read(b)) > 0; ) {
            out.write(b, 0, n);
        }
        in.close();
        return new String(out.toByteArray(), "UTF-8");
    }

    public static void main(String[] args) throws Exception {
        URL relative = ImageUrls.class.getResource("data/greeting.txt");
        System.out.println("relative: " + relative + " -> " + read(relative));
        URL absolute = ImageUrls.class.getResource("/res dir/note \u00fc.txt");
        System.out.println("absolute: " + absolute + " -> " + read(absolute));
        URL viaLoader = ClassLoader.getSystemClassLoader().getResource("res dir/note \u00fc.txt");
        System.out.println("same from the loader: " + viaLoader.equals(absolute));
        URL self = ImageUrls.class.getResource("ImageUrls.class");
        System.out.println("class file: " + self + ", " + self.openConnection().getContentLength() + " bytes");
        URLConnection c = relative.openConnection();
        System.out.println("length " + c.getContentLength() + ", type " + c.getContentType());
        System.out.println("missing: " + ImageUrls.class.getResource("data/none.txt"));
        try {
            new URL("kiv:/pkg/data/none.txt").openStream();
        } catch (FileNotFoundException e) {
            System.out.println("opening a missing entry: " + e.getMessage());
        }
        System.out.println("parsed again: " + read(new URL(relative.toString())));
        List<URL> all = Collections.list(ClassLoader.getSystemClassLoader().getResources("pkg/data/greeting.txt"));
        System.out.println("every copy: " + all.size());
        for (URL u : all) {
            System.out.println("  " + u.getProtocol() + " -> " + read(u));
        }
    }
}
JAVA
javac -nowarn -Xlint:-options -source 8 -target 8 -encoding UTF-8 -bootclasspath "$classes" -d app src/ImageUrls.java \
  || { echo "javac failed"; exit 1; }
printf 'hello from the image' > app/pkg/data/greeting.txt
printf 'umlaut entry' > "app/res dir/note ü.txt"
printf 'hello from the directory' > dir/pkg/data/greeting.txt
"$kivpack" create app.kiv --main pkg.ImageUrls -C app . || fail "kivpack create"
"$kivpack" exe onefile --main pkg.ImageUrls -C app . || fail "kivpack exe"

class_bytes=$(stat -c %s app/pkg/ImageUrls.class)
expect() {  # copies: the lines after "every copy"
cat <<TEXT
relative: kiv:/pkg/data/greeting.txt -> hello from the image
absolute: kiv:/res%20dir/note%20%C3%BC.txt -> umlaut entry
same from the loader: true
class file: kiv:/pkg/ImageUrls.class, $class_bytes bytes
length 20, type text/plain
missing: null
opening a missing entry: kiv:/pkg/data/none.txt
parsed again: hello from the image
TEXT
}
{ expect; printf 'every copy: 1\n  kiv -> hello from the image\n'; } > expected.image
timeout 60 "$kiv" app.kiv > out.image 2>&1 || fail "kiv app.kiv: $(cat out.image)"
diff expected.image out.image || fail "run from an image"
timeout 60 ./onefile > out.onefile 2>&1 || fail "onefile: $(cat out.onefile)"
diff expected.image out.onefile || fail "run as a one-file program"

# With a class-path directory: the image comes first, as it does for
# classes, and getResources gives both copies.
{ expect; printf 'every copy: 2\n  kiv -> hello from the image\n  file -> hello from the directory\n'; } > expected.cp
timeout 60 "$kiv" -cp dir app.kiv pkg.ImageUrls > out.cp 2>&1 || fail "kiv -cp: $(cat out.cp)"
diff expected.cp out.cp || fail "image beside a class-path directory"

# The image named on the class path, as a jar would be.
timeout 60 "$kiv" -cp app.kiv pkg.ImageUrls > out.imagecp 2>&1 || fail "kiv -cp app.kiv: $(cat out.imagecp)"
diff expected.image out.imagecp || fail "image on the class path"

[ $ok = 1 ] && echo PASS
[ $ok = 1 ]
