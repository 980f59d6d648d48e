package kiv.net;

import java.io.File;
import java.io.IOException;
import java.net.MalformedURLException;
import java.net.URL;
import java.util.ArrayList;
import java.util.List;
import java.util.zip.ZipFile;

import kiv.sys.ResourceStream;

/**
 * Finds resources as URLs: an entry of the wrapper images the VM has open
 * (the application's image, .kiv images of the class path, the class
 * library) gives a kiv:/entry URL; then a file in a class-path directory
 * gives a file: URL and an entry of a jar or zip a jar:file:...!/entry URL,
 * in class-path order. Images come first, as they do for classes.
 */
public final class ClassPathResources {

    private ClassPathResources() {
    }

    /** Every URL of the resource named (a/b/c.txt, no leading slash). */
    public static List<URL> find(String name, boolean firstOnly) {
        List<URL> found = new ArrayList<URL>();
        if (name == null) {
            return found;
        }
        if (ResourceStream.inImages(name)) {
            try {
                found.add(new URL(UrlPaths.imageUrl(name)));
            } catch (MalformedURLException e) {
                throw new InternalError(e.toString());
            }
            if (firstOnly) {
                return found;
            }
        }
        String path = System.getProperty("java.class.path");
        if (path == null) {
            return found;
        }
        String separator = System.getProperty("path.separator", ":");
        String[] entries = path.split(separator.equals(":") ? ":" : ";");
        for (int i = 0; i < entries.length && !(firstOnly && !found.isEmpty()); i++) {
            String entry = entries[i].length() == 0 ? "." : entries[i];
            File root = new File(entry).getAbsoluteFile();
            if (entry.toLowerCase().endsWith(".kiv")) {
                continue;   // an image: its entries were looked up above
            }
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
