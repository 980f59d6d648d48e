import java.net.MalformedURLException;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URL;
import java.net.URLDecoder;
import java.net.URLEncoder;

// URI and URL parsing, resolution and normalisation, and form encoding,
// over a table of inputs.
public class UrlParsing {

    public static void main(String[] args) throws Exception {
        String[] uris = {
            "http://user:pw@example.com:8080/a/b%20c/d.html?q=1&r=%C3%A9#frag%21",
            "https://[::1]:443/",
            "mailto:someone@example.com",
            "jar:file:/tmp/a.jar!/x/y.txt",
            "file:///tmp/some%20file.txt",
            "../up/./here",
            "?only=query",
            "#only-fragment",
            "urn:isbn:096139210x",
        };
        for (String s : uris) {
            URI u = new URI(s);
            System.out.println(s + " -> scheme=" + u.getScheme() + " opaque=" + u.isOpaque() + " auth=" + u.getRawAuthority()
                    + " user=" + u.getUserInfo() + " host=" + u.getHost() + " port=" + u.getPort() + " path=" + u.getPath()
                    + " rawPath=" + u.getRawPath() + " query=" + u.getQuery() + " frag=" + u.getFragment()
                    + " ssp=" + u.getSchemeSpecificPart());
        }
        String[] bad = {"http://a b.com/", "http://host/%zz", ":nothing", "http://host/path|x"};
        for (String s : bad) {
            try {
                new URI(s);
                System.out.println(s + " accepted");
            } catch (URISyntaxException e) {
                System.out.println(e.getMessage() + " | " + e.getReason() + " | " + e.getIndex());
            }
        }
        URI base = new URI("http://a/b/c/d;p?q");
        String[] refs = {"g", "./g", "g/", "/g", "//g", "?y", "g?y", "#s", "g#s", "..", "../", "../g", "../..", "../../g", ".", "./"};
        for (String r : refs) {
            System.out.println("resolve " + r + " -> " + base.resolve(r));
        }
        System.out.println(new URI("http://h/a/./b/../c/./d/..").normalize());
        System.out.println(new URI("http", "host", "/a path/ü", "f g"));
        System.out.println(new URI("http", null, "host", 81, "/p", "x=a b", null).toASCIIString());
        System.out.println(URI.create("HTTP://h/x").equals(URI.create("HTTP://h/x")) + " " + URI.create("http://h/x").toURL());

        String[] urls = {"http://example.com", "http://example.com:81/a/b.html?x=1#top", "file:/tmp/x.txt",
            "file:///tmp/y.txt", "jar:file:/tmp/a.jar!/b/c.txt", "http://[::1]:8080/v6"};
        for (String s : urls) {
            URL u = new URL(s);
            System.out.println(u + " proto=" + u.getProtocol() + " host=" + u.getHost() + " port=" + u.getPort()
                    + " default=" + u.getDefaultPort() + " file=" + u.getFile() + " path=" + u.getPath()
                    + " query=" + u.getQuery() + " ref=" + u.getRef() + " auth=" + u.getAuthority());
        }
        URL ctx = new URL("http://h:9/dir/page.html?old=1");
        for (String r : new String[] {"other.html", "/root.txt", "../up.html", "?new=2", "#frag", "http://x/y", "sub/./z.html"}) {
            System.out.println("in context " + r + " -> " + new URL(ctx, r));
        }
        System.out.println(new URL(new URL("jar:file:/tmp/a.jar!/b/c.txt"), "d.txt"));
        for (String s : new String[] {"nothing-here", "gopher2://x/", "http://h:99999/"}) {
            try {
                new URL(s);
                System.out.println(s + " accepted");
            } catch (MalformedURLException e) {
                System.out.println(e.getMessage());
            }
        }
        System.out.println(new URL("http://a/b").equals(new URL("http://a:80/b")) + " " + new URL("http", "h", 8, "/f"));

        String[] texts = {"plain", "a b+c", "Zoë & ☃=1", "*-._~!", "100%"};
        for (String t : texts) {
            String enc = URLEncoder.encode(t, "UTF-8");
            System.out.println(enc + " <- " + t + " -> " + URLDecoder.decode(enc, "UTF-8"));
        }
        System.out.println(URLDecoder.decode("%E2%82%AC+x%2B", "UTF-8"));
        try {
            URLDecoder.decode("50%", "UTF-8");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
