import java.io.BufferedReader;
import java.io.File;
import java.io.FileOutputStream;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.net.URL;
import java.util.Collections;
import java.util.zip.ZipEntry;
import java.util.zip.ZipOutputStream;

// Resources as URLs: the program's own class file as a file: URL, a
// resource written next to it found by Class.getResource and
// ClassLoader.getResource(s) and read through openStream, missing
// resources, and a jar: URL into an archive the program writes.
public class ResourceUrls {

    static String firstLine(URL url) throws Exception {
        try (InputStream in = url.openStream(); BufferedReader r = new BufferedReader(new InputStreamReader(in, "UTF-8"))) {
            return r.readLine();
        }
    }

    public static void main(String[] args) throws Exception {
        URL self = ResourceUrls.class.getResource("ResourceUrls.class");
        System.out.println("self: " + self.getProtocol() + " " + self.getPath().endsWith("/ResourceUrls.class"));
        File dir = new File(self.toURI()).getParentFile();
        File res = new File(dir, "res dir/note ü.txt");
        res.getParentFile().mkdirs();
        try (FileOutputStream out = new FileOutputStream(res)) {
            out.write("a note with ümlaut\nsecond line\n".getBytes("UTF-8"));
        }
        URL viaClass = ResourceUrls.class.getResource("/res dir/note ü.txt");
        URL viaLoader = ClassLoader.getSystemClassLoader().getResource("res dir/note ü.txt");
        System.out.println("found " + (viaClass != null) + " same " + viaClass.equals(viaLoader) + " escaped "
                + viaClass.toString().contains("res%20dir"));
        System.out.println("read: " + firstLine(viaClass));
        System.out.println("length header " + viaClass.openConnection().getContentLength());
        System.out.println("resources: " + Collections.list(ClassLoader.getSystemClassLoader().getResources("res dir/note ü.txt")).size());
        System.out.println("missing: " + ResourceUrls.class.getResource("no-such-resource.txt")
                + " " + ClassLoader.getSystemResource("nope/x.txt"));

        File jar = new File(dir, "bundle.jar");
        try (ZipOutputStream z = new ZipOutputStream(new FileOutputStream(jar))) {
            z.putNextEntry(new ZipEntry("inside/data.txt"));
            z.write("from the jar\n".getBytes("UTF-8"));
            z.closeEntry();
        }
        URL inJar = new URL("jar:" + jar.toURI().toURL() + "!/inside/data.txt");
        System.out.println("jar: " + firstLine(inJar) + " entry " + ((java.net.JarURLConnection) inJar.openConnection()).getEntryName());
        try {
            firstLine(new URL("jar:" + jar.toURI().toURL() + "!/inside/missing.txt"));
        } catch (java.io.FileNotFoundException e) {
            System.out.println("missing entry: FileNotFoundException");
        }
        res.delete();
        res.getParentFile().delete();
        jar.delete();
    }
}
