// InetAddress conversions and the socket native-call handler.
#include "natives/net/net_support.h"

#include <cstring>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/object_fields.h"
#include "memory/objects.h"

namespace kiv::natives {

// Each early return gives length 0, which callers test as the empty address. For example, a 6-byte
// addr array yields an empty address rather than an error.
platform::IpAddress addressOf(ObjectHandle inetAddress) {
    platform::IpAddress address;
    if (!storageOf(inetAddress)) return address;
    ObjectHandle bytes = readField(inetAddress, "addr");
    if (!storageOf(bytes) || !isArray(bytes) || arrayElementType(bytes) != ELEM_BYTE) return address;
    uint32_t length = arrayLength(bytes);
    if (length != 4 && length != 16) return address;
    address.length = static_cast<int>(length);
    std::memcpy(address.bytes, arrayElements(bytes), length);
    // scopeId is read for IPv4 too, but newInetAddress writes it back only for 16-byte addresses.
    address.scope = static_cast<uint32_t>(readField(inetAddress, "scopeId"));
    return address;
}

ObjectHandle newInetAddress(const platform::IpAddress& address, const std::string& hostName) {
    // The subclass is chosen by length: 16 gives Inet6Address, and anything else, including an
    // empty address, gives Inet4Address.
    RuntimeClass* cls = findClassOrThrow(address.length == 16 ? "java/net/Inet6Address" : "java/net/Inet4Address");
    if (!cls) return 0;
    ObjectHandle object = newObject(cls);
    if (!object) return 0;
    RootScope keep(object);
    if (!keep.ok()) return 0;
    // An empty address leaves addr unset on the new object.
    if (address.length > 0) {
        ObjectHandle bytes = newArray(address.length, ELEM_BYTE);
        if (!bytes) return 0;
        std::memcpy(arrayElements(bytes), address.bytes, static_cast<size_t>(address.length));
        writeField(object, "addr", bytes);
        if (address.length == 16) writeField(object, "scopeId", static_cast<Slot>(address.scope));
    }
    if (!hostName.empty()) {
        ObjectHandle name = newStringUtf8(hostName);
        if (!name) return 0;
        writeField(object, "hostName", name);
    }
    return object;
}

void throwSocketFailure(NativeSocket* socket) {
    std::string text = socket->lastError();
    throwException(socket->errorClass(), std::string_view(text));
}

NativeSocket* socketOrThrow(int32_t id, const char* closedText) {
    // Id 0 is never looked up, so an unset id field reads as a closed socket.
    auto* socket = id != 0 ? peerAs<NativeSocket>(static_cast<uint32_t>(id)) : nullptr;
    if (!socket || socket->isClosed()) {
        throwException("java/net/SocketException", closedText);
        return nullptr;
    }
    return socket;
}

int32_t handOutSocket(NativeSocket* socket) {
    uint32_t id = registerPeer(socket);
    // A zero id means registration failed. The socket is then closed and the creator's reference
    // given up, so the caller must not use it afterwards.
    if (id == 0) {
        closeOnce(socket);
        dropPeerReference(socket);
    }
    return static_cast<int32_t>(id);
}

SocketCall::SocketCall(NativeSocket* socket, std::function<bool()> work, std::function<Slot()> result)
    : socket_(socket), work_(std::move(work)), result_(std::move(result)) {
    // This extra reference keeps the socket alive while the worker runs, apart from the id's own
    // reference. The destructor gives it back.
    addPeerReference(socket_);
}

SocketCall::~SocketCall() {
    // With discard set, a failed call also drops the reference the id held. The socket is then
    // released when this call's own reference goes on the next line.
    if (discardOnFailure_ && failed()) {
        closeOnce(socket_);
        dropPeerReference(socket_);
    }
    dropPeerReference(socket_);
}

void SocketCall::execute() {
    if (!work_()) fail(socket_->errorClass(), socket_->lastError());
}

Slot SocketCall::deliver(Slot* high) {
    *high = 0;
    return result_ ? result_() : 0;
}

}  // namespace kiv::natives
