package kiv.net;

import java.io.BufferedInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.InetSocketAddress;
import java.net.ProtocolException;
import java.net.Socket;
import java.net.URL;
import java.util.ArrayList;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * HTTP/1.1 over a plain socket: one request per connection (Connection:
 * close), a request body buffered until the response is asked for and sent
 * with its length, response bodies by length, chunked or up to the end of
 * the connection, and redirects followed within the same protocol.
 */
public final class HttpConnection extends HttpURLConnection {

    private static final int MAX_REDIRECTS = 20;

    private Socket socket;
    private InputStream fromServer;
    private ByteArrayOutputStream requestBody;
    // Response headers in arrival order; entry 0 is the status line (name null).
    private final List<String[]> headers = new ArrayList<String[]>();
    private InputStream body;
    private boolean responseRead;

    public HttpConnection(URL url) {
        super(url);
    }

    public void connect() throws IOException {
        if (connected) {
            return;
        }
        open(url);
        connected = true;
    }

    private void open(URL target) throws IOException {
        String host = target.getHost();
        if (host.startsWith("[")) {
            host = host.substring(1, host.length() - 1);
        }
        int port = target.getPort() == -1 ? 80 : target.getPort();
        Socket s = new Socket();
        s.connect(new InetSocketAddress(host, port), getConnectTimeout());
        s.setSoTimeout(getReadTimeout());
        socket = s;
        fromServer = new BufferedInputStream(s.getInputStream(), 8192);
    }

    public OutputStream getOutputStream() throws IOException {
        if (!doOutput) {
            throw new ProtocolException(
                    "cannot write to a URLConnection if doOutput=false - call setDoOutput(true)");
        }
        if (responseRead) {
            throw new ProtocolException("Cannot write output after reading input.");
        }
        if (method.equals("GET")) {
            method = "POST";
        }
        connect();
        if (requestBody == null) {
            requestBody = new ByteArrayOutputStream();
        }
        return requestBody;
    }

    private void sendRequest(URL target, String verb, byte[] content) throws IOException {
        StringBuilder sb = new StringBuilder();
        String file = target.getFile();
        sb.append(verb).append(' ').append(file.length() == 0 ? "/" : file).append(" HTTP/1.1\r\n");
        boolean hasHost = false;
        boolean hasAgent = false;
        boolean hasAccept = false;
        boolean hasType = false;
        for (String[] p : requestPropertyList()) {
            String name = p[0];
            if (name.equalsIgnoreCase("content-length") || name.equalsIgnoreCase("connection")
                    || name.equalsIgnoreCase("transfer-encoding")) {
                continue;
            }
            hasHost |= name.equalsIgnoreCase("host");
            hasAgent |= name.equalsIgnoreCase("user-agent");
            hasAccept |= name.equalsIgnoreCase("accept");
            hasType |= name.equalsIgnoreCase("content-type");
            sb.append(name).append(": ").append(p[1] == null ? "" : p[1]).append("\r\n");
        }
        if (!hasHost) {
            sb.append("Host: ").append(target.getHost());
            if (target.getPort() != -1 && target.getPort() != 80) {
                sb.append(':').append(target.getPort());
            }
            sb.append("\r\n");
        }
        if (!hasAgent) {
            sb.append("User-Agent: Java/kiv\r\n");
        }
        if (!hasAccept) {
            sb.append("Accept: */*\r\n");
        }
        if (content != null) {
            if (!hasType) {
                sb.append("Content-Type: application/x-www-form-urlencoded\r\n");
            }
            sb.append("Content-Length: ").append(content.length).append("\r\n");
        }
        sb.append("Connection: close\r\n\r\n");
        OutputStream out = socket.getOutputStream();
        byte[] head = sb.toString().getBytes("ISO-8859-1");
        if (content != null && content.length > 0 && content.length < 16384) {
            // Head and a small body in one write: one segment on the wire.
            byte[] all = new byte[head.length + content.length];
            System.arraycopy(head, 0, all, 0, head.length);
            System.arraycopy(content, 0, all, head.length, content.length);
            out.write(all);
        } else {
            out.write(head);
            if (content != null && content.length > 0) {
                out.write(content);
            }
        }
    }

