// Natives of java/net/InetAddress: the local host name, the any-address,
// lookups by name and by address (on a worker thread: the resolver may wait
// for the network) and reading numeric addresses.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "natives/net/net_support.h"

namespace kiv::natives {

namespace {

// Operation codes of doInetOperation's first argument; any other value makes it return 0 with
// nothing raised.
constexpr int GETLOCALHOSTNAME_OP = 1;
constexpr int LOOKUPINADDRANY_OP = 2;
constexpr int GETHOSTBYADDR_OP = 3;
constexpr int GETHOSTBYNAME_OP = 4;
constexpr int PARSE_NUMERIC_OP = 5;

class HostLookup : public NativeCallHandler {
public:
    explicit HostLookup(std::string name) : name_(std::move(name)) {}

    // Runs on the worker thread, so it only fills addresses_ and canonical_, and the Java objects
    // are built later in deliver. A failed resolve is recorded with fail, with the asked-for name,
    // a colon and the resolver's message as the exception text.
    void execute() override {
        std::string message;
        if (!platform::resolveHost(name_, false, &addresses_, &canonical_, &message))
            fail("java/net/UnknownHostException", name_ + ": " + message);
    }

    // Every address, IPv4 first (as Java orders them unless told to prefer
    // IPv6), each carrying the name that was asked for.
    Slot deliver(Slot* high) override {
        *high = 0;
        // Two passes keep the resolver's order within each family. An address of any other length
        // is dropped, so a result with only such entries gives an empty array.
        std::vector<platform::IpAddress> ordered;
        for (const auto& a : addresses_)
            if (a.length == 4) ordered.push_back(a);
        for (const auto& a : addresses_)
            if (a.length == 16) ordered.push_back(a);
        RuntimeClass* element = findClassOrThrow("java/net/InetAddress");
        if (!element) return 0;
        ObjectHandle array = newObjectArray(element, static_cast<int32_t>(ordered.size()));
        if (!array) return 0;
        // Rooted because each newInetAddress below allocates. A failed element returns 0 and
        // leaves the exception that call raised.
        RootScope keep(array);
        for (size_t i = 0; i < ordered.size(); ++i) {
            ObjectHandle address = newInetAddress(ordered[i], name_);
            if (!address) return 0;
            reinterpret_cast<Slot*>(arrayElements(array))[i] = address;
        }
        return array;
    }

private:
    std::string name_;
    std::vector<platform::IpAddress> addresses_;
    std::string canonical_;
};

class AddressLookup : public NativeCallHandler {
public:
    explicit AddressLookup(const platform::IpAddress& address) : address_(address) {}

    void execute() override {
        // The failure text is the address in printed form, because reverseLookup hands back no
        // message.
        if (!platform::reverseLookup(address_, &name_))
            fail("java/net/UnknownHostException", platform::formatAddress(address_));
    }

    Slot deliver(Slot* high) override {
        *high = 0;
        return newStringUtf8(name_);
    }

private:
    platform::IpAddress address_;
    std::string name_;
};

}  // namespace

// static InetAddress.doInetOperation(int op, Object arg): Object
Slot inetAddressDoInetOperation(Slot* args) {
    // Arguments are read by position: 0 is the operation code and 1 the operand, which is a String
    // or a byte array depending on the operation.
    int op = argInt(args, 0);
    ObjectHandle arg = argObject(args, 1);
    switch (op) {
    case GETLOCALHOSTNAME_OP:
        return newStringUtf8(platform::localHostName());
    case LOOKUPINADDRANY_OP:
        // Four bytes is the IPv4 form, so this is 0.0.0.0.
        return newArray(4, ELEM_BYTE);   // all zero
    case GETHOSTBYADDR_OP: {
        platform::IpAddress address;
        // Only a byte array of 4 or 16 elements is accepted. Null, another element type or, for
        // example, a 5-byte array raises UnknownHostException before any worker call starts.
        if (storageOf(arg) && isArray(arg) && arrayElementType(arg) == ELEM_BYTE &&
            (arrayLength(arg) == 4 || arrayLength(arg) == 16)) {
            address.length = static_cast<int>(arrayLength(arg));
            std::memcpy(address.bytes, arrayElements(arg), static_cast<size_t>(address.length));
        } else {
            throwException("java/net/UnknownHostException", "addr is of illegal length");
            return 0;
        }
        return startNativeCall(std::make_unique<AddressLookup>(address));
    }
    case GETHOSTBYNAME_OP:
        // A null name raises UnknownHostException with no message.
        if (!storageOf(arg)) {
            throwException("java/net/UnknownHostException");
            return 0;
        }
        return startNativeCall(std::make_unique<HostLookup>(stringToUtf8(arg)));
    case PARSE_NUMERIC_OP: {
        platform::IpAddress address;
        // Null, or text that is not a numeric address, gives null with no exception. A parsed
        // address carries no host name.
        if (!storageOf(arg) || !platform::parseNumericAddress(stringToUtf8(arg), &address)) return 0;
        return newInetAddress(address, "");
    }
    default:
        return 0;
    }
}

}  // namespace kiv::natives
