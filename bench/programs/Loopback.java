import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;

/**
 * Sends MB megabytes (default 100) over a TCP connection on 127.0.0.1
 * between two threads of one program and prints the byte count and a
 * checksum of every 1024th byte, so the same output on two VMs shows the
 * same bytes arrived in the same order.
 */
public class Loopback {

    static final int CHUNK = 65536;

    public static void main(String[] args) throws Exception {
        int megabytes = args.length > 0 ? Integer.parseInt(args[0]) : 100;
        final long total = megabytes * 1024L * 1024L;
        // Sixteen different chunks sent in turn: a lost or reordered chunk
        // changes the checksum.
        final byte[][] chunks = new byte[16][CHUNK];
        for (int k = 0; k < 16; k++) {
            for (int i = 0; i < CHUNK; i++) {
                chunks[k][i] = (byte) (i * 7 + k * 31 + (i >> 10));
            }
        }
        final ServerSocket server = new ServerSocket(0, 50, InetAddress.getByName("127.0.0.1"));
        Thread sender = new Thread() {
            public void run() {
                try {
                    Socket s = server.accept();
                    OutputStream out = s.getOutputStream();
                    long sent = 0;
                    for (int k = 0; sent < total; k++) {
                        int n = (int) Math.min(CHUNK, total - sent);
                        out.write(chunks[k & 15], 0, n);
                        sent += n;
                    }
                    s.close();
                } catch (Exception e) {
                    e.printStackTrace();
                }
            }
        };
        sender.start();
        Socket client = new Socket("127.0.0.1", server.getLocalPort());
        InputStream in = client.getInputStream();
        byte[] buffer = new byte[CHUNK];
        long received = 0;
        long sum = 0;
        for (int n; (n = in.read(buffer)) > 0; ) {
            // The stream positions that are multiples of 1024 inside this read.
            int first = (int) ((1024 - (received & 1023)) & 1023);
            for (int i = first; i < n; i += 1024) {
                sum = sum * 31 + (buffer[i] & 0xff);
            }
            received += n;
        }
        client.close();
        sender.join();
        server.close();
        System.out.println("received " + received + " bytes, checksum " + sum);
    }
}
