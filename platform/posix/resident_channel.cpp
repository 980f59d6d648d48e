// The resident channel on an abstract AF_UNIX sequenced-packet socket. Each
// message is one packet: a four-letter request or reply, then for a launch
// the arguments, the working directory and the environment as
// counted, zero-terminated texts, with the launch's standard input, output
// and error passed as descriptors. The abstract name vanishes with the last
// descriptor of its holder, so a killed resident leaves nothing to clean up.
#include "platform/resident_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>

extern char** environ;

namespace kiv::platform {

namespace {

constexpr size_t MAX_PACKET = 256 * 1024;

socklen_t addressOf(const std::string& name, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // Abstract namespace: a leading zero byte, then the name (cut to fit).
    size_t n = std::min(name.size(), sizeof address->sun_path - 1);
    std::memcpy(address->sun_path + 1, name.data(), n);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

// The peer's credentials; false unless it runs as this process's user.
bool peerIsSameUser(int fd, int* pid) {
    ucred cred{};
    socklen_t length = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) return false;
    if (pid) *pid = cred.pid;
    return cred.uid == geteuid();
}

int connectTo(const std::string& name) {
    int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un address;
    socklen_t length = addressOf(name, &address);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool sendPacket(int fd, const std::string& bytes, const int* fds = nullptr, int fdCount = 0) {
    iovec io{const_cast<char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(3 * sizeof(int))];
    if (fdCount > 0) {
        message.msg_control = control;
        message.msg_controllen = CMSG_SPACE(static_cast<size_t>(fdCount) * sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(static_cast<size_t>(fdCount) * sizeof(int));
        std::memcpy(CMSG_DATA(header), fds, static_cast<size_t>(fdCount) * sizeof(int));
    }
    ssize_t sent;
    do sent = sendmsg(fd, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(bytes.size());
}

// One packet, waiting at most timeoutMs (-1: no limit); descriptors that came
// with it are stored in fds (up to three), the rest closed.
std::optional<std::string> receivePacket(int fd, int timeoutMs, std::vector<int>* fds = nullptr) {
    pollfd p{fd, POLLIN, 0};
    int ready;
    do ready = poll(&p, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0) return std::nullopt;
    std::string bytes(MAX_PACKET, '\0');
    iovec io{bytes.data(), bytes.size()};
    msghdr message{};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(8 * sizeof(int))];
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    do n = recvmsg(fd, &message, MSG_CMSG_CLOEXEC);
    while (n < 0 && errno == EINTR);
    for (cmsghdr* h = CMSG_FIRSTHDR(&message); h; h = CMSG_NXTHDR(&message, h)) {
        if (h->cmsg_level != SOL_SOCKET || h->cmsg_type != SCM_RIGHTS) continue;
        size_t count = (h->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int received;
            std::memcpy(&received, CMSG_DATA(h) + i * sizeof(int), sizeof received);
            if (fds && fds->size() < 3) fds->push_back(received);
            else close(received);
        }
    }
    if (n <= 0 || (message.msg_flags & MSG_TRUNC)) return std::nullopt;
    bytes.resize(static_cast<size_t>(n));
    return bytes;
}

void appendTexts(std::string& out, const std::vector<std::string>& texts) {
    out += std::to_string(texts.size());
    out += '\0';
    for (const std::string& t : texts) {
        out += t;
        out += '\0';
    }
}

// Reads the next zero-terminated text at pos.
bool nextText(const std::string& in, size_t& pos, std::string* out) {
    size_t end = in.find('\0', pos);
    if (end == std::string::npos) return false;
    *out = in.substr(pos, end - pos);
    pos = end + 1;
    return true;
}

bool nextTexts(const std::string& in, size_t& pos, std::vector<std::string>* out) {
    std::string count;
    if (!nextText(in, pos, &count) || count.empty() || count.size() > 6) return false;
    for (char c : count)
        if (c < '0' || c > '9') return false;
    size_t n = std::stoul(count);
    for (size_t i = 0; i < n; ++i) {
        std::string t;
        if (!nextText(in, pos, &t)) return false;
        out->push_back(std::move(t));
    }
    return true;
}

std::string request(const std::string& name, const std::string& what, int timeoutMs, bool* listening, int* pid) {
    int fd = connectTo(name);
    if (fd < 0) return {};
    if (listening) *listening = true;
    std::string reply;
    if (peerIsSameUser(fd, pid) && sendPacket(fd, what)) {
        if (auto packet = receivePacket(fd, timeoutMs)) reply = *packet;
    }
    close(fd);
    return reply;
}

// Starts the launch as a child with the client's streams, directory and
// environment; the child's pid, or -1.
int startServedChild(const std::string& program, const std::string& marker, const std::vector<int>& streams,
                     const std::vector<std::string>& arguments, const std::string& directory,
                     std::vector<std::string> environment, int listener) {
    environment.push_back(marker + "=1");
    std::vector<char*> argv, envp;
    std::string program0 = program;
    argv.push_back(program0.data());
    std::vector<std::string> args = arguments;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only async-signal-safe calls until exec.
    close(listener);
    for (int i = 0; i < 3; ++i) dup2(streams[static_cast<size_t>(i)], i);
    if (chdir(directory.c_str()) != 0) _exit(126);
    signal(SIGPIPE, SIG_DFL);
    execve(program0.c_str(), argv.data(), envp.data());
    _exit(127);
}

int exitStatusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 1;
}

}  // namespace

ResidentProbe probeResident(const std::string& name, int timeoutMs) {
    ResidentProbe probe;
    probe.answered = request(name, "PING", timeoutMs, &probe.listening, &probe.pid) == "PONG";
    return probe;
}

bool askResidentToQuit(const std::string& name, int timeoutMs) {
    return request(name, "QUIT", timeoutMs, nullptr, nullptr) == "BYE.";
}

bool serveAsResident(const std::string& name, const std::string& program, const std::string& servedMarker) {
    int listener = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener < 0) return false;
    sockaddr_un address;
    socklen_t length = addressOf(name, &address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 16) != 0) {
        close(listener);
        return false;
    }
    std::map<int, int> clientOfChild;  // child pid -> client socket waiting for its status
    bool quit = false;
    while (!quit) {
        // Children that ended report their status to the launch that asked.
        int status;
        pid_t ended;
        while ((ended = waitpid(-1, &status, WNOHANG)) > 0) {
            auto it = clientOfChild.find(ended);
            if (it == clientOfChild.end()) continue;
            sendPacket(it->second, "EXIT" + std::to_string(exitStatusOf(status)));
            close(it->second);
            clientOfChild.erase(it);
        }
        pollfd p{listener, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::vector<int> streams;
        std::optional<std::string> packet;
        if (peerIsSameUser(client, nullptr)) packet = receivePacket(client, 2000, &streams);
        bool keepClient = false;
        if (packet && *packet == "PING") {
            sendPacket(client, "PONG");
        } else if (packet && *packet == "QUIT") {
            sendPacket(client, "BYE.");
            quit = true;
        } else if (packet && packet->rfind("RUN", 0) == 0 && streams.size() == 3) {
            size_t pos = 4;
            std::vector<std::string> arguments, environment;
            std::string directory;
            if (packet->size() > 3 && (*packet)[3] == '\0' && nextTexts(*packet, pos, &arguments) &&
                nextText(*packet, pos, &directory) && nextTexts(*packet, pos, &environment)) {
                int pid = startServedChild(program, servedMarker, streams, arguments, directory, environment,
                                           listener);
                if (pid > 0 && sendPacket(client, "TOOK")) {
                    clientOfChild[pid] = client;
                    keepClient = true;
                }
            }
        }
        for (int fd : streams) close(fd);
        if (!keepClient) close(client);
    }
    close(listener);
    for (auto& [pid, client] : clientOfChild) close(client);
    return true;
}

std::optional<int> runInResident(const std::string& name, const std::vector<std::string>& arguments) {
    int fd = connectTo(name);
    if (fd < 0) return std::nullopt;
    char directory[4096];
    std::vector<std::string> environment;
    for (char** e = environ; e && *e; ++e) environment.emplace_back(*e);
    std::string packet("RUN", 4);
    appendTexts(packet, arguments);
    packet += getcwd(directory, sizeof directory) ? directory : "/";
    packet += '\0';
    appendTexts(packet, environment);
    const int streams[3] = {0, 1, 2};
    std::optional<int> result;
    if (peerIsSameUser(fd, nullptr) && sendPacket(fd, packet, streams, 3)) {
        auto took = receivePacket(fd, 2000);
        if (took && *took == "TOOK") {
            // From here the program runs in the resident's child: wait for its end.
            auto done = receivePacket(fd, -1);
            result = (done && done->rfind("EXIT", 0) == 0) ? std::atoi(done->c_str() + 4) : 1;
        }
    }
    close(fd);
    return result;
}

}  // namespace kiv::platform

namespace kiv::platform {

std::string residentChannelName(const std::string& hostText) {
    std::string name = hostText + ":" + std::to_string(geteuid());
    if (const char* tag = std::getenv("KIV_RESIDENT_TAG"); tag && *tag) name += std::string(":") + tag;
    return name;
}

}  // namespace kiv::platform
