// Shared pieces of the java.net natives: InetAddress objects to and from
// platform addresses, the native-call handler that runs a socket's blocking
// work on a worker thread, and raising a socket's kept failure.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/slot.h"
#include "io/native_socket.h"
#include "memory/object_handle.h"
#include "platform/sockets.h"
#include "threads/native_calls.h"

namespace kiv::natives {

// The bytes of an InetAddress object's `addr` array; length 0 for null or
// an object without one.
platform::IpAddress addressOf(ObjectHandle inetAddress);
// A new java/net/Inet4Address or Inet6Address (no constructor runs) with the
// address bytes and, when not empty, the host name. 0 after raising.
ObjectHandle newInetAddress(const platform::IpAddress& address, const std::string& hostName);
// Raises the socket's failure as its exception class with its text.
void throwSocketFailure(NativeSocket* socket);
// The socket a peer id names, or nullptr after raising `closedClass`
// "Socket closed" (or `closedText`).
NativeSocket* socketOrThrow(int32_t id, const char* closedText = "Socket closed");
// Gives the socket its peer id (handing over the creator's reference); 0 and
// closed when the table is full.
int32_t handOutSocket(NativeSocket* socket);

// Creates `socket`, binds it to the InetAddress `bindAddress` (null: every
// address) and `port`, gives it its id and sets the owner's `nativeObject`,
// `localAddress` and `localPort`. False after raising; a socket that could
// not be bound is closed and released.
bool bindNativeSocket(ObjectHandle self, NativeSocket* socket, ObjectHandle bindAddress, int port, bool reuse);

// Blocking work on one socket: `work` runs on a worker thread (false: the
// socket's failure is raised), `result` runs afterwards with the VM lock
// and may build objects. The socket stays referenced in between.
class SocketCall : public NativeCallHandler {
public:
    SocketCall(NativeSocket* socket, std::function<bool()> work, std::function<Slot()> result);
    // A socket made for this call (a connect): when the work fails, the
    // socket is closed and its id's reference is given up with the call.
    void discardSocketOnFailure() { discardOnFailure_ = true; }
    ~SocketCall() override;
    void execute() override;
    Slot deliver(Slot* high) override;

private:
    NativeSocket* socket_;
    std::function<bool()> work_;
    std::function<Slot()> result_;
    bool discardOnFailure_ = false;
};

inline Slot runSocketCall(NativeSocket* socket, std::function<bool()> work, std::function<Slot()> result,
                          bool discardOnFailure = false) {
    auto call = std::make_unique<SocketCall>(socket, std::move(work), std::move(result));
    if (discardOnFailure) call->discardSocketOnFailure();
    return startNativeCall(std::move(call));
}

}  // namespace kiv::natives
