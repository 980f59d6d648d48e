package java.net;

/** An address a socket binds or connects to, independent of the protocol. */
public abstract class SocketAddress implements java.io.Serializable {

    public SocketAddress() {
    }
}
