package java.net;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/** A TCP connection. Connecting, reading and writing wait on native call threads. */
public class Socket implements java.io.Closeable {

    static final int CLOSE_OP = -1;
    static final int CONNECT_OP = 1;
    static final int GETOUTPUT_OP = 2;
    static final int GETINPUT_OP = 3;
    static final int ACCEPTED_OP = 4;
    static final int SHUTDOWN_OUTPUT_OP = 5;
    static final int SHUTDOWN_INPUT_OP = 6;

    // Read and written by the VM by name.
    int nativeSocket;
    InetAddress remoteAddress;
    int remotePort;
    InetAddress localAddress;
    int localPort;
    int connectTimeout;

    private final Object lock = new Object();
    private boolean connected;
    private boolean closed;
    private boolean bound;
    private boolean inputShutdown;
    private boolean outputShutdown;
    private InputStream input;
    private OutputStream output;
    // Options set before the connection exists, applied once it does.
    int timeout;
    private int pendingLinger = -2;
    private Boolean pendingNoDelay;
    private Boolean pendingKeepAlive;
    private int pendingReceiveBuffer;
    private int pendingSendBuffer;

    private native int doOperation(int op) throws IOException;

    public Socket() {
    }

    public Socket(String host, int port) throws UnknownHostException, IOException {
        this(InetAddress.getByName(host), port);
    }

    public Socket(InetAddress address, int port) throws IOException {
        connectOrClose(new InetSocketAddress(address, port));
    }

    public Socket(String host, int port, InetAddress localAddr, int localPort) throws IOException {
        this(InetAddress.getByName(host), port, localAddr, localPort);
    }

    public Socket(InetAddress address, int port, InetAddress localAddr, int localPort) throws IOException {
        bind(new InetSocketAddress(localAddr, localPort));
        connectOrClose(new InetSocketAddress(address, port));
    }

    private void connectOrClose(SocketAddress endpoint) throws IOException {
        try {
            connect(endpoint);
        } catch (IOException e) {
            close();
            throw e;
        }
    }

    /** A socket for a connection a ServerSocket accepted. */
    void acceptedFrom(int nativeSocket) throws IOException {
        this.nativeSocket = nativeSocket;
        doOperation(ACCEPTED_OP);
        connected = true;
        bound = true;
    }

    public void connect(SocketAddress endpoint) throws IOException {
        connect(endpoint, 0);
    }

    public void connect(SocketAddress endpoint, int timeout) throws IOException {
        if (endpoint == null) {
            throw new IllegalArgumentException("connect: The address can't be null");
        }
        if (timeout < 0) {
            throw new IllegalArgumentException("connect: timeout can't be negative");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (connected) {
            throw new SocketException("already connected");
        }
        if (!(endpoint instanceof InetSocketAddress)) {
            throw new IllegalArgumentException("Unsupported address type");
        }
        InetSocketAddress target = (InetSocketAddress) endpoint;
        if (target.isUnresolved()) {
            throw new UnknownHostException(target.getHostName());
        }
        remoteAddress = target.getAddress();
        if (remoteAddress.isAnyLocalAddress()) {
            remoteAddress = InetAddress.getLoopbackAddress();
        }
        remotePort = target.getPort();
        connectTimeout = timeout;
        int id = doOperation(CONNECT_OP);
        synchronized (lock) {
            if (closed) {
                // Closed by another thread while connecting.
                nativeSocket = id;
                doOperation(CLOSE_OP);
                nativeSocket = 0;
                throw new SocketException("Socket closed");
            }
            nativeSocket = id;
        }
        InetAddress asked = remoteAddress;
        doOperation(ACCEPTED_OP);
        if (asked.hostName != null) {
            remoteAddress = asked;
        }
        connected = true;
        bound = true;
        applyPendingOptions();
    }

    private void applyPendingOptions() throws IOException {
        if (timeout != 0) {
            ServerSocket.getSetParameter(this, ServerSocket.SO_TIMEOUT, timeout, true);
        }
        if (pendingLinger != -2) {
            ServerSocket.getSetParameter(this, ServerSocket.LINGER, pendingLinger, true);
        }
        if (pendingNoDelay != null) {
            setTcpNoDelay(pendingNoDelay.booleanValue());
        }
        if (pendingKeepAlive != null) {
            setKeepAlive(pendingKeepAlive.booleanValue());
        }
        if (pendingReceiveBuffer > 0) {
            setReceiveBufferSize(pendingReceiveBuffer);
        }
        if (pendingSendBuffer > 0) {
            setSendBufferSize(pendingSendBuffer);
        }
    }

    public void bind(SocketAddress bindpoint) throws IOException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (bound) {
            throw new SocketException("Already bound");
        }
        if (bindpoint != null) {
            if (!(bindpoint instanceof InetSocketAddress)) {
                throw new IllegalArgumentException("Unsupported address type");
            }
            InetSocketAddress local = (InetSocketAddress) bindpoint;
            localAddress = local.getAddress() == null || local.getAddress().isAnyLocalAddress() ? null : local.getAddress();
            localPort = local.getPort();
        }
        bound = true;
    }

    public InputStream getInputStream() throws IOException {
        checkUsable();
        if (inputShutdown) {
            throw new SocketException("Socket input is shutdown");
        }
        synchronized (lock) {
            if (input == null) {
                input = new SocketInputStream(this, doOperation(GETINPUT_OP));
            }
            return input;
        }
    }

    public OutputStream getOutputStream() throws IOException {
        checkUsable();
        if (outputShutdown) {
            throw new SocketException("Socket output is shutdown");
        }
        synchronized (lock) {
            if (output == null) {
                output = new SocketOutputStream(this, doOperation(GETOUTPUT_OP));
            }
            return output;
        }
    }

