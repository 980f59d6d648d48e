// Natives of java/net/DatagramSocket: binding, receiving into and sending
// from a DatagramPacket (fields buffer, offset, length, address, port), and
// closing.
#include <cstring>
#include <vector>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/net/net_support.h"

namespace kiv::natives {

namespace {

// Op codes that datagramOp receives in its int argument.
constexpr int CLOSE_OP = -1;
constexpr int CREATE_OP = 1;
constexpr int RX_OP = 2;
constexpr int TX_OP = 3;

// The packet's byte range, or false after raising.
bool packetRange(ObjectHandle packet, ObjectHandle* buffer, int32_t* offset, int32_t* length) {
    *buffer = static_cast<ObjectHandle>(readField(packet, "buffer"));
    *offset = static_cast<int32_t>(readField(packet, "offset"));
    *length = static_cast<int32_t>(readField(packet, "length"));
    // Offset plus length is summed in int64_t, so a large offset cannot wrap past the array-length
    // check.
    if (!storageOf(*buffer) || !isArray(*buffer) || arrayElementType(*buffer) != ELEM_BYTE || *offset < 0 ||
        *length < 0 || static_cast<int64_t>(*offset) + *length > arrayLength(*buffer)) {
        throwException("java/lang/IllegalArgumentException", "bad packet buffer");
        return false;
    }
    return true;
}

// Shared through a shared_ptr between the blocking receive and the completion, so the bytes, count
// and sender outlive this call.
struct Received {
    std::vector<uint8_t> bytes;
    int64_t count = 0;
    platform::IpAddress from;
    int fromPort = 0;
};

Slot receive(NativeSocket* socket, ObjectHandle packet) {
    ObjectHandle buffer;
    int32_t offset, length;
    if (!packetRange(packet, &buffer, &offset, &length)) return 0;
    auto received = std::make_shared<Received>();
    // The receive fills a native buffer sized to the packet's length at call time; only the
    // completion copies into the byte array.
    received->bytes.resize(static_cast<size_t>(length));
    return runSocketCall(
        socket,
        [socket, received] {
            received->count = socket->receiveDatagram(received->bytes.data(),
                                                      static_cast<int64_t>(received->bytes.size()), &received->from,
                                                      &received->fromPort);
            // A negative count reports the receive as failed.
            return received->count >= 0;
        },
        [packet, received] {
            ObjectHandle target;
            int32_t at, room;
            // The completion reads and checks the packet's range again, then copies no more than
            // its current length. For example, 100 bytes received with length now 60 copy 60
            // bytes.
            if (!packetRange(packet, &target, &at, &room)) return Slot(0);
            int64_t n = std::min<int64_t>(received->count, room);
            if (n > 0) std::memcpy(arrayElements(target) + at, received->bytes.data(), static_cast<size_t>(n));
            // length is overwritten with the number of bytes actually copied.
            writeField(packet, "length", static_cast<Slot>(n));
            writeField(packet, "port", static_cast<Slot>(received->fromPort));
            ObjectHandle from = newInetAddress(received->from, "");
            // The sender address is written only when newInetAddress returns an object; the port
            // is written either way.
            if (from) writeField(packet, "address", from);
            return Slot(0);
        });
}

Slot send(NativeSocket* socket, ObjectHandle packet) {
    ObjectHandle buffer;
    int32_t offset, length;
    if (!packetRange(packet, &buffer, &offset, &length)) return 0;
    platform::IpAddress to = addressOf(static_cast<ObjectHandle>(readField(packet, "address")));
    int port = static_cast<int32_t>(readField(packet, "port"));
    // An address that yields a zero-length IpAddress raises before anything is sent.
    if (to.length == 0) {
        throwException("java/lang/IllegalArgumentException", "Address not set");
        return 0;
    }
    // The payload is copied out of the byte array before the call, so the send lambda never reads
    // array storage.
    auto bytes = std::make_shared<std::vector<uint8_t>>(arrayElements(buffer) + offset,
                                                        arrayElements(buffer) + offset + length);
    return runSocketCall(
        socket,
        [socket, bytes, to, port] {
            return socket->sendDatagram(bytes->data(), static_cast<int64_t>(bytes->size()), to, port);
        },
        nullptr);
}

}  // namespace

// DatagramSocket.datagramOp(int op, int port, Object arg): void
Slot datagramSocketDatagramOp(Slot* args) {
    ObjectHandle self = argObject(args, 0);
    int op = argInt(args, 1);
    ObjectHandle arg = argObject(args, 3);
    if (op == CREATE_OP) {
        // The port comes from argument 2 and the bind address from arg.
        auto* socket = new NativeSocket(platform::SocketKind::DATAGRAM);
        bindNativeSocket(self, socket, arg, argInt(args, 2), false);
        return 0;
    }
    int32_t id = static_cast<int32_t>(readField(self, "nativeObject"));
    // The peer id is read from nativeObject, and 0 means there is no socket.
    auto* socket = id != 0 ? peerAs<NativeSocket>(static_cast<uint32_t>(id)) : nullptr;
    if (op == CLOSE_OP) {
        // Closing a set with no socket does nothing.
        if (!socket) return 0;
        bool wasClosed = socket->isClosed();
        bool ok = closeOnce(socket);
        // The peer reference is dropped only when this call closes an open socket, so a repeated
        // close never drops it twice. A failed close raises only after the reference is handled.
        if (!wasClosed) dropPeerReference(socket);
        if (!ok) throwSocketFailure(socket);
        return 0;
    }
    if (!socket || socket->isClosed()) {
        throwException("java/net/SocketException", "Socket closed");
        return 0;
    }
    // Receive and send need a packet; a storage-less arg raises NullPointerException.
    if (!storageOf(arg)) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    if (op == RX_OP) return receive(socket, arg);
    if (op == TX_OP) return send(socket, arg);
    // Any other op returns 0 without effect.
    return 0;
}

}  // namespace kiv::natives
