package kiv.net;

import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.net.URL;
import java.net.URLConnection;

import kiv.sys.ResourceStream;

/** A kiv: URL (kiv:/a/b/c.txt) opened as that entry of the wrapper images the VM has open. */
public final class ImageConnection extends URLConnection {

    private final String entry;
    private ResourceStream in;

    public ImageConnection(URL url) {
        super(url);
        String path = UrlPaths.decode(url.getPath());
        entry = path.startsWith("/") ? path.substring(1) : path;
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        in = ResourceStream.openInImages(entry);
        if (in == null) {
            throw new FileNotFoundException(url.toString());
        }
        connected = true;
    }

    public InputStream getInputStream() throws IOException {
        connect();
        return in;
    }

    public String getHeaderField(String name) {
        if (name.equalsIgnoreCase("content-length")) {
            long length = getContentLengthLong();
            return length >= 0 ? String.valueOf(length) : null;
        }
        if (name.equalsIgnoreCase("content-type")) {
            String type = guessContentTypeFromName(entry);
            return type != null ? type : "content/unknown";
        }
        return null;
    }

    public long getContentLengthLong() {
        try {
            connect();
        } catch (IOException e) {
            return -1;
        }
        return in.length();
    }
}
