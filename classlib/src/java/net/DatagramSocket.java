package java.net;

import java.io.IOException;

/** A UDP socket. receive waits on a native call thread. */
public class DatagramSocket implements java.io.Closeable {

    static final int CLOSE_OP = -1;
    static final int CREATE_OP = 1;
    static final int RX_OP = 2;
    static final int TX_OP = 3;

    // Set by the VM.
    int nativeObject;
    int localPort;
    InetAddress localAddress;

    private final Object lock = new Object();
    private boolean closed;
    private int timeout;
    private InetAddress connectedAddress;
    private int connectedPort = -1;

    private native void datagramOp(int op, int port, Object arg) throws IOException;

    public DatagramSocket() throws SocketException {
        this(new InetSocketAddress(0));
    }

    public DatagramSocket(int port) throws SocketException {
        this(port, null);
    }

    public DatagramSocket(int port, InetAddress laddr) throws SocketException {
        this(new InetSocketAddress(laddr, port));
    }

    public DatagramSocket(SocketAddress bindaddr) throws SocketException {
        if (bindaddr != null) {
            bind(bindaddr);
        }
    }

    public synchronized void bind(SocketAddress addr) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket closed");
        }
        if (nativeObject != 0) {
            throw new SocketException("already bound");
        }
        if (addr == null) {
            addr = new InetSocketAddress(0);
        }
        if (!(addr instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type!");
        }
        InetSocketAddress local = (InetSocketAddress) addr;
        if (local.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        InetAddress address = local.getAddress();
        try {
            datagramOp(CREATE_OP, local.getPort(), address.isAnyLocalAddress() ? null : address);
            if (timeout != 0) {
                ServerSocket.getSetParameter(this, ServerSocket.SO_TIMEOUT, timeout, true);
            }
        } catch (SocketException e) {
            throw e;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public boolean isBound() {
        return nativeObject != 0 || localPort != 0;
    }

    /** Sends to and (by default) expects datagrams from one address only. */
    public void connect(InetAddress address, int port) {
        if (address == null) {
            throw new IllegalArgumentException("Address can't be null");
        }
        connectedAddress = address;
        connectedPort = port;
    }

    public void connect(SocketAddress addr) throws SocketException {
        InetSocketAddress a = (InetSocketAddress) addr;
        connect(a.getAddress(), a.getPort());
    }

    public void disconnect() {
        connectedAddress = null;
        connectedPort = -1;
    }

    public boolean isConnected() {
        return connectedAddress != null;
    }

    public InetAddress getInetAddress() {
        return connectedAddress;
    }

    public int getPort() {
        return connectedPort;
    }

    public void send(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (isClosed()) {
                throw new SocketException("Socket closed");
            }
            if (p.address == null) {
                if (connectedAddress == null) {
                    throw new IllegalArgumentException("Address not set");
                }
                p.address = connectedAddress;
                p.port = connectedPort;
            } else if (connectedAddress != null
                    && (!p.address.equals(connectedAddress) || p.port != connectedPort)) {
                throw new IllegalArgumentException("Connected and packet address differ");
            }
            if (p.port < 0) {
                throw new IllegalArgumentException("port out of range:" + p.port);
            }
            datagramOp(TX_OP, 0, p);
        }
    }

    public void receive(DatagramPacket p) throws IOException {
        synchronized (p) {
            if (isClosed()) {
                throw new SocketException("Socket closed");
            }
            while (true) {
                p.length = p.bufLength;
                datagramOp(RX_OP, 0, p);
                // A connected socket drops datagrams from elsewhere.
                if (connectedAddress == null
                        || (connectedAddress.equals(p.address) && connectedPort == p.port)) {
                    return;
                }
            }
        }
    }

    public InetAddress getLocalAddress() {
        if (isClosed()) {
            return null;
        }
        return InetAddress.localView(localAddress);
    }

    public int getLocalPort() {
        if (isClosed()) {
            return -1;
        }
        return localPort;
    }

    public SocketAddress getLocalSocketAddress() {
        return isClosed() ? null : new InetSocketAddress(getLocalAddress(), localPort);
    }

    public synchronized void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout < 0");
        }
        if (isClosed()) {
            throw new SocketException("Socket closed");
        }
        this.timeout = timeout;
        option(ServerSocket.SO_TIMEOUT, timeout, true);
    }

    public synchronized int getSoTimeout() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket closed");
        }
        return timeout;
    }

    private int option(int parameter, int value, boolean set) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket closed");
        }
        try {
            return ServerSocket.getSetParameter(this, parameter, value, set);
        } catch (SocketException e) {
            throw e;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public void setBroadcast(boolean on) throws SocketException {
        option(ServerSocket.BROADCAST, on ? 1 : 0, true);
    }

    public boolean getBroadcast() throws SocketException {
        return option(ServerSocket.BROADCAST, 0, false) != 0;
    }

    public void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("invalid receive size");
        }
        option(ServerSocket.RECV_BUFF_SIZE, size, true);
    }

    public int getReceiveBufferSize() throws SocketException {
        return option(ServerSocket.RECV_BUFF_SIZE, 0, false);
    }

    public void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative send size");
        }
        option(ServerSocket.SEND_BUFF_SIZE, size, true);
    }

    public int getSendBufferSize() throws SocketException {
        return option(ServerSocket.SEND_BUFF_SIZE, 0, false);
    }

    public void setReuseAddress(boolean on) throws SocketException {
        option(ServerSocket.REUSE_ADDRESS, on ? 1 : 0, true);
    }

    public boolean getReuseAddress() throws SocketException {
        return option(ServerSocket.REUSE_ADDRESS, 0, false) != 0;
    }

    public void close() {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
        }
        if (nativeObject != 0) {
            try {
                datagramOp(CLOSE_OP, 0, null);
            } catch (IOException e) {
                // Java's close reports nothing.
            }
            nativeObject = 0;
        }
    }

    public boolean isClosed() {
        synchronized (lock) {
            return closed;
        }
    }
}
