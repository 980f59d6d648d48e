/*
 * Sends a byte string to a TCP server over one short connection. The host and port are resolved,
 * then connectWithin tries each address in turn until one connects within the time limit. All
 * bytes are written and the socket is closed; no reply is read. True only when every byte was
 * handed to the socket.
 */
#include "platform/server_connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace kiv::platform {

namespace {

// Connects with a time limit: non-blocking connect, then a wait for writability.
int connectWithin(const addrinfo* address, int timeoutMs) {
    // The socket starts non-blocking. An immediate connect skips the wait; otherwise only
    // EINPROGRESS, followed by writability within the limit and a zero SO_ERROR, counts as
    // connected.
    int fd = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
    if (fd < 0) return -1;
    if (connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (errno != EINPROGRESS || poll(&p, 1, timeoutMs) != 1 ||
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            close(fd);
            return -1;
        }
    }
    // Back to blocking, so the send loop waits for buffer space instead of getting EAGAIN.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

bool sendToServer(const std::string& host, int port, const std::string& bytes, int timeoutMs) {
    if (port <= 0 || port > 65535) return false;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    int fd = -1;
    // Stops at the first address that connects; the limit applies per address, so the total wait
    // can be a multiple of timeoutMs.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) fd = connectWithin(a, timeoutMs);
    freeaddrinfo(found);
    if (fd < 0) return false;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of SIGPIPE.
        ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // A zero return or any error other than EINTR stops sending, and the function then returns
        // false.
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    close(fd);
    return sent == bytes.size();
}

}  // namespace kiv::platform
