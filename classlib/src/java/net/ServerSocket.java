package java.net;

import java.io.IOException;

/** A listening TCP socket. accept waits on a native call thread. */
public class ServerSocket implements java.io.Closeable {

    static final int CLOSE_OP = -1;
    static final int CREATE_OP = 1;
    static final int ACCEPT_OP = 2;

    // Socket parameters, for every kind of socket.
    static final int SO_TIMEOUT = 1;
    static final int RECV_BUFF_SIZE = 2;
    static final int SEND_BUFF_SIZE = 3;
    static final int REUSE_ADDRESS = 4;
    static final int BROADCAST = 5;
    static final int TRAFFIC_CLASS = 6;
    static final int NODELAY = 7;
    static final int LINGER = 8;
    static final int KEEP_ALIVE = 9;

    static final int KIND_SERVER = 1;
    static final int KIND_DATAGRAM = 2;
    static final int KIND_SOCKET = 3;

    // Set by the VM.
    int nativeObject;
    int localPort;
    InetAddress localAddress;

    private final Object lock = new Object();
    private boolean closed;
    private boolean bound;
    private int timeout;
    private int pendingReceiveBuffer;

    private native int serverSocketOp(int op, int port, int backlog, InetAddress bindAddress) throws IOException;

    static native int getSetParameter(Object owner, int nativeSocket, int kind, int parameter, int value, boolean set)
            throws IOException;

    /** Reads or sets a parameter of a Socket, ServerSocket or DatagramSocket. */
    static int getSetParameter(Object owner, int parameter, int value, boolean set) throws IOException {
        int id;
        int kind;
        if (owner instanceof ServerSocket) {
            id = ((ServerSocket) owner).nativeObject;
            kind = KIND_SERVER;
        } else if (owner instanceof DatagramSocket) {
            id = ((DatagramSocket) owner).nativeObject;
            kind = KIND_DATAGRAM;
        } else {
            id = ((Socket) owner).nativeSocket;
            kind = KIND_SOCKET;
        }
        if (id == 0) {
            throw new SocketException("Socket is closed");
        }
        return getSetParameter(owner, id, kind, parameter, value, set);
    }

    public ServerSocket() throws IOException {
    }

    public ServerSocket(int port) throws IOException {
        this(port, 50, null);
    }

    public ServerSocket(int port, int backlog) throws IOException {
        this(port, backlog, null);
    }

    public ServerSocket(int port, int backlog, InetAddress bindAddr) throws IOException {
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("Port value out of range: " + port);
        }
        bind(new InetSocketAddress(bindAddr, port), backlog);
    }

    public void bind(SocketAddress endpoint) throws IOException {
        bind(endpoint, 50);
    }

    public void bind(SocketAddress endpoint, int backlog) throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (bound) {
            throw new SocketException("Already bound");
        }
        if (endpoint == null) {
            endpoint = new InetSocketAddress(0);
        }
        if (!(endpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress local = (InetSocketAddress) endpoint;
        if (local.isUnresolved()) {
            throw new SocketException("Unresolved address");
        }
        InetAddress address = local.getAddress();
        serverSocketOp(CREATE_OP, local.getPort(), backlog < 1 ? 50 : backlog,
                address.isAnyLocalAddress() ? null : address);
        bound = true;
        if (timeout != 0) {
            getSetParameter(this, SO_TIMEOUT, timeout, true);
        }
        if (pendingReceiveBuffer > 0) {
            getSetParameter(this, RECV_BUFF_SIZE, pendingReceiveBuffer, true);
        }
    }

    public Socket accept() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!bound) {
            throw new SocketException("Socket is not bound yet");
        }
        int id = serverSocketOp(ACCEPT_OP, 0, 0, null);
        Socket s = new Socket();
        s.acceptedFrom(id);
        return s;
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
        }
        if (nativeObject != 0) {
            serverSocketOp(CLOSE_OP, 0, 0, null);
            nativeObject = 0;
        }
    }

    public boolean isClosed() {
        synchronized (lock) {
            return closed;
        }
    }

    public boolean isBound() {
        return bound;
    }

    public InetAddress getInetAddress() {
        return bound ? InetAddress.localView(localAddress) : null;
    }

    public int getLocalPort() {
        return bound ? localPort : -1;
    }

    public SocketAddress getLocalSocketAddress() {
        return bound ? new InetSocketAddress(getInetAddress(), localPort) : null;
    }

    public void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout < 0");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        this.timeout = timeout;
        if (bound) {
            try {
                getSetParameter(this, SO_TIMEOUT, timeout, true);
            } catch (IOException e) {
                throw new SocketException(e.getMessage());
            }
        }
    }

    public int getSoTimeout() throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        return timeout;
    }

    public void setReuseAddress(boolean on) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        // Listening sockets reuse their address from the start, as Java's do.
        if (bound) {
            try {
                getSetParameter(this, REUSE_ADDRESS, on ? 1 : 0, true);
            } catch (IOException e) {
                throw new SocketException(e.getMessage());
            }
        }
    }

    public boolean getReuseAddress() throws SocketException {
        if (!bound) {
            return true;
        }
        try {
            return getSetParameter(this, REUSE_ADDRESS, 0, false) != 0;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative receive size");
        }
        if (!bound) {
            pendingReceiveBuffer = size;
            return;
        }
        try {
            getSetParameter(this, RECV_BUFF_SIZE, size, true);
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public int getReceiveBufferSize() throws SocketException {
        if (!bound) {
            return pendingReceiveBuffer;
        }
        try {
            return getSetParameter(this, RECV_BUFF_SIZE, 0, false);
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public String toString() {
        if (!bound) {
            return "ServerSocket[unbound]";
        }
        return "ServerSocket[addr=" + getInetAddress() + ",localport=" + localPort + "]";
    }
}
