package java.net;

/** An IP address (or an unresolved host name) and a port. */
public class InetSocketAddress extends SocketAddress {

    private final String hostname;
    private final InetAddress addr;
    private final int port;

    private InetSocketAddress(String hostname, InetAddress addr, int port) {
        this.hostname = hostname;
        this.addr = addr;
        this.port = port;
    }

    public InetSocketAddress(int port) {
        this(InetAddress.anyLocalAddress(), port);
    }

    public InetSocketAddress(InetAddress addr, int port) {
        this(null, addr == null ? InetAddress.anyLocalAddress() : addr, checkPort(port));
    }

    /** Resolves hostname now; an unknown name gives an unresolved address. */
    public InetSocketAddress(String hostname, int port) {
        this(checkHost(hostname), resolve(hostname), checkPort(port));
    }

    private static InetAddress resolve(String hostname) {
        try {
            return InetAddress.getByName(hostname);
        } catch (UnknownHostException e) {
            return null;
        }
    }

    private static int checkPort(int port) {
        if (port < 0 || port > 0xFFFF) {
            throw new IllegalArgumentException("port out of range:" + port);
        }
        return port;
    }

    private static String checkHost(String hostname) {
        if (hostname == null) {
            throw new IllegalArgumentException("hostname can't be null");
        }
        return hostname;
    }

    public static InetSocketAddress createUnresolved(String host, int port) {
        return new InetSocketAddress(checkHost(host), null, checkPort(port));
    }

    public final int getPort() {
        return port;
    }

    public final InetAddress getAddress() {
        return addr;
    }

    public final String getHostName() {
        if (hostname != null) {
            return hostname;
        }
        return addr.getHostName();
    }

    public final String getHostString() {
        if (hostname != null) {
            return hostname;
        }
        return addr.hostName != null ? addr.hostName : addr.getHostAddress();
    }

    public final boolean isUnresolved() {
        return addr == null;
    }

    public String toString() {
        String text;
        if (addr == null) {
            text = hostname + "/<unresolved>";
        } else {
            text = addr.toString();
            if (addr instanceof Inet6Address) {
                int slash = text.lastIndexOf('/');
                text = text.substring(0, slash + 1) + "[" + text.substring(slash + 1) + "]";
            }
        }
        return text + ":" + port;
    }

    public final boolean equals(Object o) {
        if (!(o instanceof InetSocketAddress)) {
            return false;
        }
        InetSocketAddress other = (InetSocketAddress) o;
        if (port != other.port) {
            return false;
        }
        if (addr != null) {
            return addr.equals(other.addr);
        }
        return other.addr == null && hostname.equalsIgnoreCase(other.hostname);
    }

    public final int hashCode() {
        return (addr != null ? addr.hashCode() : hostname.toLowerCase().hashCode()) + port;
    }
}
