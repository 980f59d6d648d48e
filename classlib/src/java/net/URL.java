package java.net;

import java.io.IOException;
import java.io.InputStream;

/**
 * A URL: protocol, host, port, file (path and query) and reference. The
 * protocols this library opens are http, file, jar and kiv (an entry of the
 * wrapper images the VM has open: kiv:/a/b/c.txt).
 */
public final class URL implements java.io.Serializable {

    private final String protocol;
    private final String host;
    private final int port;
    private final String file;
    private final String ref;
    private final String authority;
    private final String userInfo;

    public URL(String protocol, String host, int port, String file) throws MalformedURLException {
        this(protocol, host, port, file, true);
    }

    private URL(String protocol, String host, int port, String file, boolean check) throws MalformedURLException {
        if (protocol == null) {
            throw new NullPointerException();
        }
        this.protocol = protocol.toLowerCase();
        if (host != null && host.indexOf(':') >= 0 && !host.startsWith("[")) {
            host = "[" + host + "]";
        }
        this.host = host == null ? "" : host;
        if (port < -1) {
            throw new MalformedURLException("Invalid port number :" + port);
        }
        this.port = port;
        int hash = file == null ? -1 : file.indexOf('#');
        this.ref = hash < 0 ? null : file.substring(hash + 1);
        this.file = file == null ? "" : hash < 0 ? file : file.substring(0, hash);
        this.userInfo = null;
        this.authority = this.host.length() == 0 ? (port == -1 ? "" : ":" + port) : port == -1 ? this.host : this.host + ":" + port;
        if (check) {
            checkProtocol(this.protocol);
        }
    }

    public URL(String protocol, String host, String file) throws MalformedURLException {
        this(protocol, host, -1, file);
    }

    public URL(String spec) throws MalformedURLException {
        this(null, spec);
    }

    /** spec read relative to context when it names no protocol of its own. */
    public URL(URL context, String spec) throws MalformedURLException {
        if (spec == null) {
            throw new MalformedURLException("null");
        }
        String original = spec;
        spec = spec.trim();
        if (spec.regionMatches(true, 0, "url:", 0, 4)) {
            spec = spec.substring(4);
        }
        String proto = null;
        int colon = spec.indexOf(':');
        if (colon > 0) {
            boolean valid = Character.isLetter(spec.charAt(0));
            for (int i = 1; i < colon && valid; i++) {
                char c = spec.charAt(i);
                valid = Character.isLetterOrDigit(c) || c == '+' || c == '-' || c == '.';
            }
            if (valid) {
                proto = spec.substring(0, colon).toLowerCase();
                spec = spec.substring(colon + 1);
            }
        }
        if (proto != null && context != null && !proto.equals(context.protocol)) {
            context = null;
        }
        if (proto == null) {
            if (context == null) {
                throw new MalformedURLException("no protocol: " + original);
            }
            proto = context.protocol;
        }
        checkProtocol(proto);
        String h = "";
        int p = -1;
        String ui = null;
        String auth = null;
        String f;
        int hash = spec.indexOf('#');
        String r = hash < 0 ? null : spec.substring(hash + 1);
        String rest = hash < 0 ? spec : spec.substring(0, hash);
        if (proto.equals("jar")) {
            // jar:<url of the archive>!/<entry>, relative specs resolve inside the archive.
            if (context != null && rest.indexOf("!/") < 0) {
                String base = context.file;
                int bang = base.indexOf("!/");
                f = rest.startsWith("/") ? base.substring(0, bang + 1) + rest
                        : base.substring(0, base.lastIndexOf('/') + 1) + rest;
            } else {
                if (rest.indexOf("!/") < 0) {
                    throw new MalformedURLException("no !/ in spec");
                }
                new URL(rest.substring(0, rest.indexOf("!/")));
                f = rest;
            }
        } else if (rest.startsWith("//")) {
            int end = rest.length();
            for (int i = 2; i < rest.length(); i++) {
                char c = rest.charAt(i);
                if (c == '/' || c == '?') {
                    end = i;
                    break;
                }
            }
            auth = rest.substring(2, end);
            String server = auth;
            int at = server.lastIndexOf('@');
            if (at >= 0) {
                ui = server.substring(0, at);
                server = server.substring(at + 1);
            }
            int portColon;
            if (server.startsWith("[")) {
                int close = server.indexOf(']');
                if (close < 0) {
                    throw new MalformedURLException("Invalid host: " + server);
                }
                h = server.substring(0, close + 1);
                portColon = close + 1 < server.length() && server.charAt(close + 1) == ':' ? close + 1 : -1;
            } else {
                portColon = server.lastIndexOf(':');
                h = portColon < 0 ? server : server.substring(0, portColon);
            }
            if (portColon >= 0 && portColon + 1 < server.length()) {
                try {
                    p = Integer.parseInt(server.substring(portColon + 1));
                } catch (NumberFormatException e) {
                    throw new MalformedURLException("For input string: \"" + server.substring(portColon + 1) + "\"");
                }
                if (p < 0) {
                    throw new MalformedURLException("Invalid port number :" + p);
                }
            }
            f = rest.substring(end);
        } else if (context != null) {
            h = context.host;
            p = context.port;
            ui = context.userInfo;
            auth = context.authority;
            if (rest.startsWith("/")) {
                f = rest;
            } else if (rest.length() == 0) {
                f = context.file;
                if (r == null) {
                    r = context.ref;
                }
            } else if (rest.startsWith("?")) {
                String path = context.getPath();
                f = path.substring(0, path.lastIndexOf('/') + 1) + rest;
            } else {
                String path = context.getPath();
                int slash = path.lastIndexOf('/');
                f = normalize((slash >= 0 ? path.substring(0, slash + 1) : "/") + rest);
            }
        } else {
            f = rest;
        }
        this.protocol = proto;
        this.host = h;
        this.port = p;
        this.file = f;
        this.ref = r;
        this.userInfo = ui;
        this.authority = auth;
    }

