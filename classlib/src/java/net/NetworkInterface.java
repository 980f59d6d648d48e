package java.net;

import java.util.ArrayList;
import java.util.Collections;
import java.util.Enumeration;
import java.util.List;
import java.util.stream.Stream;

/** A network interface of this machine: its name, index, state and addresses. */
public final class NetworkInterface {

    private final kiv.net.NetworkInterface info;

    private NetworkInterface(kiv.net.NetworkInterface info) {
        this.info = info;
    }

    private static List<NetworkInterface> all() throws SocketException {
        kiv.net.NetworkInterface[] found;
        try {
            found = kiv.net.NetworkInterface.getLocalInterfaces(0);
        } catch (SocketException e) {
            throw e;
        } catch (java.io.IOException e) {
            throw new SocketException(e.getMessage());
        }
        List<NetworkInterface> list = new ArrayList<NetworkInterface>();
        for (int i = 0; i < found.length; i++) {
            list.add(new NetworkInterface(found[i]));
        }
        return list;
    }

    public static Enumeration<NetworkInterface> getNetworkInterfaces() throws SocketException {
        return Collections.enumeration(all());
    }

    public static Stream<NetworkInterface> networkInterfaces() throws SocketException {
        return all().stream();
    }

    public static NetworkInterface getByName(String name) throws SocketException {
        if (name == null) {
            throw new NullPointerException();
        }
        for (NetworkInterface n : all()) {
            if (n.getName().equals(name)) {
                return n;
            }
        }
        return null;
    }

    public static NetworkInterface getByIndex(int index) throws SocketException {
        if (index < 0) {
            throw new IllegalArgumentException("Interface index can't be negative");
        }
        for (NetworkInterface n : all()) {
            if (n.getIndex() == index) {
                return n;
            }
        }
        return null;
    }

    public static NetworkInterface getByInetAddress(InetAddress addr) throws SocketException {
        if (addr == null) {
            throw new NullPointerException();
        }
        for (NetworkInterface n : all()) {
            InetAddress[] list = n.info.addresses;
            for (int i = 0; list != null && i < list.length; i++) {
                if (list[i].equals(addr)) {
                    return n;
                }
            }
        }
        return null;
    }

    public String getName() {
        return info.deviceName;
    }

    public String getDisplayName() {
        return info.deviceName;
    }

    public int getIndex() {
        return info.index;
    }

    public Enumeration<InetAddress> getInetAddresses() {
        List<InetAddress> list = new ArrayList<InetAddress>();
        for (int i = 0; info.addresses != null && i < info.addresses.length; i++) {
            list.add(info.addresses[i]);
        }
        return Collections.enumeration(list);
    }

    public Stream<InetAddress> inetAddresses() {
        return Collections.list(getInetAddresses()).stream();
    }

    public List<InterfaceAddress> getInterfaceAddresses() {
        List<InterfaceAddress> list = new ArrayList<InterfaceAddress>();
        for (int i = 0; info.addresses != null && i < info.addresses.length; i++) {
            InetAddress a = info.addresses[i];
            int prefix = info.prefixLengths[i];
            list.add(new InterfaceAddress(a, prefix, broadcastOf(a, prefix)));
        }
        return list;
    }

    private InetAddress broadcastOf(InetAddress a, int prefix) {
        int pointLike = kiv.net.NetworkInterface.FLAG_LOOPBACK | kiv.net.NetworkInterface.FLAG_POINT_TO_POINT;
        if (a.addr.length != 4 || (info.flags & pointLike) != 0) {
            return null;
        }
        int bits = ((a.addr[0] & 0xff) << 24) | ((a.addr[1] & 0xff) << 16) | ((a.addr[2] & 0xff) << 8) | (a.addr[3] & 0xff);
        int host = prefix >= 32 ? 0 : (-1 >>> prefix);
        int b = bits | host;
        return new Inet4Address(null, new byte[] {(byte) (b >>> 24), (byte) (b >>> 16), (byte) (b >>> 8), (byte) b});
    }

    public byte[] getHardwareAddress() throws SocketException {
        return info.hardwareAddress == null ? null : (byte[]) info.hardwareAddress.clone();
    }

    public int getMTU() throws SocketException {
        return info.mtu;
    }

    public boolean isUp() throws SocketException {
        return (info.flags & kiv.net.NetworkInterface.FLAG_UP) != 0;
    }

    public boolean isLoopback() throws SocketException {
        return (info.flags & kiv.net.NetworkInterface.FLAG_LOOPBACK) != 0;
    }

    public boolean isPointToPoint() throws SocketException {
        return (info.flags & kiv.net.NetworkInterface.FLAG_POINT_TO_POINT) != 0;
    }

    public boolean supportsMulticast() throws SocketException {
        return (info.flags & kiv.net.NetworkInterface.FLAG_MULTICAST) != 0;
    }

    public boolean isVirtual() {
        return false;
    }

    public NetworkInterface getParent() {
        return null;
    }

    public Enumeration<NetworkInterface> getSubInterfaces() {
        return Collections.enumeration(new ArrayList<NetworkInterface>());
    }

    public boolean equals(Object o) {
        return o instanceof NetworkInterface && ((NetworkInterface) o).getName().equals(getName())
                && ((NetworkInterface) o).getIndex() == getIndex();
    }

    public int hashCode() {
        return getName().hashCode();
    }

    public String toString() {
        return "name:" + getName() + " (" + getDisplayName() + ")";
    }
}
