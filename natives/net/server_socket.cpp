// Natives of java/net/ServerSocket: listening, accepting and closing, and
// getSetParameter, the socket options of every socket kind.
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/net/net_support.h"

namespace kiv::natives {

namespace {

// Operation codes of serverSocketOp. Any other op on an open socket returns 0 and does nothing.
constexpr int CLOSE_OP = -1;
constexpr int CREATE_OP = 1;
constexpr int ACCEPT_OP = 2;

// Parameter codes shared by every socket kind in getSetParameter. SO_TIMEOUT is held by the socket
// object rather than passed on as an OS option.
constexpr int SO_TIMEOUT = 1;
constexpr int RECV_BUFF_SIZE = 2;
constexpr int SEND_BUFF_SIZE = 3;
constexpr int REUSE_ADDRESS = 4;
constexpr int BROADCAST = 5;
constexpr int NODELAY = 7;
constexpr int LINGER = 8;
constexpr int KEEP_ALIVE = 9;

// Creates and binds a socket of `kind` to `address` (any address when it has
// none: IPv6 that also takes IPv4, or IPv4 where IPv6 is missing).
bool createBound(NativeSocket* socket, platform::IpAddress address, int port, bool reuse) {
    // With no address, an IPv6 socket is tried first, and IPv4 is used only if that creation
    // fails, for example on a host without IPv6. address.length is updated to match, so bind sees
    // the family actually created.
    if (address.length == 0) {
        address.length = 16;
        if (!socket->create(16)) {
            address.length = 4;
            if (!socket->create(4)) return false;
        }
    } else if (!socket->create(address.length)) {
        return false;
    }
    // Reuse is set before bind, and a failure to set it is ignored.
    if (reuse) socket->setOption(platform::SocketOption::REUSE_ADDRESS, 1);
    return socket->bind(address, port);
}

bool setLocalFields(ObjectHandle self, NativeSocket* socket) {
    ObjectHandle local = newInetAddress(socket->localAddress, "");
    if (!local) return false;
    writeField(self, "localAddress", local);
    writeField(self, "localPort", static_cast<Slot>(socket->localPort));
    return true;
}

}  // namespace

// Shared with DatagramSocket's natives.
bool bindNativeSocket(ObjectHandle self, NativeSocket* socket, ObjectHandle bindAddress, int port, bool reuse) {
    // On a failed create or bind, the error is raised first while the socket still holds it. Only
    // then is the socket closed and the creator's reference dropped.
    if (!createBound(socket, addressOf(bindAddress), port, reuse)) {
        throwSocketFailure(socket);
        closeOnce(socket);
        dropPeerReference(socket);
        return false;
    }
    int32_t id = handOutSocket(socket);
    // handOutSocket has already closed and released the socket here, so only the exception remains
    // to raise.
    if (id == 0) {
        throwException("java/io/IOException", "Could not create socket.");
        return false;
    }
    writeField(self, "nativeObject", static_cast<Slot>(id));
    return setLocalFields(self, socket);
}

// ServerSocket.serverSocketOp(int op, int port, int backlog, InetAddress bindAddress): int
Slot serverSocketServerSocketOp(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    int op = argInt(args, 1);
    if (op == CREATE_OP) {
        // The new socket starts with the creator's reference, which handOutSocket either passes to
        // the id or gives up.
        auto* socket = new NativeSocket(platform::SocketKind::STREAM);
        // Java servers may rebind a port whose old connections still linger.
        if (!createBound(socket, addressOf(argObject(args, 4)), argInt(args, 2), true) ||
            !socket->listen(argInt(args, 3))) {
            throwSocketFailure(socket);
            closeOnce(socket);
            dropPeerReference(socket);
            return 0;
        }
        int32_t id = handOutSocket(socket);
        if (id == 0) {
            throwException("java/io/IOException", "Could not create socket.");
            return 0;
        }
        writeField(self, "nativeObject", static_cast<Slot>(id));
        setLocalFields(self, socket);
        return 0;
    }
    // Every op other than create finds the socket through the id stored at create time.
    int32_t id = static_cast<int32_t>(readField(self, "nativeObject"));
    auto* socket = id != 0 ? peerAs<NativeSocket>(static_cast<uint32_t>(id)) : nullptr;
    if (op == CLOSE_OP) {
        if (!socket) return 0;
        // Only the close that actually closes the socket drops the id's reference; a repeated
        // close drops nothing.
        bool wasClosed = socket->isClosed();
        bool ok = closeOnce(socket);
        if (!wasClosed) dropPeerReference(socket);
        if (!ok) throwSocketFailure(socket);
        return 0;
    }
    if (!socket || socket->isClosed()) {
        throwException("java/net/SocketException", "Socket is closed");
        return 0;
    }
    // Only accept remains. It runs as a worker call because it blocks until a client connects.
    if (op != ACCEPT_OP) return 0;
    // This pointer is shared by the worker step and the later result step. The worker stores the
    // accepted socket there and the result step registers it.
    auto accepted = std::make_shared<NativeSocket*>(nullptr);
    return runSocketCall(
        socket,
        [socket, accepted] {
            *accepted = socket->accept();
            return *accepted != nullptr;
        },
        [accepted] {
            // Registration happens in the result step, which runs with the VM lock. A failed
            // registration closes the accepted socket, raises IOException and returns id 0.
            int32_t newId = handOutSocket(*accepted);
            if (newId == 0) throwException("java/io/IOException", "Could not accept connection.");
            return static_cast<Slot>(newId);
        });
}

// ServerSocket.getSetParameter(Object owner, int nativeSocket, int kind, int parameter, int value, boolean set): int
Slot serverSocketGetSetParameter(Slot* args) {
    int32_t id = argInt(args, 1);
    int parameter = argInt(args, 3);
    int value = argInt(args, 4);
    bool set = argBool(args, 5);
    auto* socket = id != 0 ? peerAs<NativeSocket>(static_cast<uint32_t>(id)) : nullptr;
    // An unknown or zero id answers 0 without raising, whether setting or getting.
    if (!socket) return 0;
    if (parameter == SO_TIMEOUT) {
        if (set) socket->setTimeout(value);
        return static_cast<Slot>(socket->timeout());
    }
    platform::SocketOption option;
    switch (parameter) {
    case RECV_BUFF_SIZE: option = platform::SocketOption::RECEIVE_BUFFER; break;
    case SEND_BUFF_SIZE: option = platform::SocketOption::SEND_BUFFER; break;
    case REUSE_ADDRESS: option = platform::SocketOption::REUSE_ADDRESS; break;
    case BROADCAST: option = platform::SocketOption::BROADCAST; break;
    case NODELAY: option = platform::SocketOption::NO_DELAY; break;
    case LINGER: option = platform::SocketOption::LINGER; break;
    case KEEP_ALIVE: option = platform::SocketOption::KEEP_ALIVE; break;
    default: return static_cast<Slot>(set ? value : 0);   // kept nowhere: no change
    }
    // A successful set echoes the value passed, not what the OS then reports. A failed set or get
    // raises the socket's failure but still returns a value.
    if (set) {
        if (!socket->setOption(option, value)) throwSocketFailure(socket);
        return static_cast<Slot>(value);
    }
    int current = 0;
    if (!socket->getOption(option, &current)) throwSocketFailure(socket);
    return static_cast<Slot>(current);
}

}  // namespace kiv::natives