    private static String normalize(String file) {
        int q = file.indexOf('?');
        String path = q < 0 ? file : file.substring(0, q);
        String query = q < 0 ? "" : file.substring(q);
        int i;
        while ((i = path.indexOf("/./")) >= 0) {
            path = path.substring(0, i) + path.substring(i + 2);
        }
        while ((i = path.indexOf("/../")) > 0) {
            int prev = path.lastIndexOf('/', i - 1);
            path = path.substring(0, prev + 1) + path.substring(i + 4);
        }
        if (path.endsWith("/.")) {
            path = path.substring(0, path.length() - 1);
        }
        if (path.endsWith("/..")) {
            int prev = path.lastIndexOf('/', path.length() - 4);
            if (prev >= 0) {
                path = path.substring(0, prev + 1);
            }
        }
        return path + query;
    }

    private static void checkProtocol(String protocol) throws MalformedURLException {
        if (!protocol.equals("http") && !protocol.equals("file") && !protocol.equals("jar")
                && !protocol.equals("kiv") && !protocol.equals("https") && !protocol.equals("ftp") && !protocol.equals("mailto")) {
            throw new MalformedURLException("unknown protocol: " + protocol);
        }
    }

    public String getProtocol() {
        return protocol;
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public int getDefaultPort() {
        if (protocol.equals("http")) {
            return 80;
        }
        if (protocol.equals("https")) {
            return 443;
        }
        if (protocol.equals("ftp")) {
            return 21;
        }
        return -1;
    }

    public String getFile() {
        return file;
    }

    public String getPath() {
        int q = file.indexOf('?');
        return q < 0 ? file : file.substring(0, q);
    }

    public String getQuery() {
        int q = file.indexOf('?');
        return q < 0 ? null : file.substring(q + 1);
    }

    public String getRef() {
        return ref;
    }

    public String getAuthority() {
        return authority;
    }

    public String getUserInfo() {
        return userInfo;
    }

    public URLConnection openConnection() throws IOException {
        if (protocol.equals("http")) {
            return new kiv.net.HttpConnection(this);
        }
        if (protocol.equals("file")) {
            return new kiv.net.FileConnection(this);
        }
        if (protocol.equals("jar")) {
            return new kiv.net.JarConnection(this);
        }
        if (protocol.equals("kiv")) {
            return new kiv.net.ImageConnection(this);
        }
        throw new UnknownServiceException("protocol doesn't support opening: " + protocol);
    }

    public final InputStream openStream() throws IOException {
        return openConnection().getInputStream();
    }

    public final Object getContent() throws IOException {
        return openConnection().getContent();
    }

    public URI toURI() throws URISyntaxException {
        return new URI(toString());
    }

    public String toExternalForm() {
        StringBuilder sb = new StringBuilder(protocol).append(':');
        if (authority != null && authority.length() > 0) {
            sb.append("//").append(authority);
        }
        sb.append(file);
        if (ref != null) {
            sb.append('#').append(ref);
        }
        return sb.toString();
    }

    public String toString() {
        return toExternalForm();
    }

    public boolean sameFile(URL other) {
        return other != null && protocol.equals(other.protocol) && host.equalsIgnoreCase(other.host)
                && effectivePort() == other.effectivePort() && file.equals(other.file);
    }

    private int effectivePort() {
        return port == -1 ? getDefaultPort() : port;
    }

    public boolean equals(Object o) {
        if (!(o instanceof URL)) {
            return false;
        }
        URL other = (URL) o;
        return sameFile(other) && (ref == null ? other.ref == null : ref.equals(other.ref));
    }

    public int hashCode() {
        return protocol.hashCode() ^ host.toLowerCase().hashCode() ^ file.hashCode() ^ effectivePort();
    }
}
