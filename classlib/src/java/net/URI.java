package java.net;

import java.io.UnsupportedEncodingException;

/**
 * A URI reference: scheme, authority (user info, host, port), path, query
 * and fragment, or scheme and opaque part. Raw components keep their %XX
 * escapes; the getters without "Raw" decode them as UTF-8.
 */
public final class URI implements Comparable<URI>, java.io.Serializable {
    private static final long serialVersionUID = -6052424284110960213L;

    // Streams carry only the text; the parts are parsed from it again.
    private transient String scheme;
    private transient String ssp;          // raw scheme-specific part
    private transient String authority;
    private transient String userInfo;
    private transient String host;
    private transient int port = -1;
    private transient String path;         // null for an opaque URI
    private transient String query;
    private transient String fragment;
    private String string;

    private URI() {
    }

    public URI(String str) throws URISyntaxException {
        parse(str);
        string = str;
    }

    public URI(String scheme, String ssp, String fragment) throws URISyntaxException {
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme).append(':');
        }
        if (ssp != null) {
            sb.append(quote(ssp, "/?:@&=+$,;[]!~*'()"));
        }
        if (fragment != null) {
            sb.append('#').append(quote(fragment, "/?:@&=+$,;[]!~*'()"));
        }
        string = sb.toString();
        parse(string);
    }

    public URI(String scheme, String userInfo, String host, int port, String path, String query, String fragment)
            throws URISyntaxException {
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme).append(':');
        }
        if (host != null) {
            sb.append("//");
            if (userInfo != null) {
                sb.append(quote(userInfo, ";:&=+$,!~*'()")).append('@');
            }
            boolean v6 = host.indexOf(':') >= 0 && !host.startsWith("[");
            sb.append(v6 ? "[" + host + "]" : host);
            if (port != -1) {
                sb.append(':').append(port);
            }
        }
        appendPathQueryFragment(sb, path, query, fragment);
        string = sb.toString();
        parse(string);
    }

    public URI(String scheme, String authority, String path, String query, String fragment) throws URISyntaxException {
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme).append(':');
        }
        if (authority != null) {
            sb.append("//").append(quote(authority, ";:&=+$,!~*'()@[]"));
        }
        appendPathQueryFragment(sb, path, query, fragment);
        string = sb.toString();
        parse(string);
    }

    public URI(String scheme, String host, String path, String fragment) throws URISyntaxException {
        this(scheme, null, host, -1, path, null, fragment);
    }

    private static void appendPathQueryFragment(StringBuilder sb, String path, String query, String fragment) {
        if (path != null) {
            sb.append(quote(path, "/;:@&=+$,!~*'()"));
        }
        if (query != null) {
            sb.append('?').append(quote(query, "/?;:@&=+$,[]!~*'()"));
        }
        if (fragment != null) {
            sb.append('#').append(quote(fragment, "/?;:@&=+$,[]!~*'()"));
        }
    }

    public static URI create(String str) {
        try {
            return new URI(str);
        } catch (URISyntaxException e) {
            throw new IllegalArgumentException(e.getMessage(), e);
        }
    }

    // --- parsing ---

    private static boolean isLegal(char c, String extra) {
        if (c >= 0x80) {
            return !Character.isISOControl(c) && !Character.isSpaceChar(c);
        }
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || "-_.!~*'()".indexOf(c) >= 0
                || extra.indexOf(c) >= 0;
    }

    /** Escapes every character that is not legal in the component, as %XX of its UTF-8 bytes. */
    private static String quote(String s, String extra) {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (isLegal(c, extra)) {
                sb.append(c);
            } else {
                appendEscaped(sb, c);
            }
        }
        return sb.toString();
    }

    private static void appendEscaped(StringBuilder sb, char c) {
        byte[] bytes;
        try {
            bytes = String.valueOf(c).getBytes("UTF-8");
        } catch (UnsupportedEncodingException e) {
            bytes = new byte[] {(byte) c};
        }
        for (int k = 0; k < bytes.length; k++) {
            sb.append('%').append("0123456789ABCDEF".charAt((bytes[k] >> 4) & 0xf))
                    .append("0123456789ABCDEF".charAt(bytes[k] & 0xf));
        }
    }

    private void check(String input, int from, int to, String extra, String component) throws URISyntaxException {
        for (int i = from; i < to; i++) {
            char c = input.charAt(i);
            if (c == '%') {
                if (i + 2 >= to || Character.digit(input.charAt(i + 1), 16) < 0
                        || Character.digit(input.charAt(i + 2), 16) < 0) {
                    throw new URISyntaxException(input, "Malformed escape pair", i);
                }
                i += 2;
            } else if (!isLegal(c, extra)) {
                throw new URISyntaxException(input, "Illegal character in " + component, i);
            }
        }
    }

    private void parse(String s) throws URISyntaxException {
        if (s.length() == 0) {
            path = "";
            ssp = "";
            return;
        }
        int end = s.length();
        int hash = s.indexOf('#');
        if (hash >= 0) {
            check(s, hash + 1, end, ";/?:@&=+$,[]", "fragment");
            fragment = s.substring(hash + 1);
            end = hash;
        }
        int p = 0;
        int colon = s.indexOf(':');
        if (colon > 0 && colon < end) {
            boolean isScheme = Character.isLetter(s.charAt(0)) && s.charAt(0) < 0x80;
            for (int i = 1; i < colon && isScheme; i++) {
                char c = s.charAt(i);
                isScheme = (c < 0x80 && Character.isLetterOrDigit(c)) || c == '+' || c == '-' || c == '.';
                if (c == '/' || c == '?') {
                    break;
                }
            }
            if (isScheme) {
                scheme = s.substring(0, colon);
                p = colon + 1;
                if (p == end) {
                    throw new URISyntaxException(s, "Expected scheme-specific part", p);
                }
            }
        } else if (colon == 0) {
            throw new URISyntaxException(s, "Expected scheme name", 0);
        }
        ssp = s.substring(p, end);
        if (scheme != null && s.charAt(p) != '/') {
            // opaque: mailto:x, jar:file:/a.jar!/b
            check(s, p, end, ";/?:@&=+$,[]", "opaque part");
            return;
        }
        if (s.startsWith("//", p)) {
            int a = p + 2;
            int stop = a;
            while (stop < end && s.charAt(stop) != '/' && s.charAt(stop) != '?') {
                stop++;
            }
            for (int i = a; i < stop; i++) {
                // Java reports a bad character in the authority at the authority's start.
                char c = s.charAt(i);
                if (c != '%' && !isLegal(c, ";:&=+$,@[]")) {
                    throw new URISyntaxException(s, "Illegal character in authority", a);
                }
            }
            check(s, a, stop, ";:&=+$,@[]", "authority");
            authority = stop > a ? s.substring(a, stop) : null;
            parseServer(s, a, stop);
            p = stop;
        }
        int q = s.indexOf('?', p);
        if (q < 0 || q > end) {
            q = end;
        } else {
            check(s, q + 1, end, ";/?:@&=+$,[]", "query");
            query = s.substring(q + 1, end);
        }
        check(s, p, q, ";/:@&=+$,", "path");
        path = s.substring(p, q);
    }

    private void parseServer(String s, int from, int to) throws URISyntaxException {
        if (from == to) {
            return;
        }
        int at = s.lastIndexOf('@', to - 1);
        int h = from;
        if (at >= from) {
            userInfo = s.substring(from, at);
            h = at + 1;
        }
        int portColon;
        if (h < to && s.charAt(h) == '[') {
            int close = s.indexOf(']', h);
            if (close < 0 || close >= to) {
                throw new URISyntaxException(s, "Expected closing bracket for IPv6 address", to);
            }
            host = s.substring(h, close + 1);
            portColon = close + 1 < to && s.charAt(close + 1) == ':' ? close + 1 : -1;
        } else {
            portColon = s.lastIndexOf(':', to - 1);
            if (portColon < h) {
                portColon = -1;
            }
            host = s.substring(h, portColon < 0 ? to : portColon);
        }
        if (portColon >= 0 && portColon + 1 < to) {
            try {
                port = Integer.parseInt(s.substring(portColon + 1, to));
            } catch (NumberFormatException e) {
                throw new URISyntaxException(s, "Illegal character in port number", portColon + 1);
            }
        }
        if (host.length() == 0) {
            host = null;
        }
    }

    // --- decoding ---

    private static String decode(String s) {
        if (s == null || s.indexOf('%') < 0) {
            return s;
        }
        StringBuilder sb = new StringBuilder();
        byte[] bytes = new byte[s.length()];
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i);
            if (c != '%') {
                sb.append(c);
                i++;
                continue;
            }
            int n = 0;
            while (i + 2 < s.length() && s.charAt(i) == '%') {
                bytes[n++] = (byte) Integer.parseInt(s.substring(i + 1, i + 3), 16);
                i += 3;
            }
            try {
                sb.append(new String(bytes, 0, n, "UTF-8"));
            } catch (UnsupportedEncodingException e) {
                throw new InternalError(e.toString());
            }
        }
        return sb.toString();
    }

    // --- components ---

    public String getScheme() {
        return scheme;
    }

    public boolean isAbsolute() {
        return scheme != null;
    }

    public boolean isOpaque() {
        return path == null;
    }

    public String getRawSchemeSpecificPart() {
        return ssp;
    }

    public String getSchemeSpecificPart() {
        return decode(ssp);
    }

    public String getRawAuthority() {
        return authority;
    }

    public String getAuthority() {
        return decode(authority);
    }

    public String getRawUserInfo() {
        return userInfo;
    }

    public String getUserInfo() {
        return decode(userInfo);
    }

    public String getHost() {
        return host;
    }

    public int getPort() {
        return port;
    }

    public String getRawPath() {
        return path;
    }

    public String getPath() {
        return decode(path);
    }

    public String getRawQuery() {
        return query;
    }

    public String getQuery() {
        return decode(query);
    }

    public String getRawFragment() {
        return fragment;
    }

    public String getFragment() {
        return decode(fragment);
    }

    // --- operations ---

    private static URI build(String scheme, String authority, String path, String query, String fragment) {
        StringBuilder sb = new StringBuilder();
        if (scheme != null) {
            sb.append(scheme).append(':');
        }
        if (authority != null) {
            sb.append("//").append(authority);
        }
        if (path != null) {
            sb.append(path);
        }
        if (query != null) {
            sb.append('?').append(query);
        }
        if (fragment != null) {
            sb.append('#').append(fragment);
        }
        return create(sb.toString());
    }

    public URI resolve(String str) {
        return resolve(create(str));
    }

    public URI resolve(URI uri) {
        if (uri.isOpaque() || isOpaque() || uri.scheme != null) {
            return uri;
        }
        if (uri.scheme == null && uri.authority == null && uri.path.length() == 0 && uri.query == null
                && uri.fragment != null) {
            return build(scheme, authority, path, query, uri.fragment);
        }
        if (uri.authority != null) {
            return build(scheme, uri.authority, uri.path, uri.query, uri.fragment);
        }
        String merged;
        if (uri.path.startsWith("/")) {
            merged = uri.path;
        } else {
            int slash = path.lastIndexOf('/');
            merged = normalizePath((slash >= 0 ? path.substring(0, slash + 1) : "") + uri.path);
        }
        return build(scheme, authority, merged, uri.query, uri.fragment);
    }

    public URI normalize() {
        if (isOpaque()) {
            return this;
        }
        String n = normalizePath(path);
        return n.equals(path) ? this : build(scheme, authority, n, query, fragment);
    }

    /** Removes "." segments and each segment followed by "..". */
    private static String normalizePath(String p) {
        if (p.length() == 0) {
            return p;
        }
        boolean absolute = p.startsWith("/");
        String[] parts = p.split("/", -1);
        java.util.ArrayList<String> out = new java.util.ArrayList<String>();
        for (int i = 0; i < parts.length; i++) {
            String seg = parts[i];
            boolean last = i == parts.length - 1;
            if (seg.equals(".")) {
                if (last) {
                    out.add("");
                }
                continue;
            }
            if (seg.equals("..")) {
                if (!out.isEmpty() && !out.get(out.size() - 1).equals("..")
                        && !(out.size() == 1 && out.get(0).length() == 0 && absolute)) {
                    out.remove(out.size() - 1);
                    if (last) {
                        out.add("");
                    }
                    continue;
                }
                if (absolute && out.size() <= 1) {
                    if (out.isEmpty()) {
                        out.add("");
                    }
                    out.add("..");
                    continue;
                }
            }
            if (seg.length() == 0 && i > 0 && !last) {
                continue;
            }
            out.add(seg);
        }
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < out.size(); i++) {
            if (i > 0) {
                sb.append('/');
            }
            sb.append(out.get(i));
        }
        String r = sb.toString();
        if (absolute && !r.startsWith("/")) {
            r = "/" + r;
        }
        return r;
    }

    public URL toURL() throws MalformedURLException {
        if (!isAbsolute()) {
            throw new IllegalArgumentException("URI is not absolute");
        }
        return new URL(toString());
    }

    public String toString() {
        if (string == null) {
            string = build(scheme, authority, path, query, fragment).string;
        }
        return string;
    }

    public String toASCIIString() {
        String s = toString();
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            char c = s.charAt(i);
            if (c < 0x80) {
                sb.append(c);
            } else {
                appendEscaped(sb, c);
            }
        }
        return sb.toString();
    }

    public boolean equals(Object o) {
        return o instanceof URI && compareTo((URI) o) == 0;
    }

    public int hashCode() {
        return toString().hashCode();
    }

    public int compareTo(URI that) {
        return toString().compareTo(that.toString());
    }

    private void writeObject(java.io.ObjectOutputStream out) throws java.io.IOException {
        if (string == null) {
            string = toString();
        }
        out.defaultWriteObject();
    }

    private void readObject(java.io.ObjectInputStream in) throws java.io.IOException, ClassNotFoundException {
        in.defaultReadObject();
        port = -1;
        if (string == null) {
            throw new java.io.InvalidObjectException("Invalid URI");
        }
        try {
            parse(string);
        } catch (URISyntaxException e) {
            java.io.InvalidObjectException failure = new java.io.InvalidObjectException("Invalid URI");
            failure.initCause(e);
            throw failure;
        }
    }
}