    private String readLine() throws IOException {
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = fromServer.read()) >= 0) {
            if (c == '\n') {
                int n = sb.length();
                if (n > 0 && sb.charAt(n - 1) == '\r') {
                    sb.setLength(n - 1);
                }
                return sb.toString();
            }
            sb.append((char) c);
        }
        return sb.length() == 0 ? null : sb.toString();
    }

    private void readHead() throws IOException {
        headers.clear();
        String status = readLine();
        if (status == null || !status.startsWith("HTTP/")) {
            throw new IOException("Invalid Http response");
        }
        headers.add(new String[] {null, status});
        int sp = status.indexOf(' ');
        int sp2 = status.indexOf(' ', sp + 1);
        try {
            responseCode = Integer.parseInt(sp2 < 0 ? status.substring(sp + 1).trim() : status.substring(sp + 1, sp2));
        } catch (NumberFormatException e) {
            throw new IOException("Invalid Http response");
        }
        responseMessage = sp2 < 0 ? "" : status.substring(sp2 + 1);
        String line;
        while ((line = readLine()) != null && line.length() > 0) {
            int colon = line.indexOf(':');
            if (colon <= 0) {
                continue;
            }
            headers.add(new String[] {line.substring(0, colon).trim(), line.substring(colon + 1).trim()});
        }
    }

    private static boolean isRedirect(int code) {
        return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
    }

    private void readResponse() throws IOException {
        if (responseRead) {
            return;
        }
        connect();
        byte[] content = requestBody == null ? null : requestBody.toByteArray();
        if (content == null && (method.equals("POST") || method.equals("PUT"))) {
            content = new byte[0];
        }
        URL target = url;
        String verb = method;
        for (int hops = 0;; hops++) {
            sendRequest(target, verb, content);
            readHead();
            String location = getHeaderField("Location");
            if (!instanceFollowRedirects || !isRedirect(responseCode) || location == null) {
                break;
            }
            URL next = new URL(target, location);
            if (!next.getProtocol().equals(target.getProtocol()) || hops >= MAX_REDIRECTS) {
                if (hops >= MAX_REDIRECTS) {
                    throw new ProtocolException("Server redirected too many  times (" + MAX_REDIRECTS + ")");
                }
                break;
            }
            // 303, and 301/302 after a POST, continue as a GET without the body.
            if (responseCode == 303 || ((responseCode == 301 || responseCode == 302) && verb.equals("POST"))) {
                verb = "GET";
                content = null;
            }
            socket.close();
            open(next);
            target = next;
            url = next;
        }
        method = verb;
        body = bodyStream();
        responseRead = true;
    }

    private InputStream bodyStream() {
        if (method.equals("HEAD") || responseCode == 204 || responseCode == 304 || (responseCode >= 100 && responseCode < 200)) {
            return new BoundedInput(fromServer, 0);
        }
        String encoding = getHeaderField("Transfer-Encoding");
        if (encoding != null && encoding.equalsIgnoreCase("chunked")) {
            return new ChunkedInput();
        }
        long length = getHeaderFieldLong("Content-Length", -1);
        if (length >= 0) {
            return new BoundedInput(fromServer, length);
        }
        return fromServer;
    }

    public int getResponseCode() throws IOException {
        readResponse();
        return responseCode;
    }

    public InputStream getInputStream() throws IOException {
        if (!doInput) {
            throw new ProtocolException(
                    "Cannot read from URLConnection if doInput=false (call setDoInput(true))");
        }
        readResponse();
        if (responseCode >= 400) {
            if (responseCode == 404 || responseCode == 410) {
                throw new FileNotFoundException(url.toString());
            }
            throw new IOException("Server returned HTTP response code: " + responseCode + " for URL: " + url);
        }
        return body;
    }

    public InputStream getErrorStream() {
        return responseRead && responseCode >= 400 ? body : null;
    }

    private boolean ensureResponse() {
        try {
            readResponse();
            return true;
        } catch (IOException e) {
            return false;
        }
    }

    public String getHeaderField(String name) {
        if (!responseRead && headers.isEmpty() && !ensureResponse()) {
            return null;
        }
        String found = null;
        for (int i = 1; i < headers.size(); i++) {
            if (headers.get(i)[0].equalsIgnoreCase(name)) {
                found = headers.get(i)[1];
            }
        }
        return found;
    }

    public String getHeaderField(int n) {
        if (!ensureResponse()) {
            return null;
        }
        return n >= 0 && n < headers.size() ? headers.get(n)[1] : null;
    }

    public String getHeaderFieldKey(int n) {
        if (!ensureResponse()) {
            return null;
        }
        return n >= 0 && n < headers.size() ? headers.get(n)[0] : null;
    }

    public Map<String, List<String>> getHeaderFields() {
        if (!ensureResponse()) {
            return Collections.emptyMap();
        }
        Map<String, List<String>> map = new LinkedHashMap<String, List<String>>();
        for (String[] h : headers) {
            List<String> values = map.get(h[0]);
            if (values == null) {
                values = new ArrayList<String>();
                map.put(h[0], values);
            }
            values.add(0, h[1]);
        }
        return Collections.unmodifiableMap(map);
    }

    public void disconnect() {
        if (socket != null) {
            try {
                socket.close();
            } catch (IOException e) {
                // nothing left to do with a connection that is going away
            }
        }
    }

    public boolean usingProxy() {
        return false;
    }

    /** A body of known length. */
    private static final class BoundedInput extends InputStream {
        private final InputStream in;
        private long left;

        BoundedInput(InputStream in, long length) {
            this.in = in;
            this.left = length;
        }

        public int read() throws IOException {
            byte[] one = new byte[1];
            return read(one, 0, 1) <= 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (left <= 0) {
                return -1;
            }
            int n = in.read(b, off, (int) Math.min(len, left));
            if (n < 0) {
                throw new IOException("Premature EOF");
            }
            left -= n;
            return n;
        }

        public int available() throws IOException {
            return (int) Math.min(left, in.available());
        }

        public void close() throws IOException {
            in.close();
        }
    }

    /** A chunked body: hexadecimal chunk sizes, then the trailer headers. */
    private final class ChunkedInput extends InputStream {
        private long left;
        private boolean done;

        public int read() throws IOException {
            byte[] one = new byte[1];
            return read(one, 0, 1) <= 0 ? -1 : one[0] & 0xff;
        }

        public int read(byte[] b, int off, int len) throws IOException {
            if (done) {
                return -1;
            }
            if (left == 0) {
                String size = readLine();
                if (size == null) {
                    throw new IOException("Premature EOF");
                }
                int semi = size.indexOf(';');
                try {
                    left = Long.parseLong((semi < 0 ? size : size.substring(0, semi)).trim(), 16);
                } catch (NumberFormatException e) {
                    throw new IOException("Bogus chunk size");
                }
                if (left == 0) {
                    String trailer;
                    while ((trailer = readLine()) != null && trailer.length() > 0) {
                        // trailers are not kept
                    }
                    done = true;
                    return -1;
                }
            }
            int n = fromServer.read(b, off, (int) Math.min(len, left));
            if (n < 0) {
                throw new IOException("Premature EOF");
            }
            left -= n;
            if (left == 0) {
                readLine();   // the CRLF after the chunk
            }
            return n;
        }

        public void close() throws IOException {
            fromServer.close();
        }
    }
}
