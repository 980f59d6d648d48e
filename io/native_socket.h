// NativeSocket: one open OS socket (stream or datagram, connected or
// listening) as a reference-counted PlatformStream. A connected stream
// socket is its own byte stream: the Java socket's input and output streams
// both drive this object. Reads and writes take separate locks so that one
// thread may read while another writes; close wakes every thread waiting on
// the socket (accept, receive, read) and frees the OS handle only after they
// have left it, so a handle number is never reused under a waiting call.
//
// Failures keep a text and the Java exception class that fits (for example
// java/net/SocketTimeoutException "Read timed out"), so natives raise what a
// Java program expects to catch.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "io/platform_stream.h"
#include "platform/sockets.h"

namespace kiv {

class NativeSocket : public PlatformStream {
public:
    explicit NativeSocket(platform::SocketKind kind) : kind_(kind) {}
    // Takes an accepted handle and reads both addresses from the OS.
    NativeSocket(int acceptedHandle, const platform::IpAddress& peer, int peerPort);

    // --- set-up, each false with the error kept ---
    bool create(int addressLength);
    bool bind(const platform::IpAddress& address, int port);
    bool listen(int backlog);
    // Creates the socket for the remote family, binds when a local address
    // or port is given, then connects (timeoutMs 0: no limit).
    bool connect(const platform::IpAddress& remote, int remotePort, const platform::IpAddress* local, int localPort,
                 int timeoutMs);
    // A new connected socket, or nullptr with the error kept (timeouts after
    // the socket's read timeout give java/net/SocketTimeoutException).
    NativeSocket* accept();

    // --- datagrams ---
    // The datagram's length, 0 for an empty one; -1 with the error kept.
    int64_t receiveDatagram(void* buffer, int64_t count, platform::IpAddress* from, int* fromPort);
    bool sendDatagram(const void* buffer, int64_t count, const platform::IpAddress& to, int port);

    bool getOption(platform::SocketOption option, int* value);
    bool setOption(platform::SocketOption option, int value);
    bool shutdownOutput();

    // The read timeout of reads, accepts and receives, 0 for none.
    void setTimeout(int ms) { timeoutMs_.store(ms < 0 ? 0 : ms); }
    int timeout() const { return timeoutMs_.load(); }

    // Filled by connect, accept and bind.
    platform::IpAddress remoteAddress, localAddress;
    int remotePort = 0, localPort = 0;

    std::string errorClass() const override;
    // Sets the text and the Java class together.
    void setFailure(const std::string& exceptionClass, const std::string& text);
    // The OS message for `error` with the class it maps to (connection
    // refused, address in use, ...), or the fallback as a SocketException.
    void setSocketError(int error, const char* fallback);

    // PlatformStream
    bool close() override;
    int64_t read(void* buffer, int64_t count) override;
    bool write(const void* buffer, int64_t count) override;
    int64_t readGuarded(void* buffer, int64_t count) override;
    bool writeGuarded(const void* buffer, int64_t count) override;
    bool checkOpen(bool forReading) override;
    bool mayBlock() override { return true; }
    int64_t skip(int64_t count) override;
    int64_t readNow(void* buffer, int64_t count) override;
    int64_t writeNow(const void* buffer, int64_t count) override;

    // Sockets alive in the process (a diagnostic the tests read).
    static int liveCount();

private:
    ~NativeSocket() override;
    void recordLocal();
    // Waits for data within the timeout; false with the error kept.
    bool waitForInput(const char* timeoutText);

    platform::SocketKind kind_;
    std::atomic<int> handle_{-1};
    std::atomic<int> timeoutMs_{0};
    // Held by every call that uses the handle for reading or for writing;
    // close takes both before it frees the handle.
    std::mutex readLock_, writeLock_;
    mutable std::mutex classLock_;
    std::string errorClass_ = "java/io/IOException";
};

}  // namespace kiv
