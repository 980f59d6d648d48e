package kiv.net;

import java.io.File;
import java.io.IOException;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.ArrayList;
import java.util.List;
import java.util.zip.ZipFile;

/**
 * Finds resources on the class path as URLs: a file in a class-path
 * directory gives a file: URL, an entry of a jar or zip gives a
 * jar:file:...!/entry URL. Entries are searched in class-path order.
 */
public final class ClassPathResources {

    private ClassPathResources() {
    }

    /** Every URL of the resource named (a/b/c.txt, no leading slash). */
    public static List<URL> find(String name, boolean firstOnly) {
        List<URL> found = new ArrayList<URL>();
        String path = System.getProperty("java.class.path");
        if (path == null || name == null) {
            return found;
        }
        String separator = System.getProperty("path.separator", ":");
        String[] entries = path.split(separator.equals(":") ? ":" : ";");
        for (int i = 0; i < entries.length && !(firstOnly && !found.isEmpty()); i++) {
            String entry = entries[i].length() == 0 ? "." : entries[i];
            File root = new File(entry).getAbsoluteFile();
            try {
                URL url = root.isDirectory() ? inDirectory(root, name) : inArchive(root, name);
                if (url != null) {
                    found.add(url);
                }
            } catch (IOException e) {
                // an unreadable entry holds nothing
            }
        }
        return found;
    }

    private static URL inDirectory(File root, String name) throws MalformedURLException {
        File f = new File(root, name);
        if (!f.exists()) {
            return null;
        }
        String p = f.getAbsolutePath();
        if (f.isDirectory() && !p.endsWith("/")) {
            p += "/";
        }
        return new URL(UrlPaths.fileUrl(p));
    }

    private static URL inArchive(File root, String name) throws IOException {
        if (!root.isFile()) {
            return null;
        }
        ZipFile zip = new ZipFile(root);
        try {
            if (zip.getEntry(name) == null) {
                return null;
            }
        } finally {
            zip.close();
        }
        return new URL("jar:" + UrlPaths.fileUrl(root.getAbsolutePath()) + "!/" + name);
    }
}
