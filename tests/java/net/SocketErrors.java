import java.io.IOException;
import java.io.InputStream;
import java.net.BindException;
import java.net.ConnectException;
import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.net.SocketException;
import java.net.SocketTimeoutException;
import java.net.UnknownHostException;

// The failures a program catches: refused connections, read/accept/receive
// timeouts, a port in use, unknown hosts, use after close, and a close from
// another thread that ends a waiting accept.
public class SocketErrors {

    interface Action {
        void run() throws Exception;
    }

    static void expect(String what, Action a) {
        try {
            a.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    // For failures whose OS text depends on timing (reset or broken pipe).
    static void expectClass(String what, Action a) {
        try {
            a.run();
            System.out.println(what + ": no exception");
        } catch (Exception e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    // A port where nothing listens: bound once, then released.
    static int freePort() throws IOException {
        try (ServerSocket s = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"))) {
            return s.getLocalPort();
        }
    }

    public static void main(String[] args) throws Exception {
        final InetAddress lo = InetAddress.getByName("127.0.0.1");
        final int dead = freePort();
        expect("refused", () -> new Socket(lo, dead));
        expect("refused ::1", () -> new Socket("::1", dead));

        try (ServerSocket server = new ServerSocket(0, 50, lo)) {
            expect("port in use", () -> new ServerSocket(server.getLocalPort(), 50, lo));
            server.setSoTimeout(200);
            System.out.println("server timeout " + server.getSoTimeout());
            long t0 = System.nanoTime();
            expect("accept", () -> server.accept());
            System.out.println("accept waited >= 150 ms: " + ((System.nanoTime() - t0) / 1_000_000 >= 150));

            try (Socket client = new Socket(lo, server.getLocalPort()); Socket peer = server.accept()) {
                client.setSoTimeout(300);
                System.out.println("client timeout " + client.getSoTimeout());
                InputStream in = client.getInputStream();
                long t1 = System.nanoTime();
                expect("read", () -> in.read());
                System.out.println("read waited >= 250 ms: " + ((System.nanoTime() - t1) / 1_000_000 >= 250));
                // The socket is still usable after a timeout.
                peer.getOutputStream().write(42);
                System.out.println("read after timeout: " + in.read());

                client.setSoLinger(true, 5);
                System.out.println("linger " + client.getSoLinger());
                client.setSoLinger(false, 0);
                System.out.println("linger off " + client.getSoLinger());
                client.setTcpNoDelay(false);
                System.out.println("nodelay " + client.getTcpNoDelay());
                client.setTcpNoDelay(true);
                System.out.println("nodelay " + client.getTcpNoDelay());
                client.setKeepAlive(true);
                System.out.println("keepalive " + client.getKeepAlive());
                client.close();
                System.out.println("closed " + client.isClosed());
                expect("read closed", () -> in.read());
                expect("stream of closed", () -> client.getOutputStream());
                expect("option of closed", () -> client.getTcpNoDelay());
                client.close();
                // A write into a connection the peer reset fails within a few tries.
                expectClass("write to closed peer", () -> {
                    for (int i = 0; i < 50; i++) {
                        peer.getOutputStream().write(new byte[1000]);
                        Thread.sleep(5);
                    }
                });
            }

            // A close from another thread ends a waiting accept.
            server.setSoTimeout(0);
            Thread closer = new Thread(() -> {
                try {
                    Thread.sleep(200);
                    server.close();
                } catch (Exception e) {
                    System.out.println("closer: " + e);
                }
            });
            closer.start();
            expect("accept closed meanwhile", () -> server.accept());
            closer.join();
            expect("accept after close", () -> server.accept());
        }

        try (DatagramSocket udp = new DatagramSocket(0, lo)) {
            udp.setSoTimeout(150);
            expect("receive", () -> udp.receive(new DatagramPacket(new byte[10], 10)));
        }
        DatagramSocket closedUdp = new DatagramSocket();
        closedUdp.close();
        expect("send closed", () -> closedUdp.send(new DatagramPacket(new byte[1], 1, lo, 9)));

        expect("unknown host", () -> InetAddress.getByName("no-such-host.invalid"));
        expect("bad literal", () -> InetAddress.getByName("[::1"));
        expect("connect unresolved", () -> new Socket().connect(InetSocketAddress.createUnresolved("x.invalid", 80)));
        expect("bad port", () -> new InetSocketAddress(lo, 70000));
        expect("not connected", () -> new Socket().getInputStream());
    }
}
