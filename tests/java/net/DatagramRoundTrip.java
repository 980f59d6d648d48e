import java.net.DatagramPacket;
import java.net.DatagramSocket;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.NetworkInterface;
import java.util.Collections;

// UDP over IPv4 and IPv6 loopback: a request and its answer, an empty
// datagram, a datagram cut to a small buffer, packet reuse, a connected
// socket; then the loopback network interface.
public class DatagramRoundTrip {

    static void roundTrip(String host) throws Exception {
        InetAddress lo = InetAddress.getByName(host);
        try (DatagramSocket server = new DatagramSocket(0, lo); DatagramSocket client = new DatagramSocket(0, lo)) {
            Thread answer = new Thread(() -> {
                try {
                    byte[] buf = new byte[100];
                    DatagramPacket p = new DatagramPacket(buf, buf.length);
                    for (int i = 0; i < 3; i++) {
                        server.receive(p);
                        String text = new String(p.getData(), p.getOffset(), p.getLength(), "UTF-8");
                        byte[] reply = ("re:" + text + ":" + p.getLength()).getBytes("UTF-8");
                        server.send(new DatagramPacket(reply, reply.length, p.getSocketAddress()));
                    }
                } catch (Exception e) {
                    System.out.println("server: " + e);
                }
            });
            answer.start();
            client.setSoTimeout(5000);
            byte[] in = new byte[100];
            DatagramPacket reply = new DatagramPacket(in, in.length);
            for (String text : new String[] {"ping", "", "a longer message with ümlauts"}) {
                byte[] out = text.getBytes("UTF-8");
                client.send(new DatagramPacket(out, out.length, lo, server.getLocalPort()));
                client.receive(reply);
                System.out.println(host + " " + new String(reply.getData(), 0, reply.getLength(), "UTF-8")
                        + " from server port: " + (reply.getPort() == server.getLocalPort())
                        + " " + reply.getAddress().getHostAddress());
            }
            answer.join();

            // Cut to the buffer: the rest of the datagram is dropped.
            byte[] big = new byte[50];
            for (int i = 0; i < big.length; i++) {
                big[i] = (byte) ('a' + i % 26);
            }
            client.send(new DatagramPacket(big, big.length, lo, server.getLocalPort()));
            byte[] small = new byte[10];
            DatagramPacket cut = new DatagramPacket(small, 2, 5);
            server.setSoTimeout(5000);
            server.receive(cut);
            System.out.println("cut: " + cut.getLength() + " " + new String(small, "US-ASCII").replace('\0', '.'));

            // A connected socket sends to its peer without an address in the packet.
            client.connect(lo, server.getLocalPort());
            System.out.println("connected " + client.isConnected() + " port ok " + (client.getPort() == server.getLocalPort()));
            client.send(new DatagramPacket(new byte[] {1, 2, 3}, 3));
            DatagramPacket got = new DatagramPacket(new byte[8], 8);
            server.receive(got);
            System.out.println("via connect: " + got.getLength() + " bytes");
            try {
                client.send(new DatagramPacket(new byte[1], 1, new InetSocketAddress(lo, 9)));
            } catch (IllegalArgumentException e) {
                System.out.println(e.getMessage());
            }
        }
    }

    public static void main(String[] args) throws Exception {
        roundTrip("127.0.0.1");
        roundTrip("::1");

        NetworkInterface lo = NetworkInterface.getByInetAddress(InetAddress.getByName("127.0.0.1"));
        System.out.println("loopback found " + (lo != null) + " up " + lo.isUp() + " loopback " + lo.isLoopback()
                + " index>0 " + (lo.getIndex() > 0) + " mtu>0 " + (lo.getMTU() > 0));
        boolean has127 = false;
        for (InetAddress a : Collections.list(lo.getInetAddresses())) {
            has127 |= a.getHostAddress().equals("127.0.0.1");
        }
        System.out.println("has 127.0.0.1 " + has127 + " same by name " + lo.equals(NetworkInterface.getByName(lo.getName())));
        int withAddresses = 0;
        for (NetworkInterface n : Collections.list(NetworkInterface.getNetworkInterfaces())) {
            if (n.getInetAddresses().hasMoreElements()) {
                withAddresses++;
            }
        }
        System.out.println("interfaces with addresses >= 1: " + (withAddresses >= 1));
        System.out.println("missing: " + NetworkInterface.getByName("no-such-if0"));
    }
}
