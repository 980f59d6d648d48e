import java.io.IOException;
import java.io.InputStream;
import java.io.InterruptedIOException;
import java.io.OutputStream;

import kiv.io.SerialPort;

/**
 * Talks to the peer program at the other end of two pseudo-terminals
 * (COM2 and COM5 in the port map): line settings and flow control as the
 * peer sees them, bulk bytes both ways, a read timeout, names that are no
 * serial device, the peer hanging up during a read, and a close ending a
 * read another thread waits in.
 */
public class SerialTalk {

    static String readLine(InputStream in) throws IOException {
        StringBuilder sb = new StringBuilder();
        while (true) {
            int c = in.read();
            if (c < 0 || c == '\n') {
                return sb.toString();
            }
            sb.append((char) c);
        }
    }

    static void send(OutputStream out, String line) throws IOException {
        out.write((line + "\n").getBytes("ISO-8859-1"));
        out.flush();
    }

    static byte pattern(int i) {
        return (byte) (i * 31 + (i >> 8));
    }

    public static void main(String[] args) throws Exception {
        System.out.println("ports: " + SerialPort.getAvailablePorts());
        System.out.println("max " + SerialPort.getMaxPortNumber() + ", port 4 is " + SerialPort.portNumberToName(4));
        for (String bad : new String[] {"COM7:", "/etc/passwd", "COM9:", "COM3:", "LPT1:"}) {
            try {
                new SerialPort(bad, 9600).close();
                System.out.println(bad + " opened");
            } catch (IOException e) {
                System.out.println(bad + " refused: " + e.getMessage());
            }
        }

        SerialPort port = new SerialPort("COM2:", 19200, 7, SerialPort.EVEN_PARITY, 2, SerialPort.NO_FLOW_CONTROL,
                true);
        System.out.println("COM2 open, can open again: " + SerialPort.canOpen("COM2:") + ", ports now: "
                + SerialPort.getAvailablePorts());
        InputStream in = port.getInputStream();
        OutputStream out = port.getOutputStream();
        send(out, "settings?");
        System.out.println("peer sees " + readLine(in));

        port.setReadTimeout(200);
        long start = System.currentTimeMillis();
        try {
            System.out.println("read " + in.read());
        } catch (InterruptedIOException e) {
            long waited = System.currentTimeMillis() - start;
            System.out.println("timeout: " + e.getMessage() + (waited >= 190 ? "" : " too early: " + waited));
        }
        port.setReadTimeout(0);

        port.setFlowControl(SerialPort.HARDWARE_FLOW_CONTROL | SerialPort.SOFTWARE_FLOW_CONTROL);
        send(out, "flow?");
        System.out.println("peer sees " + readLine(in));
        port.setFlowControl(SerialPort.NO_FLOW_CONTROL);
        send(out, "flow?");
        System.out.println("peer sees " + readLine(in));

        // Bulk both ways: more than the terminal buffers hold.
        int n = 100000;
        byte[] data = new byte[n];
        long sum = 0;
        for (int i = 0; i < n; i++) {
            data[i] = pattern(i);
            sum += data[i] & 0xff;
        }
        send(out, "bulk " + n);
        out.write(data);
        out.flush();
        System.out.println("peer: " + readLine(in) + (readLine(in).equals("got sum " + sum) ? ", sum right" : ", sum wrong"));
        byte[] back = new byte[n];
        int got = 0;
        while (got < n) {
            int r = in.read(back, got, n - got);
            if (r < 0) {
                break;
            }
            got += r;
        }
        int wrong = 0;
        for (int i = 0; i < n; i++) {
            if (back[i] != pattern(n - 1 - i)) {
                wrong++;
            }
        }
        System.out.println("received " + got + " bytes back, " + wrong + " wrong");

        // The peer hangs up while another thread waits in a read.
        final InputStream input = in;
        final String[] outcome = new String[1];
        Thread reader = new Thread() {
            public void run() {
                try {
                    outcome[0] = "read " + input.read();
                } catch (IOException e) {
                    outcome[0] = e.getClass().getName() + ": " + e.getMessage();
                }
            }
        };
        reader.start();
        // Not flushed: the peer may be gone before a flush could ask the device.
        out.write("hang up\n".getBytes("ISO-8859-1"));
        reader.join();
        System.out.println("after the hang-up: " + outcome[0]);
        try {
            send(out, "anyone?");
            System.out.println("written after the hang-up");
        } catch (IOException e) {
            System.out.println("write after the hang-up: " + e.getMessage());
        }
        port.close();
        try {
            in.read();
        } catch (IOException e) {
            System.out.println("read after close: " + e.getMessage());
        }

        // A close from another thread ends a waiting read.
        final SerialPort other = new SerialPort("COM5:", 0);
        final InputStream otherIn = other.getInputStream();
        Thread waiting = new Thread() {
            public void run() {
                try {
                    outcome[0] = "read " + otherIn.read();
                } catch (IOException e) {
                    outcome[0] = e.getMessage();
                }
            }
        };
        waiting.start();
        Thread.sleep(100);
        System.out.println("reader still waiting: " + waiting.isAlive());
        other.close();
        waiting.join();
        System.out.println("closed under the reader: " + outcome[0]);
        try {
            other.getOutputStream();
        } catch (IOException e) {
            System.out.println("streams of a closed port: " + e.getMessage());
        }
        System.out.println("COM5 free again: " + SerialPort.canOpen("COM5:"));
    }
}
