// BSD-style sockets for the socket streams and the java.net natives: TCP and
// UDP over IPv4 and IPv6, waits with timeouts, options, name lookups and the
// machine's network interfaces. Every call that can fail reports an OS error
// code (0 when the OS gave none) so callers keep "OS message or fixed text"
// errors; a wait that ran out of time reports timedOutError().
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kiv::platform {

// An IP address: 4 bytes (IPv4) or 16 (IPv6), with the IPv6 scope (interface
// index) where one applies.
struct IpAddress {
    uint8_t bytes[16] = {};
    int length = 0;   // 0: no address
    uint32_t scope = 0;
};

enum class SocketKind { STREAM, DATAGRAM };

// A socket handle for the family of `family` (4 or 16 bytes), not inherited
// by child processes. -1 on failure.
int createSocket(SocketKind kind, int addressLength, int* error);
bool closeSocket(int handle, int* error);
// Stops both directions: a thread waiting in accept, receive or a wait on
// the handle wakes up.
void shutdownSocket(int handle);
// Ends sending only: the peer reads the end of the stream.
bool shutdownSocketOutput(int handle, int* error);
bool bindSocket(int handle, const IpAddress& address, int port, int* error);
bool listenSocket(int handle, int backlog, int* error);
// Connects; timeoutMs <= 0 waits as long as the OS does.
bool connectSocket(int handle, const IpAddress& address, int port, int timeoutMs, int* error);
// Waits for the handle to become readable (data, a connection, the end):
// 1 ready, 0 timed out, -1 failed. timeoutMs < 0 waits without limit.
int waitReadable(int handle, int timeoutMs, int* error);
// An accepted handle (not inherited), or -1.
int acceptSocket(int handle, IpAddress* peer, int* peerPort, int* error);
// Bytes received, 0 when the peer closed, -1 on error.
int64_t receiveSocket(int handle, void* buffer, size_t count, int* error);
// Bytes sent (maybe fewer than asked), -1 on error. Never raises SIGPIPE.
int64_t sendSocket(int handle, const void* buffer, size_t count, int* error);
// The same without waiting: -1 with a would-block error when nothing can
// be received or sent now.
int64_t receiveSocketNow(int handle, void* buffer, size_t count, int* error);
int64_t sendSocketNow(int handle, const void* buffer, size_t count, int* error);
bool isWouldBlockError(int error);
// One datagram: its length (cut to count), -1 on error; the sender is filled in.
int64_t receiveDatagram(int handle, void* buffer, size_t count, IpAddress* from, int* fromPort, int* error);
int64_t sendDatagram(int handle, const void* buffer, size_t count, const IpAddress& to, int port, int* error);
bool socketLocalAddress(int handle, IpAddress* address, int* port);
bool socketPeerAddress(int handle, IpAddress* address, int* port);

enum class SocketOption { RECEIVE_BUFFER, SEND_BUFFER, REUSE_ADDRESS, BROADCAST, NO_DELAY, LINGER, KEEP_ALIVE };
// LINGER: -1 when off, else the seconds; the others 0/1 or a size.
bool getSocketOption(int handle, SocketOption option, int* value, int* error);
bool setSocketOption(int handle, SocketOption option, int value, int* error);

bool isTimedOutError(int error);
bool isConnectionRefusedError(int error);
bool isAddressInUseError(int error);
int timedOutError();

// The text of a socket error code.
std::string socketErrorText(int error);

// Name lookups. resolveHost gives every address of the name (IPv4 only when
// ipv4Only) in the resolver's order with the canonical name; false with the
// resolver's message on failure.
bool resolveHost(const std::string& name, bool ipv4Only, std::vector<IpAddress>* addresses,
                 std::string* canonicalName, std::string* message);
// The name registered for an address; false when there is none.
bool reverseLookup(const IpAddress& address, std::string* name);
std::string localHostName();
// Parses a numeric IPv4 or IPv6 address (IPv6 optionally with %scope).
bool parseNumericAddress(const std::string& text, IpAddress* address);
std::string formatAddress(const IpAddress& address);

// One network interface with its addresses (and the prefix length of each).
struct InterfaceInfo {
    std::string name;
    int index = 0;
    bool up = false;
    bool loopback = false;
    bool pointToPoint = false;
    bool multicast = false;
    int mtu = -1;
    std::vector<uint8_t> hardwareAddress;
    std::vector<IpAddress> addresses;
    std::vector<int> prefixLengths;
};
bool listInterfaces(std::vector<InterfaceInfo>* interfaces, int* error);

}  // namespace kiv::platform
