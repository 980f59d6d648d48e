package kiv.net;

import java.io.File;
import java.io.FileNotFoundException;
import java.io.FilterInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.JarURLConnection;
import java.net.URL;
import java.util.jar.JarEntry;
import java.util.jar.JarFile;

/** A jar: URL over a file: archive, opened as the stream of the entry it names. */
public final class JarConnection extends JarURLConnection {

    private JarFile jar;
    private JarEntry entry;

    public JarConnection(URL url) throws IOException {
        super(url);
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        URL archive = getJarFileURL();
        if (!archive.getProtocol().equals("file")) {
            throw new IOException("jar: URLs over " + archive.getProtocol() + " are not supported");
        }
        jar = new JarFile(new File(UrlPaths.decode(archive.getPath())));
        if (getEntryName() != null) {
            entry = jar.getJarEntry(getEntryName());
            if (entry == null) {
                jar.close();
                throw new FileNotFoundException("JAR entry " + getEntryName() + " not found in " + jar.getName());
            }
        }
        connected = true;
    }

    public JarFile getJarFile() throws IOException {
        connect();
        return jar;
    }

    public JarEntry getJarEntry() throws IOException {
        connect();
        return entry;
    }

    /** The entry's bytes; closing the stream closes the archive. */
    public InputStream getInputStream() throws IOException {
        connect();
        if (entry == null) {
            throw new IOException("no entry name specified");
        }
        return new FilterInputStream(jar.getInputStream(entry)) {
            public void close() throws IOException {
                super.close();
                jar.close();
            }
        };
    }

    public String getHeaderField(String name) {
        if (name.equalsIgnoreCase("content-length")) {
            try {
                connect();
                return entry == null ? null : String.valueOf(entry.getSize());
            } catch (IOException e) {
                return null;
            }
        }
        if (name.equalsIgnoreCase("content-type")) {
            String n = getEntryName();
            String type = n == null ? null : guessContentTypeFromName(n);
            return type != null ? type : "content/unknown";
        }
        return null;
    }
}
