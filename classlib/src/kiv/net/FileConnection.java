package kiv.net;

import java.io.File;
import java.io.FileInputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLConnection;

/** A file: URL opened as the file it names. */
public final class FileConnection extends URLConnection {

    private final File file;
    private InputStream in;

    public FileConnection(URL url) {
        super(url);
        file = new File(UrlPaths.decode(url.getPath()));
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        if (!file.exists() || file.isDirectory()) {
            throw new FileNotFoundException(file.getPath() + " (No such file or directory)");
        }
        in = new FileInputStream(file);
        connected = true;
    }

    public InputStream getInputStream() throws IOException {
        connect();
        return in;
    }

    public String getHeaderField(String name) {
        if (name.equalsIgnoreCase("content-length")) {
            return file.exists() ? String.valueOf(file.length()) : null;
        }
        if (name.equalsIgnoreCase("content-type")) {
            String type = guessContentTypeFromName(file.getName());
            return type != null ? type : "content/unknown";
        }
        return null;
    }

    public long getLastModified() {
        return file.lastModified();
    }
}
