import java.io.BufferedReader;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.FileNotFoundException;
import java.net.HttpURLConnection;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.URL;
import java.net.URLEncoder;
import java.util.LinkedHashMap;
import java.util.Map;

// HttpURLConnection against a small HTTP server this program runs on a
// thread: GET with a length, chunked bodies, POST with a form body and
// custom headers, redirects (302, 303 after POST), a 404 with its error
// stream, HEAD, and an IPv6 host.
public class HttpExchange {

    static String readRequestLine(InputStream in) throws IOException {
        StringBuilder sb = new StringBuilder();
        int c;
        while ((c = in.read()) >= 0 && c != '\n') {
            if (c != '\r') {
                sb.append((char) c);
            }
        }
        return sb.toString();
    }

    static void handle(Socket s) throws IOException {
        InputStream in = s.getInputStream();
        String request = readRequestLine(in);
        Map<String, String> headers = new LinkedHashMap<>();
        String line;
        while ((line = readRequestLine(in)).length() > 0) {
            int colon = line.indexOf(':');
            headers.put(line.substring(0, colon).toLowerCase(), line.substring(colon + 1).trim());
        }
        byte[] body = new byte[headers.containsKey("content-length") ? Integer.parseInt(headers.get("content-length")) : 0];
        int got = 0;
        while (got < body.length) {
            got += in.read(body, got, body.length - got);
        }
        String[] parts = request.split(" ");
        String method = parts[0];
        String path = parts[1];
        OutputStream out = s.getOutputStream();
        String text;
        switch (path) {
        case "/hello":
            text = "hello from " + method + (method.equals("HEAD") ? "" : "\n");
            reply(out, "200 OK", "text/plain", method.equals("HEAD") ? "" : text, text.length());
            break;
        case "/chunked": {
            String head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\nX-Multi: a\r\nX-Multi: b\r\n\r\n";
            out.write(head.getBytes("ISO-8859-1"));
            for (String piece : new String[] {"first piece,", " second", " and a longer third piece\n"}) {
                out.write((Integer.toHexString(piece.length()) + ";ext=1\r\n" + piece + "\r\n").getBytes("ISO-8859-1"));
            }
            out.write("0\r\nX-Trailer: t\r\n\r\n".getBytes("ISO-8859-1"));
            break;
        }
        case "/echo":
            text = method + " type=" + headers.get("content-type") + " x-token=" + headers.get("x-token")
                    + " body=" + new String(body, "UTF-8") + "\n";
            reply(out, "201 Created", "text/plain", text, -1);
            break;
        case "/moved":
            out.write("HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\nConnection: close\r\n\r\n".getBytes("ISO-8859-1"));
            break;
        case "/after-post":
            out.write("HTTP/1.1 303 See Other\r\nLocation: hello\r\nContent-Length: 0\r\nConnection: close\r\n\r\n".getBytes("ISO-8859-1"));
            break;
        default:
            reply(out, "404 Not Found", "text/plain", "no " + path + "\n", -1);
        }
        out.flush();
        s.close();
    }

    static void reply(OutputStream out, String status, String type, String body, int length) throws IOException {
        byte[] b = body.getBytes("UTF-8");
        String head = "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                + (length >= 0 ? length : b.length) + "\r\nConnection: close\r\n\r\n";
        out.write(head.getBytes("ISO-8859-1"));
        out.write(b);
    }

