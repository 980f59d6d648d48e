package java.net;

/**
 * An IP address, IPv4 (Inet4Address) or IPv6 (Inet6Address), with the host
 * name it was found by. The VM makes instances without a constructor and
 * fills the first two fields, so every method copes with a null name.
 */
public class InetAddress implements java.io.Serializable {

    // The VM reads and writes these two first fields by name.
    byte[] addr;
    String hostName;

    static final int GETLOCALHOSTNAME_OP = 1;
    static final int LOOKUPINADDRANY_OP = 2;
    static final int GETHOSTBYADDR_OP = 3;
    static final int GETHOSTBYNAME_OP = 4;
    static final int PARSE_NUMERIC_OP = 5;

    InetAddress() {
    }

    static native Object doInetOperation(int op, Object arg) throws UnknownHostException;

    public byte[] getAddress() {
        return addr == null ? new byte[0] : (byte[]) addr.clone();
    }

    /** The name this address was found by, else the name registered for it, else its text. */
    public String getHostName() {
        if (hostName == null) {
            hostName = lookupName();
        }
        return hostName;
    }

    public String getCanonicalHostName() {
        return lookupName();
    }

    private String lookupName() {
        try {
            Object name = doInetOperation(GETHOSTBYADDR_OP, addr);
            if (name != null) {
                return (String) name;
            }
        } catch (UnknownHostException e) {
            // no name: the text of the address, as Java answers
        }
        return getHostAddress();
    }

    public String getHostAddress() {
        StringBuilder sb = new StringBuilder();
        for (int i = 0; i < addr.length; i++) {
            if (i > 0) {
                sb.append('.');
            }
            sb.append(addr[i] & 0xff);
        }
        return sb.toString();
    }

    public boolean isAnyLocalAddress() {
        for (int i = 0; i < addr.length; i++) {
            if (addr[i] != 0) {
                return false;
            }
        }
        return true;
    }

    public boolean isLoopbackAddress() {
        return addr.length == 4 && (addr[0] & 0xff) == 127;
    }

    public boolean isLinkLocalAddress() {
        return addr.length == 4 && (addr[0] & 0xff) == 169 && (addr[1] & 0xff) == 254;
    }

    public boolean isSiteLocalAddress() {
        if (addr.length != 4) {
            return false;
        }
        int a = addr[0] & 0xff;
        int b = addr[1] & 0xff;
        return a == 10 || (a == 172 && (b & 0xf0) == 16) || (a == 192 && b == 168);
    }

    public boolean isMulticastAddress() {
        return addr.length == 4 && (addr[0] & 0xf0) == 0xe0;
    }

    public int hashCode() {
        int h = 0;
        for (int i = 0; i < addr.length; i++) {
            h = h * 31 + addr[i];
        }
        return h;
    }

    public boolean equals(Object o) {
        if (!(o instanceof InetAddress)) {
            return false;
        }
        byte[] other = ((InetAddress) o).addr;
        if (other == null || addr == null || other.length != addr.length) {
            return other == addr;
        }
        for (int i = 0; i < addr.length; i++) {
            if (addr[i] != other[i]) {
                return false;
            }
        }
        return true;
    }

    public String toString() {
        return (hostName != null ? hostName : "") + "/" + getHostAddress();
    }

    // --- factories ---

    /** The first address of host: IPv4 before IPv6; a null or empty host is the loopback address. */
    public static InetAddress getByName(String host) throws UnknownHostException {
        return getAllByName(host)[0];
    }

    public static InetAddress[] getAllByName(String host) throws UnknownHostException {
        if (host == null || host.length() == 0) {
            return new InetAddress[] {getLoopbackAddress()};
        }
        boolean bracketed = host.charAt(0) == '[';
        if (bracketed) {
            if (host.length() < 3 || host.charAt(host.length() - 1) != ']') {
                throw new UnknownHostException(host + ": invalid IPv6 address literal");
            }
            host = host.substring(1, host.length() - 1);
        }
        InetAddress numeric = parseNumeric(host);
        if (numeric != null) {
            return new InetAddress[] {numeric};
        }
        if (bracketed || host.indexOf(':') >= 0) {
            throw new UnknownHostException(host + ": invalid IPv6 address literal");
        }
        InetAddress[] all = (InetAddress[]) doInetOperation(GETHOSTBYNAME_OP, host);
        if (all == null || all.length == 0) {
            throw new UnknownHostException(host);
        }
        return all;
    }

    static InetAddress parseNumeric(String text) {
        // Only texts made of address characters go to the parser, so a
        // host name is never mistaken for a number.
        boolean digitsOnly = true;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == ':' || c == '%') {
                digitsOnly = false;
                break;
            }
        }
        if (digitsOnly && !isDottedQuad(text)) {
            return null;
        }
        try {
            return (InetAddress) doInetOperation(PARSE_NUMERIC_OP, text);
        } catch (UnknownHostException e) {
            return null;
        }
    }

    private static boolean isDottedQuad(String text) {
        int dots = 0;
        for (int i = 0; i < text.length(); i++) {
            char c = text.charAt(i);
            if (c == '.') {
                dots++;
            } else if (c < '0' || c > '9') {
                return false;
            }
        }
        return dots == 3;
    }

    public static InetAddress getByAddress(byte[] address) throws UnknownHostException {
        return getByAddress(null, address);
    }

    public static InetAddress getByAddress(String host, byte[] address) throws UnknownHostException {
        if (address == null || (address.length != 4 && address.length != 16)) {
            throw new UnknownHostException("addr is of illegal length");
        }
        if (host != null && host.length() > 0 && host.charAt(0) == '[' && host.endsWith("]")) {
            host = host.substring(1, host.length() - 1);
        }
        InetAddress a;
        if (address.length == 16 && isMappedIPv4(address)) {
            byte[] four = new byte[4];
            System.arraycopy(address, 12, four, 0, 4);
            a = new Inet4Address(host, four);
        } else if (address.length == 4) {
            a = new Inet4Address(host, (byte[]) address.clone());
        } else {
            a = new Inet6Address(host, (byte[]) address.clone());
        }
        return a;
    }

    private static boolean isMappedIPv4(byte[] a) {
        for (int i = 0; i < 10; i++) {
            if (a[i] != 0) {
                return false;
            }
        }
        return (a[10] & 0xff) == 0xff && (a[11] & 0xff) == 0xff;
    }

    public static InetAddress getLocalHost() throws UnknownHostException {
        String name = (String) doInetOperation(GETLOCALHOSTNAME_OP, null);
        try {
            return getByName(name);
        } catch (UnknownHostException e) {
            throw new UnknownHostException(name + ": " + e.getMessage());
        }
    }

    public static InetAddress getLoopbackAddress() {
        return new Inet4Address("localhost", new byte[] {127, 0, 0, 1});
    }

    /** 0.0.0.0, the address a socket bound to every address reports. */
    static InetAddress anyLocalAddress() {
        return new Inet4Address("0.0.0.0", new byte[4]);
    }

    /** The address the VM made, with the any-address of either family shown as 0.0.0.0. */
    static InetAddress localView(InetAddress a) {
        return a == null || a.isAnyLocalAddress() ? anyLocalAddress() : a;
    }
}
