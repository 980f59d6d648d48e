import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.io.PrintWriter;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;

// An echo server and its client in one program, over IPv4 and IPv6 loopback:
// lines go out and come back, a large block crosses intact, and a peer that
// closes its end makes the next read return -1.
public class SocketEcho {

    static void serve(final ServerSocket server) {
        Thread t = new Thread(() -> {
            try (Socket s = server.accept()) {
                InputStream in = s.getInputStream();
                OutputStream out = s.getOutputStream();
                byte[] buf = new byte[4096];
                int n;
                while ((n = in.read(buf)) > 0) {
                    out.write(buf, 0, n);
                }
            } catch (IOException e) {
                System.out.println("server: " + e);
            }
        });
        t.start();
    }

    static void run(String host) throws Exception {
        InetAddress bindTo = InetAddress.getByName(host);
        try (ServerSocket server = new ServerSocket(0, 50, bindTo)) {
            System.out.println(host + " bound: " + (server.getLocalPort() > 0) + " " + server.getInetAddress().getHostAddress());
            serve(server);
            try (Socket s = new Socket(bindTo, server.getLocalPort())) {
                System.out.println("connected " + s.isConnected() + " remote " + s.getInetAddress().getHostAddress()
                        + " port matches " + (s.getPort() == server.getLocalPort())
                        + " local " + s.getLocalAddress().getHostAddress());
                PrintWriter w = new PrintWriter(s.getOutputStream(), true);
                BufferedReader r = new BufferedReader(new InputStreamReader(s.getInputStream(), "UTF-8"));
                String[] lines = {"hello", "", "grüße ☃", "the end"};
                for (String line : lines) {
                    w.println(line);
                    System.out.println("echo [" + r.readLine() + "]");
                }
                // A block larger than the socket buffers, written while the echo
                // comes back on another thread.
                final byte[] block = new byte[3_000_000];
                for (int i = 0; i < block.length; i++) {
                    block[i] = (byte) (i * 31 + (i >> 9));
                }
                final OutputStream out = s.getOutputStream();
                Thread writer = new Thread(() -> {
                    try {
                        out.write(block);
                        s.shutdownOutput();
                    } catch (IOException e) {
                        System.out.println("writer: " + e);
                    }
                });
                writer.start();
                InputStream in = s.getInputStream();
                byte[] back = new byte[block.length];
                int got = 0;
                int n;
                while (got < back.length && (n = in.read(back, got, back.length - got)) > 0) {
                    got += n;
                }
                writer.join();
                boolean same = got == block.length;
                for (int i = 0; same && i < block.length; i++) {
                    same = back[i] == block[i];
                }
                System.out.println("block back intact: " + same);
                // The server closes after our shutdownOutput: end of stream.
                System.out.println("after peer close: " + in.read() + " " + in.read());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        run("127.0.0.1");
        run("::1");
        Socket plain = new Socket();
        System.out.println(plain + " bound=" + plain.isBound() + " closed=" + plain.isClosed());
        plain.close();
        try {
            plain.getInputStream();
        } catch (IOException e) {
            System.out.println(e);
        }
        InetSocketAddress a = new InetSocketAddress("localhost", 80);
        System.out.println(a + " " + a.getHostString() + " " + a.isUnresolved());
        System.out.println(InetSocketAddress.createUnresolved("example.invalid", 8080));
        System.out.println(new InetSocketAddress(InetAddress.getByName("::1"), 7));
    }
}
