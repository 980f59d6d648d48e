// kiv/net/NetworkInterface.getLocalInterfaces: the machine's network
// interfaces from the OS, each with its name, index, flags, MTU, hardware
// address and IP addresses with their prefix lengths.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "classload/class_lookup.h"
#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "engine/object_fields.h"
#include "memory/objects.h"
#include "natives/net/net_support.h"

namespace kiv::natives {

namespace {

// Bits of the flags field, combined by OR. For example, a loopback interface that is up gets 1 | 2
// = 3.
constexpr int FLAG_UP = 1;
constexpr int FLAG_LOOPBACK = 2;
constexpr int FLAG_POINT_TO_POINT = 4;
constexpr int FLAG_MULTICAST = 8;

// Produces lower-case hex pairs joined by colons; for example, bytes 0x00 0x1a 0xff give
// "00:1a:ff". No bytes give an empty string.
std::string macText(const std::vector<uint8_t>& bytes) {
    std::string text;
    for (uint8_t b : bytes) {
        char part[4];
        std::snprintf(part, sizeof part, "%02x", b);
        if (!text.empty()) text += ':';
        text += part;
    }
    return text;
}

// One kiv/net/NetworkInterface object; 0 after raising.
ObjectHandle interfaceObject(RuntimeClass* cls, RuntimeClass* addressClass, const platform::InterfaceInfo& info) {
    ObjectHandle object = newObject(cls);
    if (!object) return 0;
    // Rooted so the strings and arrays allocated below cannot lose the half-built object. Any
    // failed allocation returns 0 with its exception raised.
    RootScope keepObject(object);
    ObjectHandle name = newStringUtf8(info.name);
    if (!name) return 0;
    writeField(object, "deviceName", name);
    ObjectHandle mac = newStringUtf8(macText(info.hardwareAddress));
    if (!mac) return 0;
    writeField(object, "macAddress", mac);
    // Index and MTU also go into one text; for example, index 2 and MTU 1500 give
    // "index=2;mtu=1500".
    std::string properties = "index=" + std::to_string(info.index) + ";mtu=" + std::to_string(info.mtu);
    ObjectHandle all = newStringUtf8(properties);
    if (!all) return 0;
    writeField(object, "allProperties", all);
    int flags = (info.up ? FLAG_UP : 0) | (info.loopback ? FLAG_LOOPBACK : 0) |
                (info.pointToPoint ? FLAG_POINT_TO_POINT : 0) | (info.multicast ? FLAG_MULTICAST : 0);
    writeField(object, "flags", static_cast<Slot>(flags));
    writeField(object, "index", static_cast<Slot>(info.index));
    writeField(object, "mtu", static_cast<Slot>(info.mtu));
    // hardwareAddress stays null for an interface with no hardware bytes, and macAddress is then
    // an empty string.
    if (!info.hardwareAddress.empty()) {
        ObjectHandle hardware = newArray(static_cast<int32_t>(info.hardwareAddress.size()), ELEM_BYTE);
        if (!hardware) return 0;
        std::memcpy(arrayElements(hardware), info.hardwareAddress.data(), info.hardwareAddress.size());
        writeField(object, "hardwareAddress", hardware);
    }
    auto count = static_cast<int32_t>(info.addresses.size());
    // Holds one prefix length per address, in a parallel int array at the same position as its
    // address.
    ObjectHandle prefixes = newArray(count, ELEM_INT);
    if (!prefixes) return 0;
    for (int32_t i = 0; i < count; ++i)
        reinterpret_cast<int32_t*>(arrayElements(prefixes))[i] = info.prefixLengths[static_cast<size_t>(i)];
    writeField(object, "prefixLengths", prefixes);
    ObjectHandle addresses = newObjectArray(addressClass, count);
    if (!addresses) return 0;
    // The array is stored in the rooted object before it is filled, which keeps it reachable while
    // each element allocates.
    writeField(object, "addresses", addresses);
    for (int32_t i = 0; i < count; ++i) {
        // Interface addresses carry no host name.
        ObjectHandle address = newInetAddress(info.addresses[static_cast<size_t>(i)], "");
        if (!address) return 0;
        reinterpret_cast<Slot*>(arrayElements(addresses))[i] = address;
    }
    return object;
}

}  // namespace

// static NetworkInterface.getLocalInterfaces(int): NetworkInterface[]
Slot networkInterfaceGetLocalInterfaces(Slot*) {
    std::vector<platform::InterfaceInfo> interfaces;
    int error = 0;
    // error does not reach the message: every listing failure raises the same SocketException
    // text.
    if (!platform::listInterfaces(&interfaces, &error)) {
        throwException("java/net/SocketException", "Can't get network interfaces.");
        return 0;
    }
    RuntimeClass* cls = findClassOrThrow("kiv/net/NetworkInterface");
    RuntimeClass* addressClass = findClassOrThrow("java/net/InetAddress");
    // findClassOrThrow has already raised for whichever class is missing.
    if (!cls || !addressClass) return 0;
    ObjectHandle array = newObjectArray(cls, static_cast<int32_t>(interfaces.size()));
    if (!array) return 0;
    // Rooted for the same reason as inside interfaceObject: each element allocates.
    RootScope keep(array);
    for (size_t i = 0; i < interfaces.size(); ++i) {
        ObjectHandle object = interfaceObject(cls, addressClass, interfaces[i]);
        if (!object) return 0;
        reinterpret_cast<Slot*>(arrayElements(array))[i] = object;
    }
    return array;
}

}  // namespace kiv::natives
