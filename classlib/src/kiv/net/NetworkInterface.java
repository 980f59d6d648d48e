package kiv.net;

import java.net.InetAddress;

/** One network interface of the machine as the VM reports it; java.net.NetworkInterface wraps it. */
public final class NetworkInterface {

    public static final int FLAG_UP = 1;
    public static final int FLAG_LOOPBACK = 2;
    public static final int FLAG_POINT_TO_POINT = 4;
    public static final int FLAG_MULTICAST = 8;

    // Filled by the VM, which makes these objects without a constructor.
    public String deviceName;
    public String macAddress;
    public String allProperties;
    public int flags;
    public int index;
    public int mtu;
    public byte[] hardwareAddress;
    public InetAddress[] addresses;
    public int[] prefixLengths;

    public NetworkInterface() {
    }

    /** Every interface of the machine; the argument is unused. */
    public static native NetworkInterface[] getLocalInterfaces(int unused) throws java.io.IOException;
}
