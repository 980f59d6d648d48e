import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicLong;

// 200 clients connect to one server at the same time; each sends its own
// numbered records and the server's handler threads answer every record.
// Nothing may be lost or mixed up: the totals on both sides must match.
public class ManyConnections {

    static final int CLIENTS = 200;
    static final int RECORDS = 20;

    public static void main(String[] args) throws Exception {
        InetAddress lo = InetAddress.getByName("127.0.0.1");
        final ServerSocket server = new ServerSocket(0, 256, lo);
        final AtomicLong serverSum = new AtomicLong();
        final AtomicInteger handled = new AtomicInteger();
        Thread acceptor = new Thread(() -> {
            try {
                for (int i = 0; i < CLIENTS; i++) {
                    final Socket s = server.accept();
                    new Thread(() -> {
                        try (Socket c = s) {
                            DataInputStream in = new DataInputStream(c.getInputStream());
                            DataOutputStream out = new DataOutputStream(c.getOutputStream());
                            int id = in.readInt();
                            for (int r = 0; r < RECORDS; r++) {
                                long v = in.readLong();
                                serverSum.addAndGet(v);
                                out.writeLong(v * 2 + id);
                            }
                            handled.incrementAndGet();
                        } catch (IOException e) {
                            System.out.println("handler: " + e);
                        }
                    }).start();
                }
            } catch (IOException e) {
                System.out.println("acceptor: " + e);
            }
        });
        acceptor.start();

        final AtomicLong clientSum = new AtomicLong();
        final AtomicInteger wrong = new AtomicInteger();
        Thread[] clients = new Thread[CLIENTS];
        for (int i = 0; i < CLIENTS; i++) {
            final int id = i;
            clients[i] = new Thread(() -> {
                try (Socket s = new Socket(lo, server.getLocalPort())) {
                    DataOutputStream out = new DataOutputStream(s.getOutputStream());
                    DataInputStream in = new DataInputStream(s.getInputStream());
                    out.writeInt(id);
                    for (int r = 0; r < RECORDS; r++) {
                        long v = id * 1000L + r;
                        clientSum.addAndGet(v);
                        out.writeLong(v);
                        if (in.readLong() != v * 2 + id) {
                            wrong.incrementAndGet();
                        }
                    }
                } catch (IOException e) {
                    System.out.println("client " + id + ": " + e);
                }
            });
            clients[i].start();
        }
        for (Thread t : clients) {
            t.join();
        }
        acceptor.join();
        while (handled.get() < CLIENTS) {
            Thread.sleep(10);
        }
        server.close();
        System.out.println("handled " + handled.get() + " wrong answers " + wrong.get());
        System.out.println("sums equal " + (serverSum.get() == clientSum.get()) + " " + serverSum.get());
    }
}
