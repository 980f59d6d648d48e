package java.net;

/** An address of a network interface with its prefix length and (IPv4) broadcast address. */
public class InterfaceAddress {

    private final InetAddress address;
    private final short prefixLength;
    private final InetAddress broadcast;

    InterfaceAddress(InetAddress address, int prefixLength, InetAddress broadcast) {
        this.address = address;
        this.prefixLength = (short) prefixLength;
        this.broadcast = broadcast;
    }

    public InetAddress getAddress() {
        return address;
    }

    public InetAddress getBroadcast() {
        return broadcast;
    }

    public short getNetworkPrefixLength() {
        return prefixLength;
    }

    public boolean equals(Object o) {
        if (!(o instanceof InterfaceAddress)) {
            return false;
        }
        InterfaceAddress other = (InterfaceAddress) o;
        return address.equals(other.address) && prefixLength == other.prefixLength;
    }

    public int hashCode() {
        return address.hashCode() + prefixLength;
    }

    public String toString() {
        return address + "/" + prefixLength + " [" + broadcast + "]";
    }
}
