package java.net;

/** An IPv4 address. */
public final class Inet4Address extends InetAddress {

    Inet4Address() {
    }

    Inet4Address(String hostName, byte[] addr) {
        this.hostName = hostName;
        this.addr = addr;
    }
}
