package java.net;

import java.io.IOException;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/** A connection to an entry of a jar file named by a jar: URL (jar:<file URL>!/<entry>). */
public abstract class JarURLConnection extends URLConnection {

    private final URL jarFileURL;
    private final String entryName;
    protected URLConnection jarFileURLConnection;

    protected JarURLConnection(URL url) throws MalformedURLException {
        super(url);
        String spec = url.getFile();
        int bang = spec.indexOf("!/");
        if (bang < 0) {
            throw new MalformedURLException("no !/ found in url spec:" + spec);
        }
        jarFileURL = new URL(spec.substring(0, bang));
        String entry = spec.substring(bang + 2);
        entryName = entry.length() == 0 ? null : kiv.net.UrlPaths.decode(entry);
    }

    public URL getJarFileURL() {
        return jarFileURL;
    }

    public String getEntryName() {
        return entryName;
    }

    public abstract JarFile getJarFile() throws IOException;

    public JarEntry getJarEntry() throws IOException {
        return entryName == null ? null : getJarFile().getJarEntry(entryName);
    }
}