    private void checkUsable() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        if (!connected) {
            throw new SocketException("Socket is not connected");
        }
    }

    public void shutdownInput() throws IOException {
        checkUsable();
        if (inputShutdown) {
            throw new SocketException("Socket input is already shutdown");
        }
        doOperation(SHUTDOWN_INPUT_OP);
        inputShutdown = true;
    }

    public void shutdownOutput() throws IOException {
        checkUsable();
        if (outputShutdown) {
            throw new SocketException("Socket output is already shutdown");
        }
        doOperation(SHUTDOWN_OUTPUT_OP);
        outputShutdown = true;
    }

    public boolean isInputShutdown() {
        return inputShutdown;
    }

    public boolean isOutputShutdown() {
        return outputShutdown;
    }

    public void close() throws IOException {
        synchronized (lock) {
            if (closed) {
                return;
            }
            closed = true;
        }
        if (nativeSocket != 0) {
            doOperation(CLOSE_OP);
            nativeSocket = 0;
        }
    }

    public boolean isClosed() {
        synchronized (lock) {
            return closed;
        }
    }

    public boolean isConnected() {
        return connected;
    }

    public boolean isBound() {
        return bound;
    }

    public InetAddress getInetAddress() {
        return connected ? remoteAddress : null;
    }

    public int getPort() {
        return connected ? remotePort : 0;
    }

    public InetAddress getLocalAddress() {
        if (!bound || isClosed()) {
            return InetAddress.anyLocalAddress();
        }
        return connected ? localAddress : InetAddress.localView(localAddress);
    }

    public int getLocalPort() {
        if (!bound) {
            return -1;
        }
        return localPort;
    }

    public SocketAddress getRemoteSocketAddress() {
        return connected ? new InetSocketAddress(remoteAddress, remotePort) : null;
    }

    public SocketAddress getLocalSocketAddress() {
        return bound ? new InetSocketAddress(getLocalAddress(), localPort) : null;
    }

    // --- options ---

    private int option(int parameter, int value, boolean set) throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        try {
            return ServerSocket.getSetParameter(this, parameter, value, set);
        } catch (SocketException e) {
            throw e;
        } catch (IOException e) {
            throw new SocketException(e.getMessage());
        }
    }

    public void setSoTimeout(int timeout) throws SocketException {
        if (timeout < 0) {
            throw new IllegalArgumentException("timeout can't be negative");
        }
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        this.timeout = timeout;
        if (connected) {
            option(ServerSocket.SO_TIMEOUT, timeout, true);
        }
    }

    public int getSoTimeout() throws SocketException {
        if (isClosed()) {
            throw new SocketException("Socket is closed");
        }
        return timeout;
    }

    public void setTcpNoDelay(boolean on) throws SocketException {
        if (!connected) {
            pendingNoDelay = Boolean.valueOf(on);
            return;
        }
        option(ServerSocket.NODELAY, on ? 1 : 0, true);
    }

    public boolean getTcpNoDelay() throws SocketException {
        if (!connected) {
            return pendingNoDelay != null && pendingNoDelay.booleanValue();
        }
        return option(ServerSocket.NODELAY, 0, false) != 0;
    }

    public void setKeepAlive(boolean on) throws SocketException {
        if (!connected) {
            pendingKeepAlive = Boolean.valueOf(on);
            return;
        }
        option(ServerSocket.KEEP_ALIVE, on ? 1 : 0, true);
    }

    public boolean getKeepAlive() throws SocketException {
        if (!connected) {
            return pendingKeepAlive != null && pendingKeepAlive.booleanValue();
        }
        return option(ServerSocket.KEEP_ALIVE, 0, false) != 0;
    }

    /** on false turns lingering off; otherwise close waits up to linger seconds for unsent data. */
    public void setSoLinger(boolean on, int linger) throws SocketException {
        if (on && linger < 0) {
            throw new IllegalArgumentException("invalid value for SO_LINGER");
        }
        int value = on ? Math.min(linger, 65535) : -1;
        if (!connected) {
            pendingLinger = value;
            return;
        }
        option(ServerSocket.LINGER, value, true);
    }

    public int getSoLinger() throws SocketException {
        if (!connected) {
            return pendingLinger == -2 ? -1 : pendingLinger;
        }
        return option(ServerSocket.LINGER, 0, false);
    }

    public void setReceiveBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("invalid receive size");
        }
        if (!connected) {
            pendingReceiveBuffer = size;
            return;
        }
        option(ServerSocket.RECV_BUFF_SIZE, size, true);
    }

    public int getReceiveBufferSize() throws SocketException {
        return connected ? option(ServerSocket.RECV_BUFF_SIZE, 0, false) : pendingReceiveBuffer;
    }

    public void setSendBufferSize(int size) throws SocketException {
        if (size <= 0) {
            throw new IllegalArgumentException("negative send size");
        }
        if (!connected) {
            pendingSendBuffer = size;
            return;
        }
        option(ServerSocket.SEND_BUFF_SIZE, size, true);
    }

    public int getSendBufferSize() throws SocketException {
        return connected ? option(ServerSocket.SEND_BUFF_SIZE, 0, false) : pendingSendBuffer;
    }

    public void setReuseAddress(boolean on) throws SocketException {
        if (connected) {
            option(ServerSocket.REUSE_ADDRESS, on ? 1 : 0, true);
        }
    }

    public boolean getReuseAddress() throws SocketException {
        return connected && option(ServerSocket.REUSE_ADDRESS, 0, false) != 0;
    }

    public String toString() {
        if (!connected) {
            return "Socket[unconnected]";
        }
        return "Socket[addr=" + remoteAddress + ",port=" + remotePort + ",localport=" + localPort + "]";
    }
}
