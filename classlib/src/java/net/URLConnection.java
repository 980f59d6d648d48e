package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** A connection to what a URL names: request properties before connecting, headers and streams after. */
public abstract class URLConnection {

    protected URL url;
    protected boolean doInput = true;
    protected boolean doOutput;
    protected boolean allowUserInteraction;
    protected boolean useCaches = true;
    protected long ifModifiedSince;
    protected boolean connected;
    private int connectTimeout;
    private int readTimeout;
    // Request properties in the order they were first set, names as given.
    private final List<String[]> requestProperties = new ArrayList<String[]>();

    protected URLConnection(URL url) {
        this.url = url;
    }

    public abstract void connect() throws IOException;

    public URL getURL() {
        return url;
    }

    public void setConnectTimeout(int timeout) {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeouts can't be negative");
        }
        connectTimeout = timeout;
    }

    public int getConnectTimeout() {
        return connectTimeout;
    }

    public void setReadTimeout(int timeout) {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeouts can't be negative");
        }
        readTimeout = timeout;
    }

    public int getReadTimeout() {
        return readTimeout;
    }

    public void setDoInput(boolean doinput) {
        checkNotConnected();
        doInput = doinput;
    }

    public boolean getDoInput() {
        return doInput;
    }

    public void setDoOutput(boolean dooutput) {
        checkNotConnected();
        doOutput = dooutput;
    }

    public boolean getDoOutput() {
        return doOutput;
    }

    public void setUseCaches(boolean usecaches) {
        checkNotConnected();
        useCaches = usecaches;
    }

    public boolean getUseCaches() {
        return useCaches;
    }

    public void setAllowUserInteraction(boolean allow) {
        allowUserInteraction = allow;
    }

    public void setIfModifiedSince(long since) {
        checkNotConnected();
        ifModifiedSince = since;
    }

    void checkNotConnected() {
        if (connected) {
            throw new IllegalStateException("Already connected");
        }
    }

    public void setRequestProperty(String key, String value) {
        checkNotConnected();
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        for (int i = requestProperties.size() - 1; i >= 0; i--) {
            if (requestProperties.get(i)[0].equalsIgnoreCase(key)) {
                requestProperties.remove(i);
            }
        }
        requestProperties.add(new String[] {key, value});
    }

    public void addRequestProperty(String key, String value) {
        checkNotConnected();
        if (key == null) {
            throw new NullPointerException("key is null");
        }
        requestProperties.add(new String[] {key, value});
    }

    public String getRequestProperty(String key) {
        if (connected) {
            throw new IllegalStateException("Already connected");
        }
        String found = null;
        for (String[] p : requestProperties) {
            if (p[0].equalsIgnoreCase(key)) {
                found = p[1];
            }
        }
        return found;
    }

    public Map<String, List<String>> getRequestProperties() {
        if (connected) {
            throw new IllegalStateException("Already connected");
        }
        return Collections.unmodifiableMap(toMap(requestProperties));
    }

    /** The properties as [name, value] pairs, for the connection classes. */
    protected List<String[]> requestPropertyList() {
        return requestProperties;
    }

    static Map<String, List<String>> toMap(List<String[]> pairs) {
        Map<String, List<String>> map = new LinkedHashMap<String, List<String>>();
        for (String[] p : pairs) {
            List<String> values = map.get(p[0]);
            if (values == null) {
                values = new ArrayList<String>();
                map.put(p[0], values);
            }
            values.add(p[1]);
        }
        return map;
    }

    public String getHeaderField(String name) {
        return null;
    }

    public String getHeaderField(int n) {
        return null;
    }

    public String getHeaderFieldKey(int n) {
        return null;
    }

    public Map<String, List<String>> getHeaderFields() {
        return Collections.emptyMap();
    }

    public int getHeaderFieldInt(String name, int defaultValue) {
        String value = getHeaderField(name);
        try {
            return Integer.parseInt(value);
        } catch (Exception e) {
            return defaultValue;
        }
    }

    public long getHeaderFieldLong(String name, long defaultValue) {
        String value = getHeaderField(name);
        try {
            return Long.parseLong(value);
        } catch (Exception e) {
            return defaultValue;
        }
    }

    public long getHeaderFieldDate(String name, long defaultValue) {
        return defaultValue;
    }

    public int getContentLength() {
        long l = getContentLengthLong();
        return l > Integer.MAX_VALUE ? -1 : (int) l;
    }

    public long getContentLengthLong() {
        return getHeaderFieldLong("content-length", -1);
    }

    public String getContentType() {
        return getHeaderField("content-type");
    }

    public String getContentEncoding() {
        return getHeaderField("content-encoding");
    }

    public long getLastModified() {
        return getHeaderFieldDate("last-modified", 0);
    }

    public long getDate() {
        return getHeaderFieldDate("date", 0);
    }

    public long getExpiration() {
        return getHeaderFieldDate("expires", 0);
    }

    public Object getContent() throws IOException {
        return getInputStream();
    }

    public InputStream getInputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support input");
    }

    public OutputStream getOutputStream() throws IOException {
        throw new UnknownServiceException("protocol doesn't support output");
    }

    public static String guessContentTypeFromName(String fname) {
        String lower = fname.toLowerCase();
        String[][] types = {{".html", "text/html"}, {".htm", "text/html"}, {".txt", "text/plain"},
            {".xml", "application/xml"}, {".png", "image/png"}, {".gif", "image/gif"}, {".jpg", "image/jpeg"},
            {".jpeg", "image/jpeg"}, {".json", "application/json"}, {".class", "application/java-vm"},
            {".jar", "application/java-archive"}, {".zip", "application/zip"}};
        for (String[] t : types) {
            if (lower.endsWith(t[0])) {
                return t[1];
            }
        }
        return null;
    }

    public String toString() {
        return getClass().getName() + ":" + url;
    }
}
