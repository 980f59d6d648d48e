// Natives of java/net/Socket: connecting, the socket's stream, accepted
// sockets' addresses, shutting down and closing. The Java object keeps the
// socket's peer id in `nativeSocket`; its streams drive the same id through
// the stream natives.
#include <string>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/net/net_support.h"

namespace kiv::natives {

namespace {

// Operation codes of doOperation. Unknown codes on an open socket return 0.
constexpr int CLOSE_OP = -1;
constexpr int CONNECT_OP = 1;
constexpr int GETOUTPUT_OP = 2;
constexpr int GETINPUT_OP = 3;
constexpr int ACCEPTED_OP = 4;
constexpr int SHUTDOWN_OUTPUT_OP = 5;
constexpr int SHUTDOWN_INPUT_OP = 6;

// Fills the Java socket's address fields from the connected socket.
bool fillAddresses(ObjectHandle self, NativeSocket* socket) {
    // Neither address carries a host name. A failure returns false and leaves the exception from
    // newInetAddress raised.
    ObjectHandle remote = newInetAddress(socket->remoteAddress, "");
    if (!remote) return false;
    writeField(self, "remoteAddress", remote);
    writeField(self, "remotePort", static_cast<Slot>(socket->remotePort));
    ObjectHandle local = newInetAddress(socket->localAddress, "");
    if (!local) return false;
    writeField(self, "localAddress", local);
    writeField(self, "localPort", static_cast<Slot>(socket->localPort));
    return true;
}

Slot connect(ObjectHandle self) {
    platform::IpAddress remote = addressOf(static_cast<ObjectHandle>(readField(self, "remoteAddress")));
    int remotePort = static_cast<int32_t>(readField(self, "remotePort"));
    platform::IpAddress local = addressOf(static_cast<ObjectHandle>(readField(self, "localAddress")));
    int localPort = static_cast<int32_t>(readField(self, "localPort"));
    int timeout = static_cast<int32_t>(readField(self, "connectTimeout"));
    // An unset or malformed remoteAddress reads as length 0 and is refused before any socket is
    // made.
    if (remote.length == 0) {
        throwException("java/net/SocketException", "Cannot connect to that address type.");
        return 0;
    }
    auto* socket = new NativeSocket(platform::SocketKind::STREAM);
    // The id is given out before connecting and becomes the call's result on success. If the
    // connect fails, the discard flag passed below closes the socket and gives up the id's
    // reference.
    int32_t id = handOutSocket(socket);
    if (id == 0) {
        throwException("java/io/IOException", "Could not create socket.");
        return 0;
    }
    // bindTo only records whether a local address was set. The lambda passes a pointer to its own
    // copy of local.
    const platform::IpAddress* bindTo = local.length != 0 ? &local : nullptr;
    return runSocketCall(
        socket,
        [socket, remote, remotePort, local, bindTo, localPort, timeout] {
            return socket->connect(remote, remotePort, bindTo ? &local : nullptr, localPort, timeout);
        },
        [id] { return static_cast<Slot>(id); }, true);
}

// Only the call that closes the socket gives up the id's reference.
Slot closeSocket(NativeSocket* socket) {
    // Closing also runs as a worker call. It has no result step, so it returns 0, and a failed
    // close raises the socket's failure.
    return runSocketCall(
        socket,
        [socket] {
            bool wasClosed = socket->isClosed();
            bool ok = closeOnce(socket);
            if (!wasClosed) dropPeerReference(socket);
            return ok;
        },
        nullptr);
}

}  // namespace

// Socket.doOperation(int op): int
Slot socketDoOperation(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    int op = argInt(args, 1);
    if (op == CONNECT_OP) return connect(self);
    int32_t id = static_cast<int32_t>(readField(self, "nativeSocket"));
    auto* socket = id != 0 ? peerAs<NativeSocket>(static_cast<uint32_t>(id)) : nullptr;
    // Closing an unknown or zero id does nothing. An already closed socket still gets a close
    // call, which drops no reference.
    if (op == CLOSE_OP) return socket ? closeSocket(socket) : 0;
    if (!socket || socket->isClosed()) {
        throwException("java/net/SocketException", "Socket is closed");
        return 0;
    }
    switch (op) {
    case GETINPUT_OP:
    case GETOUTPUT_OP:
        // Both requests return the socket's own id; no other handle is made.
        return static_cast<Slot>(id);
    case ACCEPTED_OP:
        // Fills the fields from the native socket. A failed allocation leaves its exception
        // raised, while 0 is still returned.
        fillAddresses(self, socket);
        return 0;
    case SHUTDOWN_OUTPUT_OP:
        if (!socket->shutdownOutput()) throwSocketFailure(socket);
        return 0;
    case SHUTDOWN_INPUT_OP:
        // Input shutdown only sets a flag on the socket; unlike output shutdown, no OS call is
        // made here.
        socket->inputShutDown = true;
        return 0;
    default:
        return 0;
    }
}

}  // namespace kiv::natives