    static String readAll(InputStream in) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        byte[] buf = new byte[7];
        int n;
        while ((n = in.read(buf)) > 0) {
            bytes.write(buf, 0, n);
        }
        in.close();
        return bytes.toString("UTF-8");
    }

    static ServerSocket start(String host) throws IOException {
        final ServerSocket server = new ServerSocket(0, 50, InetAddress.getByName(host));
        Thread t = new Thread(() -> {
            while (true) {
                try {
                    handle(server.accept());
                } catch (IOException e) {
                    return;   // closed
                }
            }
        });
        t.setDaemon(true);
        t.start();
        return server;
    }

    public static void main(String[] args) throws Exception {
        ServerSocket server = start("127.0.0.1");
        String base = "http://127.0.0.1:" + server.getLocalPort();

        HttpURLConnection c = (HttpURLConnection) new URL(base + "/hello").openConnection();
        System.out.println("GET " + c.getResponseCode() + " " + c.getResponseMessage() + " type " + c.getContentType()
                + " length " + c.getContentLength());
        System.out.print(readAll(c.getInputStream()));
        System.out.println("status line: " + c.getHeaderField(0) + " key0 " + c.getHeaderFieldKey(0));

        c = (HttpURLConnection) new URL(base + "/chunked").openConnection();
        System.out.print("chunked: " + readAll(c.getInputStream()));
        System.out.println("x-multi last " + c.getHeaderField("x-multi") + " length " + c.getContentLength());

        c = (HttpURLConnection) new URL(base + "/echo").openConnection();
        c.setDoOutput(true);
        c.setRequestProperty("X-Token", "abc 123");
        OutputStream out = c.getOutputStream();
        out.write(("name=" + URLEncoder.encode("Zoë & co", "UTF-8") + "&n=5").getBytes("UTF-8"));
        out.close();
        System.out.println("POST " + c.getResponseCode() + " method now " + c.getRequestMethod());
        System.out.print(readAll(c.getInputStream()));

        c = (HttpURLConnection) new URL(base + "/echo").openConnection();
        c.setRequestMethod("PUT");
        c.setDoOutput(true);
        c.setRequestProperty("Content-Type", "application/json");
        c.getOutputStream().write("{\"k\":1}".getBytes("UTF-8"));
        System.out.print("PUT " + c.getResponseCode() + " " + readAll(c.getInputStream()));

        c = (HttpURLConnection) new URL(base + "/moved").openConnection();
        System.out.print("redirected " + c.getResponseCode() + " to " + c.getURL().getPath() + ": " + readAll(c.getInputStream()));

        c = (HttpURLConnection) new URL(base + "/moved").openConnection();
        c.setInstanceFollowRedirects(false);
        System.out.println("not followed " + c.getResponseCode() + " location " + c.getHeaderField("Location"));

        c = (HttpURLConnection) new URL(base + "/after-post").openConnection();
        c.setDoOutput(true);
        c.getOutputStream().write("x=1".getBytes("UTF-8"));
        System.out.print("303 after POST: " + c.getResponseCode() + " " + c.getRequestMethod() + " " + readAll(c.getInputStream()));

        c = (HttpURLConnection) new URL(base + "/missing").openConnection();
        System.out.println("missing " + c.getResponseCode());
        try {
            c.getInputStream();
        } catch (FileNotFoundException e) {
            System.out.println("FileNotFoundException " + e.getMessage().endsWith("/missing"));
        }
        System.out.print("error stream: " + readAll(c.getErrorStream()));

        c = (HttpURLConnection) new URL(base + "/hello").openConnection();
        c.setRequestMethod("HEAD");
        System.out.println("HEAD " + c.getResponseCode() + " length " + c.getContentLength() + " body [" + readAll(c.getInputStream()) + "]");

        try (InputStream in = new URL(base + "/hello").openStream();
             BufferedReader r = new BufferedReader(new InputStreamReader(in, "UTF-8"))) {
            System.out.println("openStream: " + r.readLine());
        }
        try {
            ((HttpURLConnection) new URL(base + "/x").openConnection()).setRequestMethod("BREW");
        } catch (java.net.ProtocolException e) {
            System.out.println(e.getMessage());
        }
        try {
            new URL(base + "/x").openConnection().getOutputStream();
        } catch (java.net.ProtocolException e) {
            System.out.println(e.getMessage());
        }
        server.close();

        ServerSocket six = start("::1");
        c = (HttpURLConnection) new URL("http://[::1]:" + six.getLocalPort() + "/hello").openConnection();
        System.out.print("IPv6 " + c.getResponseCode() + " " + readAll(c.getInputStream()));
        six.close();
        try {
            new URL(base + "/hello").openStream();
        } catch (java.net.ConnectException e) {
            System.out.println("server gone: " + e.getMessage());
        }
    }
}
