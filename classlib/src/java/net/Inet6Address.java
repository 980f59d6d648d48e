package java.net;

/** An IPv6 address, with the interface index (scope) of a link-local address. */
public final class Inet6Address extends InetAddress {

    int scopeId;

    Inet6Address() {
    }

    Inet6Address(String hostName, byte[] addr) {
        this.hostName = hostName;
        this.addr = addr;
    }

    public static Inet6Address getByAddress(String host, byte[] addr, int scopeId) throws UnknownHostException {
        if (addr == null || addr.length != 16) {
            throw new UnknownHostException("addr is of illegal length");
        }
        Inet6Address a = new Inet6Address(host, (byte[]) addr.clone());
        a.scopeId = scopeId;
        return a;
    }

    public int getScopeId() {
        return scopeId;
    }

    /** Eight groups in hexadecimal without leading zeros, and the scope after '%'. */
    public String getHostAddress() {
        StringBuilder sb = new StringBuilder(39);
        for (int i = 0; i < 8; i++) {
            if (i > 0) {
                sb.append(':');
            }
            sb.append(Integer.toHexString(((addr[2 * i] & 0xff) << 8) | (addr[2 * i + 1] & 0xff)));
        }
        if (scopeId != 0) {
            sb.append('%').append(scopeId);
        }
        return sb.toString();
    }

    public boolean isLoopbackAddress() {
        for (int i = 0; i < 15; i++) {
            if (addr[i] != 0) {
                return false;
            }
        }
        return addr[15] == 1;
    }

    public boolean isLinkLocalAddress() {
        return (addr[0] & 0xff) == 0xfe && (addr[1] & 0xc0) == 0x80;
    }

    public boolean isSiteLocalAddress() {
        return (addr[0] & 0xff) == 0xfe && (addr[1] & 0xc0) == 0xc0;
    }

    public boolean isMulticastAddress() {
        return (addr[0] & 0xff) == 0xff;
    }

    public int hashCode() {
        return super.hashCode() + scopeId;
    }
}
