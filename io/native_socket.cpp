// NativeSocket on the platform socket layer.
#include "io/native_socket.h"

#include <algorithm>

namespace kiv {

namespace {

// Counts open OS handles. It goes up when create or the accepting constructor gains a handle, and
// down when close or the destructor swaps the handle to -1. Both use exchange(-1), so only one of
// them sees the real handle and the count drops once per socket.
std::atomic<int> liveSockets{0};

// The default class for failures that have no better match; the timeout class is only used when a
// wait with a limit runs out.
constexpr const char* SOCKET_EXCEPTION = "java/net/SocketException";
constexpr const char* TIMEOUT_EXCEPTION = "java/net/SocketTimeoutException";

}  // namespace

// A snapshot of an atomic: other threads may change it right after it is read.
int NativeSocket::liveCount() { return liveSockets.load(); }

// The accepted handle is already open, so this socket counts itself live at once. recordLocal then
// asks the OS for the local end of the new connection.
NativeSocket::NativeSocket(int acceptedHandle, const platform::IpAddress& peer, int peerPort)
    : kind_(platform::SocketKind::STREAM), handle_(acceptedHandle) {
    liveSockets.fetch_add(1);
    remoteAddress = peer;
    remotePort = peerPort;
    recordLocal();
}

// Runs only when the last reference goes, because the destructor is private. The exchange closes
// the handle only if close() has not already taken it. The close error is dropped, since nobody is
// left to read it.
NativeSocket::~NativeSocket() {
    int handle = handle_.exchange(-1);
    if (handle >= 0) {
        int error = 0;
        platform::closeSocket(handle, &error);
        liveSockets.fetch_sub(1);
    }
}

// errorClass_ can be set by a reader and a writer thread at once, so it is copied out under
// classLock_.
std::string NativeSocket::errorClass() const {
    std::lock_guard<std::mutex> guard(classLock_);
    return errorClass_;
}

// The class and the text sit under different locks (classLock_ here, the base class's error lock
// in setError), so each update is atomic on its own.
void NativeSocket::setFailure(const std::string& exceptionClass, const std::string& text) {
    {
        std::lock_guard<std::mutex> guard(classLock_);
        errorClass_ = exceptionClass;
    }
    setError(text);
}

// Connection refused maps to ConnectException and address in use to BindException; anything else
// stays SocketException. If both tests matched, BindException would win because it is checked
// last. An error of 0, or an OS message that comes back empty, gives the fallback text.
void NativeSocket::setSocketError(int error, const char* fallback) {
    const char* cls = SOCKET_EXCEPTION;
    if (platform::isConnectionRefusedError(error)) cls = "java/net/ConnectException";
    if (platform::isAddressInUseError(error)) cls = "java/net/BindException";
    std::string text = error != 0 ? platform::socketErrorText(error) : std::string();
    // Java's own words for a connection the peer dropped.
    if (text == "Connection reset by peer") text = "Connection reset";
    setFailure(cls, text.empty() ? std::string(fallback) : text);
}

// Called after bind, after connect and for accepted sockets, so localAddress and localPort hold
// what the OS reports. For example, after binding port 0 they hold the port the OS picked.
void NativeSocket::recordLocal() {
    platform::socketLocalAddress(handle_.load(), &localAddress, &localPort);
}

// addressLength chooses the socket's family; connect passes the remote address's length. The
// handle is stored and counted only on success.
bool NativeSocket::create(int addressLength) {
    int error = 0;
    int handle = platform::createSocket(kind_, addressLength, &error);
    if (handle < 0) {
        setSocketError(error, "Could not create socket.");
        return false;
    }
    handle_.store(handle);
    liveSockets.fetch_add(1);
    return true;
}

// On success the local fields are read back from the OS rather than copied from the arguments.
bool NativeSocket::bind(const platform::IpAddress& address, int port) {
    int error = 0;
    if (!platform::bindSocket(handle_.load(), address, port, &error)) {
        setSocketError(error, "Cannot bind to requested address.");
        return false;
    }
    recordLocal();
    return true;
}

// A backlog of 0 or less becomes 50.
bool NativeSocket::listen(int backlog) {
    int error = 0;
    if (!platform::listenSocket(handle_.load(), backlog > 0 ? backlog : 50, &error)) {
        setSocketError(error, "Cannot listen on port.");
        return false;
    }
    return true;
}

// A socket is created only if none exists yet. It binds only when a local address or a non-zero
// local port is asked for. A local address whose length differs from the remote's is replaced by
// an empty address of the remote's length, and only the port is kept.
bool NativeSocket::connect(const platform::IpAddress& remote, int port, const platform::IpAddress* local,
                           int localPortWanted, int timeoutMs) {
    if (handle_.load() < 0 && !create(remote.length)) return false;
    if (local || localPortWanted != 0) {
        platform::IpAddress any;
        any.length = remote.length;
        if (!bind(local && local->length == remote.length ? *local : any, localPortWanted)) return false;
    }
    int error = 0;
    if (!platform::connectSocket(handle_.load(), remote, port, timeoutMs, &error)) {
        // A timeout error is reported as SocketTimeoutException only when a limit was set. Without
        // a limit it goes through the normal mapping.
        if (timeoutMs > 0 && platform::isTimedOutError(error)) {
            setFailure(TIMEOUT_EXCEPTION, "Connect timed out");
        } else {
            setSocketError(error, "Cannot connect to the destination.");
        }
        return false;
    }
    // Small writes go out at once: request/response exchanges over loopback
    // would otherwise wait for delayed acknowledgements.
    platform::setSocketOption(handle_.load(), platform::SocketOption::NO_DELAY, 1, &error);
    // The remote fields change only after a connect succeeds, so a failed attempt leaves them as
    // they were.
    remoteAddress = remote;
    remotePort = port;
    recordLocal();
    return true;
}

// Reads the timeout and handle once. A negative handle means close has already swapped it out.
// With no timeout this returns at once and the caller's own OS call does the blocking. Otherwise:
// ready > 0 means data is waiting, 0 means the limit passed (the caller's text is used), and a
// negative value is an OS error.
bool NativeSocket::waitForInput(const char* timeoutText) {
    int timeout = timeoutMs_.load();
    int handle = handle_.load();
    if (handle < 0) {
        setFailure(SOCKET_EXCEPTION, "Socket closed");
        return false;
    }
    if (timeout <= 0) return true;
    int error = 0;
    int ready = platform::waitReadable(handle, timeout, &error);
    if (ready > 0) return true;
    if (ready == 0) {
        setFailure(TIMEOUT_EXCEPTION, timeoutText);
    } else {
        setSocketError(error, "Error reading from socket.");
    }
    return false;
}

// Holds readLock_, so close cannot free the listening handle while an accept waits on it. The
// message tells a closed socket apart from one that was never created.
NativeSocket* NativeSocket::accept() {
    std::lock_guard<std::mutex> guard(readLock_);
    if (handle_.load() < 0) {
        setFailure(SOCKET_EXCEPTION, isClosed() ? "Socket closed" : "Socket not created.");
        return nullptr;
    }
    if (!waitForInput("Accept timed out")) return nullptr;
    platform::IpAddress peer;
    int peerPort = 0;
    int error = 0;
    int accepted = platform::acceptSocket(handle_.load(), &peer, &peerPort, &error);
    if (accepted < 0) {
        // Closed by another thread while waiting: Java reports the closed socket.
        if (isClosed()) {
            setFailure(SOCKET_EXCEPTION, "Socket closed");
        } else {
            setSocketError(error, "Could not accept connection.");
        }
        return nullptr;
    }
    // The new socket counts itself live and belongs to the caller, who must release it.
    return new NativeSocket(accepted, peer, peerPort);
}

// A negative count becomes 0 bytes. A return of 0 is a real empty datagram. A negative return
// means failure, and it is passed through with the error kept.
int64_t NativeSocket::receiveDatagram(void* buffer, int64_t count, platform::IpAddress* from, int* fromPort) {
    std::lock_guard<std::mutex> guard(readLock_);
    if (isClosed() || handle_.load() < 0) {
        setFailure(SOCKET_EXCEPTION, "Socket closed");
        return -1;
    }
    if (!waitForInput("Receive timed out")) return -1;
    int error = 0;
    int64_t n = platform::receiveDatagram(handle_.load(), buffer, static_cast<size_t>(std::max<int64_t>(count, 0)),
                                          from, fromPort, &error);
    if (n < 0) {
        if (isClosed()) {
            setFailure(SOCKET_EXCEPTION, "Socket closed");
        } else {
            setSocketError(error, "Could not read datagram");
        }
    }
    return n;
}

// Runs under writeLock_, so it can overlap a receive on another thread but not close's release of
// the handle.
bool NativeSocket::sendDatagram(const void* buffer, int64_t count, const platform::IpAddress& to, int port) {
    std::lock_guard<std::mutex> guard(writeLock_);
    if (isClosed() || handle_.load() < 0) {
        setFailure(SOCKET_EXCEPTION, "Socket closed");
        return false;
    }
    int error = 0;
    if (platform::sendDatagram(handle_.load(), buffer, static_cast<size_t>(count), to, port, &error) < 0) {
        setSocketError(error, "Could not send datagram");
        return false;
    }
    return true;
}

// With no handle, error stays 0, so the fallback text is reported.
bool NativeSocket::getOption(platform::SocketOption option, int* value) {
    int error = 0;
    if (handle_.load() < 0 || !platform::getSocketOption(handle_.load(), option, value, &error)) {
        setSocketError(error, "Could not get parameter value.");
        return false;
    }
    return true;
}

// As with getOption, a missing handle gives the fallback text.
bool NativeSocket::setOption(platform::SocketOption option, int value) {
    int error = 0;
    if (handle_.load() < 0 || !platform::setSocketOption(handle_.load(), option, value, &error)) {
        setSocketError(error, "Could not set parameter value.");
        return false;
    }
    return true;
}

// Sets outputShutDown so that later writeGuarded and writeNow calls fail with "Socket output is
// shutdown" instead of reaching the OS.
bool NativeSocket::shutdownOutput() {
    std::lock_guard<std::mutex> guard(writeLock_);
    int error = 0;
    if (handle_.load() < 0 || !platform::shutdownSocketOutput(handle_.load(), &error)) {
        setSocketError(error, "Socket not connected.");
        return false;
    }
    outputShutDown = true;
    return true;
}

// Two phases. First, shutting the socket down wakes any thread blocked in read, accept or receive.
// Second, taking both locks waits until those threads have left. Only then is the handle swapped
// out and closed, so its number cannot be reused while a call still holds it. Through closeOnce,
// isClosed() is already true, so the woken calls report "Socket closed".
bool NativeSocket::close() {
    int handle = handle_.load();
    if (handle < 0) return true;
    // Wakes readers, accepts and receives; they leave with "Socket closed"
    // and release their locks, after which the handle can go.
    platform::shutdownSocket(handle);
    // scoped_lock takes both mutexes without deadlocking against a thread that holds just one of
    // them.
    std::scoped_lock both(readLock_, writeLock_);
    handle = handle_.exchange(-1);
    // Checked again because another close may have taken the handle while this one waited for the
    // locks.
    if (handle < 0) return true;
    liveSockets.fetch_sub(1);
    int error = 0;
    if (!platform::closeSocket(handle, &error)) {
        setSocketError(error, "Could not close socket.");
        return false;
    }
    return true;
}

// The direction argument is ignored; only "closed" and "no handle" are told apart.
bool NativeSocket::checkOpen(bool) {
    if (isClosed() || handle_.load() < 0) {
        setFailure(SOCKET_EXCEPTION, isClosed() ? "Socket closed" : "Socket not connected.");
        return false;
    }
    return true;
}

// Uses readLock_ instead of the base class's shared lock, so a write can run while a read waits.
// Returns 0 on failure with the error kept, and -1 after input shutdown.
int64_t NativeSocket::readGuarded(void* buffer, int64_t count) {
    std::lock_guard<std::mutex> guard(readLock_);
    if (!checkOpen(true)) return 0;
    if (inputShutDown) return -1;
    return read(buffer, count);
}

bool NativeSocket::writeGuarded(const void* buffer, int64_t count) {
    std::lock_guard<std::mutex> guard(writeLock_);
    if (!checkOpen(false)) return false;
    if (outputShutDown) {
        setFailure(SOCKET_EXCEPTION, "Socket output is shutdown");
        return false;
    }
    return write(buffer, count);
}

// Returns a positive count, -1 for end of stream (a non-positive count or the peer closing), or 0
// for a failure with the error kept. Callers hold readLock_, so the handle stays valid during the
// call.
int64_t NativeSocket::read(void* buffer, int64_t count) {
    if (count <= 0) return -1;
    if (!waitForInput("Read timed out")) return 0;
    int error = 0;
    int64_t n = platform::receiveSocket(handle_.load(), buffer, static_cast<size_t>(count), &error);
    if (n > 0) return n;
    if (n == 0) return -1;   // the peer closed its end
    if (isClosed()) {
        setFailure(SOCKET_EXCEPTION, "Socket closed");
    } else {
        setSocketError(error, "Error reading from socket.");
    }
    return 0;
}

// Loops over partial sends. A send of 0 is treated as failure, so the loop cannot spin forever.
bool NativeSocket::write(const void* buffer, int64_t count) {
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    while (count > 0) {
        int error = 0;
        int64_t n = platform::sendSocket(handle_.load(), bytes, static_cast<size_t>(count), &error);
        if (n <= 0) {
            if (isClosed()) {
                setFailure(SOCKET_EXCEPTION, "Socket closed");
            } else {
                setSocketError(error, "Error writing to socket.");
            }
            return false;
        }
        bytes += n;
        count -= n;
    }
    return true;
}

// Never blocks. Returns -2 when another reader holds the lock, when count is 0 or less, or when no
// data is ready; the caller then retries on a worker. Otherwise it follows read's convention:
// bytes read, -1 at end, 0 on failure.
int64_t NativeSocket::readNow(void* buffer, int64_t count) {
    std::unique_lock<std::mutex> guard(readLock_, std::try_to_lock);
    // Another thread is reading: this read queues behind it on a worker.
    if (!guard.owns_lock() || count <= 0) return -2;
    if (!checkOpen(true)) return 0;
    if (inputShutDown) return -1;
    int error = 0;
    int64_t n = platform::receiveSocketNow(handle_.load(), buffer, static_cast<size_t>(count), &error);
    if (n > 0) return n;
    if (n == 0) return -1;
    if (platform::isWouldBlockError(error)) return -2;
    setSocketError(error, "Error reading from socket.");
    return 0;
}

// Returns the bytes sent before the socket would block; this is 0 if the lock was busy. Returns -1
// on failure. For example, with count 100, if 60 bytes go out and the next send would block, it
// returns 60 and the caller still owes 40.
int64_t NativeSocket::writeNow(const void* buffer, int64_t count) {
    std::unique_lock<std::mutex> guard(writeLock_, std::try_to_lock);
    if (!guard.owns_lock()) return 0;
    if (!checkOpen(false)) return -1;
    if (outputShutDown) {
        setFailure(SOCKET_EXCEPTION, "Socket output is shutdown");
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    int64_t sent = 0;
    while (sent < count) {
        int error = 0;
        int64_t n = platform::sendSocketNow(handle_.load(), bytes + sent, static_cast<size_t>(count - sent), &error);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && platform::isWouldBlockError(error)) break;
        setSocketError(error, "Error writing to socket.");
        return -1;
    }
    return sent;
}

// Takes readLock_ so the repeated reads of the base skip cannot interleave with another thread's
// reads.
int64_t NativeSocket::skip(int64_t count) {
    std::lock_guard<std::mutex> guard(readLock_);
    return PlatformStream::skip(count);
}

}  // namespace kiv
