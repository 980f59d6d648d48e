package kiv.io;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * A serial port: "COM1:" to "COM9:" (each number stands for a device, see
 * the VM's serial port map) or a serial device path. The port opens with
 * its line settings (baud rate, byte size, parity, stop bits) and flow
 * control, and is read and written through its streams. Reads wait until a
 * byte arrives, or at most the read timeout when one is set; a port closed
 * by another thread or a device that goes away ends a waiting read with an
 * IOException.
 */
public class SerialPort {

    /** The native port (a peer id); 0 once closed. Must stay the first field. */
    int nativeObject;

    public static final int DEFAULT_FLOW_CONTROL = -1;
    public static final int NO_FLOW_CONTROL = 0;
    public static final int HARDWARE_FLOW_CONTROL = 1;
    public static final int SOFTWARE_FLOW_CONTROL = 2;
    public static final int DTRDSR_FLOW_CONTROL = 4;

    /** Purge bits: end waiting reads, discard received bytes, end waiting writes, discard unsent bytes. */
    public static final int PURGE_RX_ABORT = 1;
    public static final int PURGE_RX_CLEAR = 2;
    public static final int PURGE_TX_ABORT = 4;
    public static final int PURGE_TX_CLEAR = 8;
    public static final int PURGE_ALL = -1;

    public static final int NO_PARITY = 0;
    public static final int ODD_PARITY = 1;
    public static final int EVEN_PARITY = 2;
    public static final int MARK_PARITY = 3;
    public static final int SPACE_PARITY = 4;

    private final String name;
    private SerialInputStream input;
    private SerialOutputStream output;

    /** Opens a port with 8 data bits, no parity, one stop bit and hardware handshaking. */
    public SerialPort(String name, int baudRate) throws IOException {
        this(name, baudRate, 8, NO_PARITY, 1, DEFAULT_FLOW_CONTROL, false);
    }

    /**
     * Opens a port. A baud rate of 0 means 9600; purge discards whatever
     * the device held before.
     */
    public SerialPort(String name, int baudRate, int byteSize, int parity, int stopBits, int flowControl,
            boolean purge) throws IOException {
        if (name == null) {
            throw new NullPointerException();
        }
        this.name = name;
        nativeObject = create(name, baudRate, byteSize, parity, stopBits, flowControl, purge);
        if (nativeObject == 0) {
            throw new IOException("Can't open serial port!");
        }
    }

    /** The names of the ports that can be opened now, joined with ";". */
    public static native String getAvailablePorts();

    /** The names of the ports that can be opened now. */
    public static String[] listAvailablePorts() {
        String all = getAvailablePorts();
        if (all.length() == 0) {
            return new String[0];
        }
        int count = 1;
        for (int i = 0; i < all.length(); i++) {
            if (all.charAt(i) == ';') {
                count++;
            }
        }
        String[] names = new String[count];
        int start = 0;
        for (int i = 0; i < count; i++) {
            int end = all.indexOf(';', start);
            if (end < 0) {
                end = all.length();
            }
            names[i] = all.substring(start, end);
            start = end + 1;
        }
        return names;
    }

    public static native int getMaxPortNumber();

    public static native String portNumberToName(int number);

    /** Whether the port could be opened now. */
    public static native boolean canOpen(String name);

    private static native int create(String name, int baudRate, int byteSize, int parity, int stopBits,
            int flowControl, boolean purge) throws IOException;

    private native int getStream(boolean input) throws IOException;

    public String getName() {
        return name;
    }

    public synchronized boolean isOpen() {
        return nativeObject != 0;
    }

    public synchronized InputStream getInputStream() throws IOException {
        if (input == null || input.isClosed()) {
            input = new SerialInputStream(this, getStream(true));
        }
        return input;
    }

    public synchronized OutputStream getOutputStream() throws IOException {
        if (output == null || output.isClosed()) {
            output = new SerialOutputStream(this, getStream(false));
        }
        return output;
    }

    /** Sets the flow control: a combination of the *_FLOW_CONTROL bits, or DEFAULT_FLOW_CONTROL. */
    public native boolean setFlowControl(int flags) throws IOException;

    /** Aborts waiting operations and discards buffered bytes as the PURGE_* bits say. */
    public native void purge(int flags) throws IOException;

    /**
     * A read that waits longer than ms milliseconds for its first byte
     * throws InterruptedIOException "Read timed out"; 0 waits without limit.
     */
    public native void setReadTimeout(int ms) throws IOException;

    private native void doClose();

    /** Closes the port; its streams report "Port not connected." afterwards. */
    public void close() {
        doClose();
    }
}
