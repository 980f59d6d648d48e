// The socket layer on POSIX sockets, getaddrinfo and getifaddrs.
#include "platform/sockets.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#ifdef __linux__
#include <linux/if_packet.h>
#endif

namespace kiv::platform {

namespace {

// A socket address for `address` and `port` in `storage`; its length.
socklen_t toSockaddr(const IpAddress& address, int port, sockaddr_storage* storage) {
    // Length 16 means IPv6. Any other length is taken as IPv4 from the first four bytes. The port
    // is truncated to 16 bits. The returned length is the size of the family's own structure,
    // which bind, connect and sendto need.
    std::memset(storage, 0, sizeof *storage);
    if (address.length == 16) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<uint16_t>(port));
        std::memcpy(&in6->sin6_addr, address.bytes, 16);
        in6->sin6_scope_id = address.scope;
        return sizeof *in6;
    }
    auto* in4 = reinterpret_cast<sockaddr_in*>(storage);
    in4->sin_family = AF_INET;
    in4->sin_port = htons(static_cast<uint16_t>(port));
    std::memcpy(&in4->sin_addr, address.bytes, 4);
    return sizeof *in4;
}

// `*address` is reset first, so unused bytes and the scope are left as a fresh IpAddress;
// resolveHost relies on this when it compares all 16 bytes. `port` may be null. Families other
// than IPv4 and IPv6 return false.
bool fromSockaddr(const sockaddr* sa, IpAddress* address, int* port) {
    *address = IpAddress();
    if (sa->sa_family == AF_INET) {
        const auto* in4 = reinterpret_cast<const sockaddr_in*>(sa);
        address->length = 4;
        std::memcpy(address->bytes, &in4->sin_addr, 4);
        if (port) *port = ntohs(in4->sin_port);
        return true;
    }
    if (sa->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
        if (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr)) {
            // An IPv4 peer of a socket that takes both families.
            address->length = 4;
            std::memcpy(address->bytes, reinterpret_cast<const uint8_t*>(&in6->sin6_addr) + 12, 4);
            if (port) *port = ntohs(in6->sin6_port);
            return true;
        }
        address->length = 16;
        std::memcpy(address->bytes, &in6->sin6_addr, 16);
        address->scope = in6->sin6_scope_id;
        if (port) *port = ntohs(in6->sin6_port);
        return true;
    }
    return false;
}

// An IPv4 address as the IPv6 socket `handle` needs it (::ffff:a.b.c.d).
IpAddress forSocket(int handle, const IpAddress& address) {
    // Only IPv4 addresses bound for a socket whose local family is IPv6 are rewritten: bytes 10
    // and 11 become 0xff and the last four take the IPv4 address. IPv6 addresses and IPv4 sockets
    // pass through unchanged, as does any socket whose name cannot be read.
    if (address.length != 4) return address;
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(handle, reinterpret_cast<sockaddr*>(&storage), &length) != 0 || storage.ss_family != AF_INET6)
        return address;
    IpAddress mapped;
    mapped.length = 16;
    mapped.bytes[10] = 0xff;
    mapped.bytes[11] = 0xff;
    std::memcpy(mapped.bytes + 12, address.bytes, 4);
    return mapped;
}

int64_t nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The monotonic clock keeps deadlines unaffected by changes to the wall clock.
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// poll for `events`, restarted after signals with the time left.
int waitFor(int handle, short events, int timeoutMs, int* error) {
    // A negative timeout waits without limit, and the deadline is then unused. After each signal
    // the wait is recomputed from the deadline: a 1000 ms wait interrupted at 300 ms polls again
    // for 700. The remaining time is clamped at 0, so a late retry polls once without waiting.
    int64_t deadline = timeoutMs >= 0 ? nowMs() + timeoutMs : 0;
    while (true) {
        pollfd p{handle, events, 0};
        int left = timeoutMs < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, deadline - nowMs()));
        int n = ::poll(&p, 1, left);
        // Any event counts, error and hang-up included; the caller learns the outcome from its
        // next call.
        if (n > 0) return 1;
        if (n == 0) return 0;
        if (errno != EINTR) {
            *error = errno;
            return -1;
        }
    }
}

}  // namespace

int createSocket(SocketKind kind, int addressLength, int* error) {
    // Length 16 makes an IPv6 socket; any other length makes an IPv4 one.
    int family = addressLength == 16 ? AF_INET6 : AF_INET;
    int type = (kind == SocketKind::STREAM ? SOCK_STREAM : SOCK_DGRAM) | SOCK_CLOEXEC;
    int handle = ::socket(family, type, 0);
    if (handle < 0) {
        *error = errno;
        return -1;
    }
    return handle;
}

bool closeSocket(int handle, int* error) {
    // EINTR from close is treated as success, so the handle is not closed a second time.
    if (::close(handle) != 0 && errno != EINTR) {
        *error = errno;
        return false;
    }
    return true;
}

// Errors are ignored.
void shutdownSocket(int handle) { ::shutdown(handle, SHUT_RDWR); }

bool shutdownSocketOutput(int handle, int* error) {
    if (::shutdown(handle, SHUT_WR) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool bindSocket(int handle, const IpAddress& address, int port, int* error) {
    sockaddr_storage storage;
    socklen_t length = toSockaddr(address, port, &storage);
    if (::bind(handle, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool listenSocket(int handle, int backlog, int* error) {
    if (::listen(handle, backlog) != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool connectSocket(int handle, const IpAddress& address, int port, int timeoutMs, int* error) {
    sockaddr_storage storage;
    socklen_t length = toSockaddr(address, port, &storage);
    // A limit of zero or less connects blocking, without a time limit. After an interrupted
    // attempt, the retry can report EISCONN, meaning the earlier connect completed.
    if (timeoutMs <= 0) {
        while (::connect(handle, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
            if (errno == EINTR) continue;
            if (errno == EISCONN) return true;
            *error = errno;
            return false;
        }
        return true;
    }
    // With a time limit: connect without blocking and wait for the outcome.
    int flags = ::fcntl(handle, F_GETFL);
    ::fcntl(handle, F_SETFL, flags | O_NONBLOCK);
    bool ok = true;
    if (::connect(handle, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        // EINTR on a non-blocking connect leaves the attempt running, so it is waited for like
        // EINPROGRESS.
        if (errno != EINPROGRESS && errno != EINTR) {
            *error = errno;
            ok = false;
        } else {
            int ready = waitFor(handle, POLLOUT, timeoutMs, error);
            if (ready <= 0) {
                // A timeout is reported as ETIMEDOUT; after writability, SO_ERROR holds the
                // outcome of the connect.
                if (ready == 0) *error = ETIMEDOUT;
                ok = false;
            } else {
                int result = 0;
                socklen_t size = sizeof result;
                ::getsockopt(handle, SOL_SOCKET, SO_ERROR, &result, &size);
                if (result != 0) {
                    *error = result;
                    ok = false;
                }
            }
        }
    }
    ::fcntl(handle, F_SETFL, flags);
    // The original file flags are restored on every path above, so a blocking handle is blocking
    // again.
    return ok;
}

int waitReadable(int handle, int timeoutMs, int* error) { return waitFor(handle, POLLIN, timeoutMs, error); }

// New handles are close-on-exec. The peer is filled through fromSockaddr, which leaves it cleared
// for an unknown family.
int acceptSocket(int handle, IpAddress* peer, int* peerPort, int* error) {
    while (true) {
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        int accepted = ::accept4(handle, reinterpret_cast<sockaddr*>(&storage), &length, SOCK_CLOEXEC);
        if (accepted >= 0) {
            fromSockaddr(reinterpret_cast<sockaddr*>(&storage), peer, peerPort);
            return accepted;
        }
        // A connection that was reset before it was taken: wait for the next.
        if (errno == EINTR || errno == ECONNABORTED) continue;
        *error = errno;
        return -1;
    }
}

namespace {

int64_t receiveWith(int handle, void* buffer, size_t count, int flags, int* error) {
    while (true) {
        ssize_t n = ::recv(handle, buffer, count, flags);
        // Zero is passed through; on a stream socket it means the peer has closed.
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        *error = errno;
        return -1;
    }
}

int64_t sendWith(int handle, const void* buffer, size_t count, int flags, int* error) {
    while (true) {
        ssize_t n = ::send(handle, buffer, count, MSG_NOSIGNAL | flags);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        *error = errno;
        return -1;
    }
}

}  // namespace

int64_t receiveSocketNow(int handle, void* buffer, size_t count, int* error) {
    // MSG_DONTWAIT applies to this call only. With no data, the result is -1 with EAGAIN or
    // EWOULDBLOCK, which isWouldBlockError recognises.
    return receiveWith(handle, buffer, count, MSG_DONTWAIT, error);
}

int64_t sendSocketNow(int handle, const void* buffer, size_t count, int* error) {
    return sendWith(handle, buffer, count, MSG_DONTWAIT, error);
}

// Both codes are checked because POSIX lets them differ.
bool isWouldBlockError(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

int64_t receiveSocket(int handle, void* buffer, size_t count, int* error) {
    while (true) {
        ssize_t n = ::recv(handle, buffer, count, 0);
        // Blocks according to the handle's own mode; 0 means the peer has closed.
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        *error = errno;
        return -1;
    }
}

int64_t sendSocket(int handle, const void* buffer, size_t count, int* error) {
    while (true) {
        ssize_t n = ::send(handle, buffer, count, MSG_NOSIGNAL);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        *error = errno;
        return -1;
    }
}

int64_t receiveDatagram(int handle, void* buffer, size_t count, IpAddress* from, int* fromPort, int* error) {
    while (true) {
        sockaddr_storage storage{};
        socklen_t length = sizeof storage;
        // A datagram longer than `count` is cut to `count` and the rest is lost; `from` receives
        // the sender.
        ssize_t n = ::recvfrom(handle, buffer, count, 0, reinterpret_cast<sockaddr*>(&storage), &length);
        if (n >= 0) {
            fromSockaddr(reinterpret_cast<sockaddr*>(&storage), from, fromPort);
            return n;
        }
        if (errno == EINTR) continue;
        *error = errno;
        return -1;
    }
}

int64_t sendDatagram(int handle, const void* buffer, size_t count, const IpAddress& to, int port, int* error) {
    sockaddr_storage storage;
    // An IPv6 socket needs an IPv6 destination, so forSocket maps IPv4 targets first.
    socklen_t length = toSockaddr(forSocket(handle, to), port, &storage);
    while (true) {
        ssize_t n = ::sendto(handle, buffer, count, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&storage), length);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        // Too big for one datagram: counted as sent, as the datagram layer drops it anyway.
        if (errno == EMSGSIZE) return static_cast<int64_t>(count);
        *error = errno;
        return -1;
    }
}

bool socketLocalAddress(int handle, IpAddress* address, int* port) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getsockname(handle, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return false;
    return fromSockaddr(reinterpret_cast<sockaddr*>(&storage), address, port);
}

bool socketPeerAddress(int handle, IpAddress* address, int* port) {
    sockaddr_storage storage{};
    socklen_t length = sizeof storage;
    if (::getpeername(handle, reinterpret_cast<sockaddr*>(&storage), &length) != 0) return false;
    return fromSockaddr(reinterpret_cast<sockaddr*>(&storage), address, port);
}

namespace {

struct OptionName {
    int level;
    int name;
};

// LINGER breaks out of the switch and reaches the final return, which also covers any value not
// listed.
OptionName optionName(SocketOption option) {
    switch (option) {
    case SocketOption::RECEIVE_BUFFER: return {SOL_SOCKET, SO_RCVBUF};
    case SocketOption::SEND_BUFFER: return {SOL_SOCKET, SO_SNDBUF};
    case SocketOption::REUSE_ADDRESS: return {SOL_SOCKET, SO_REUSEADDR};
    case SocketOption::BROADCAST: return {SOL_SOCKET, SO_BROADCAST};
    case SocketOption::NO_DELAY: return {IPPROTO_TCP, TCP_NODELAY};
    case SocketOption::KEEP_ALIVE: return {SOL_SOCKET, SO_KEEPALIVE};
    case SocketOption::LINGER: break;
    }
    return {SOL_SOCKET, SO_LINGER};
}

}  // namespace

bool getSocketOption(int handle, SocketOption option, int* value, int* error) {
    OptionName which = optionName(option);
    if (option == SocketOption::LINGER) {
        linger l{};
        socklen_t size = sizeof l;
        if (::getsockopt(handle, which.level, which.name, &l, &size) != 0) {
            *error = errno;
            return false;
        }
        *value = l.l_onoff ? l.l_linger : -1;
        return true;
    }
    int v = 0;
    socklen_t size = sizeof v;
    if (::getsockopt(handle, which.level, which.name, &v, &size) != 0) {
        *error = errno;
        return false;
    }
    // Buffer sizes are returned as the raw integer, and every other option as 0 or 1.
    bool flag = option != SocketOption::RECEIVE_BUFFER && option != SocketOption::SEND_BUFFER;
    *value = flag ? (v != 0 ? 1 : 0) : v;
    return true;
}

bool setSocketOption(int handle, SocketOption option, int value, int* error) {
    OptionName which = optionName(option);
    int result;
    if (option == SocketOption::LINGER) {
        linger l{};
        // A negative value turns linger off; 0 enables it with a zero timeout.
        l.l_onoff = value >= 0 ? 1 : 0;
        l.l_linger = value >= 0 ? value : 0;
        result = ::setsockopt(handle, which.level, which.name, &l, sizeof l);
    } else {
        bool flag = option != SocketOption::RECEIVE_BUFFER && option != SocketOption::SEND_BUFFER;
        // Flag options get exactly 0 or 1; buffer sizes are passed as given.
        int v = flag ? (value != 0 ? 1 : 0) : value;
        result = ::setsockopt(handle, which.level, which.name, &v, sizeof v);
    }
    if (result != 0) {
        *error = errno;
        return false;
    }
    return true;
}

bool isTimedOutError(int error) { return error == ETIMEDOUT; }
bool isConnectionRefusedError(int error) { return error == ECONNREFUSED; }
bool isAddressInUseError(int error) { return error == EADDRINUSE; }
int timedOutError() { return ETIMEDOUT; }

std::string socketErrorText(int error) {
    char buffer[256];
    // This is the GNU strerror_r that returns a pointer, which may be a fixed string rather than
    // `buffer`.
    const char* text = strerror_r(error, buffer, sizeof buffer);
    return text ? std::string(text) : std::string();
}

// The SOCK_STREAM hint keeps getaddrinfo from listing each address once per socket type. On a
// lookup failure the outputs are left untouched and `message` explains; EAI_SYSTEM takes its text
// from errno.
bool resolveHost(const std::string& name, bool ipv4Only, std::vector<IpAddress>* addresses,
                 std::string* canonicalName, std::string* message) {
    addrinfo hints{};
    hints.ai_family = ipv4Only ? AF_INET : AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    int status = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (status != 0) {
        *message = status == EAI_SYSTEM ? socketErrorText(errno) : std::string(gai_strerror(status));
        return false;
    }
    addresses->clear();
    canonicalName->clear();
    for (addrinfo* a = found; a; a = a->ai_next) {
        // The canonical name comes from the first entry that has one.
        if (a->ai_canonname && canonicalName->empty()) *canonicalName = a->ai_canonname;
        IpAddress address;
        if (!fromSockaddr(a->ai_addr, &address, nullptr)) continue;
        bool seen = false;
        for (const IpAddress& known : *addresses)
            seen = seen || (known.length == address.length && std::memcmp(known.bytes, address.bytes, 16) == 0);
        if (!seen) addresses->push_back(address);
    }
    ::freeaddrinfo(found);
    // If no entry had a usable family, this fails like an unknown name.
    if (addresses->empty()) {
        *message = gai_strerror(EAI_NONAME);
        return false;
    }
    return true;
}

bool reverseLookup(const IpAddress& address, std::string* name) {
    sockaddr_storage storage;
    socklen_t length = toSockaddr(address, 0, &storage);
    char host[NI_MAXHOST];
    // NI_NAMEREQD makes the lookup fail when there is no name, instead of returning the numeric
    // form.
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&storage), length, host, sizeof host, nullptr, 0, NI_NAMEREQD) != 0)
        return false;
    *name = host;
    return true;
}

std::string localHostName() {
    char name[256] = {};
    // Passing one byte less keeps the last zero as terminator even if the name is truncated. A
    // failure or an empty name gives "localhost".
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == 0) return "localhost";
    return name;
}

bool parseNumericAddress(const std::string& text, IpAddress* address) {
    *address = IpAddress();
    if (::inet_pton(AF_INET, text.c_str(), address->bytes) == 1) {
        address->length = 4;
        return true;
    }
    std::string body = text;
    std::string scope;
    // A '%' splits off a scope, either an interface name or a decimal index, e.g. "fe80::1%eth0"
    // or "fe80::1%2". A non-numeric scope that names no interface fails. A '%' followed by nothing
    // gives no scope.
    size_t percent = text.find('%');
    if (percent != std::string::npos) {
        body = text.substr(0, percent);
        scope = text.substr(percent + 1);
    }
    if (::inet_pton(AF_INET6, body.c_str(), address->bytes) != 1) return false;
    address->length = 16;
    if (!scope.empty()) {
        unsigned index = ::if_nametoindex(scope.c_str());
        if (index == 0) {
            char* end = nullptr;
            unsigned long number = std::strtoul(scope.c_str(), &end, 10);
            if (!end || *end != 0) return false;
            index = static_cast<unsigned>(number);
        }
        address->scope = index;
    }
    return true;
}

std::string formatAddress(const IpAddress& address) {
    char text[INET6_ADDRSTRLEN] = {};
    ::inet_ntop(address.length == 16 ? AF_INET6 : AF_INET, address.bytes, text, sizeof text);
    return text;
}

namespace {

int prefixLength(const sockaddr* mask) {
    if (!mask) return 0;
    IpAddress bits;
    if (!fromSockaddr(mask, &bits, nullptr)) return 0;
    int count = 0;
    for (int i = 0; i < bits.length; ++i) count += __builtin_popcount(bits.bytes[i]);
    return count;
}

// getifaddrs lists one entry per address, so entries are grouped by name; a new one gets its index
// from if_nametoindex, 0 when unknown. The returned reference lives in the vector and is valid
// only until the next entry is added.
InterfaceInfo& interfaceNamed(std::vector<InterfaceInfo>* list, const char* name) {
    for (InterfaceInfo& known : *list)
        if (known.name == name) return known;
    list->emplace_back();
    list->back().name = name;
    list->back().index = static_cast<int>(::if_nametoindex(name));
    return list->back();
}

// Uses a throwaway UDP socket for the SIOCGIFMTU request. The zeroed request keeps a name of up to
// IFNAMSIZ-1 characters terminated. Any failure gives -1.
int interfaceMtu(const std::string& name) {
    int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return -1;
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    int mtu = ::ioctl(probe, SIOCGIFMTU, &request) == 0 ? request.ifr_mtu : -1;
    ::close(probe);
    return mtu;
}

}  // namespace

bool listInterfaces(std::vector<InterfaceInfo>* interfaces, int* error) {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) {
        *error = errno;
        return false;
    }
    interfaces->clear();
    for (ifaddrs* a = all; a; a = a->ifa_next) {
        InterfaceInfo& info = interfaceNamed(interfaces, a->ifa_name);
        // The flags are rewritten by each entry for the same name, so the last entry's flags stay.
        info.up = (a->ifa_flags & IFF_UP) != 0;
        info.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        info.pointToPoint = (a->ifa_flags & IFF_POINTOPOINT) != 0;
        info.multicast = (a->ifa_flags & IFF_MULTICAST) != 0;
        if (!a->ifa_addr) continue;
#ifdef __linux__
        // Packet entries carry the link-layer address; an all-zero one, as on loopback, leaves
        // hardwareAddress empty.
        if (a->ifa_addr->sa_family == AF_PACKET) {
            const auto* link = reinterpret_cast<const sockaddr_ll*>(a->ifa_addr);
            bool allZero = true;
            for (int i = 0; i < link->sll_halen; ++i) allZero = allZero && link->sll_addr[i] == 0;
            if (!allZero) info.hardwareAddress.assign(link->sll_addr, link->sll_addr + link->sll_halen);
            continue;
        }
#endif
        IpAddress address;
        if (!fromSockaddr(a->ifa_addr, &address, nullptr)) continue;
        // Addresses and prefixLengths grow together, so equal indexes belong to each other.
        info.addresses.push_back(address);
        info.prefixLengths.push_back(prefixLength(a->ifa_netmask));
    }
    ::freeifaddrs(all);
    // The MTU is looked up once per interface, after the address list is freed.
    for (InterfaceInfo& info : *interfaces) info.mtu = interfaceMtu(info.name);
    return true;
}

}  // namespace kiv::platform
