// The resident channel on an abstract AF_UNIX sequenced-packet socket. Each
// message is one packet: a four-letter request or reply, then for a launch
// the arguments, the working directory and the environment as
// counted, zero-terminated texts, with the launch's standard input, output
// and error passed as descriptors. The abstract name vanishes with the last
// descriptor of its holder, so a killed resident leaves nothing to clean up.
//
// A served program runs in a session of its own, so that nothing typed at
// the resident's terminal reaches it. The launch that asked stays connected
// while it runs: the interrupt, termination, hang-up and quit signals it gets
// (Ctrl-C at its terminal) are passed on as "SIG" packets and the resident
// raises them in the program; a launch that goes away unasked hangs the
// program up, as closing its terminal would.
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
    setsid();
    for (int i = 0; i < 3; ++i) dup2(streams[static_cast<size_t>(i)], i);
    if (chdir(directory.c_str()) != 0) _exit(126);
    for (int s : {SIGPIPE, SIGCHLD, SIGINT, SIGTERM, SIGHUP, SIGQUIT}) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program0.c_str(), argv.data(), envp.data());
    _exit(127);
}

// The signals a launch passes on to the program it handed over.
bool isForwardedSignal(int signo) { return signo == SIGINT || signo == SIGTERM || signo == SIGHUP || signo == SIGQUIT; }

// Self-pipes written by signal handlers, so that a poll loop wakes for them.
int childEndedPipe[2] = {-1, -1};
int launchSignalPipe[2] = {-1, -1};

void onChildEnded(int) {
    int saved = errno;
    char c = 0;
    [[maybe_unused]] ssize_t n = write(childEndedPipe[1], &c, 1);
    errno = saved;
}

void onLaunchSignal(int signo) {
    int saved = errno;
    char c = static_cast<char>(signo);
    [[maybe_unused]] ssize_t n = write(launchSignalPipe[1], &c, 1);
    errno = saved;
}

bool makeSignalPipe(int fds[2]) {
    if (fds[0] >= 0) return true;
    return pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0;
}

void drain(int fd) {
    char buffer[64];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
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
    if (!makeSignalPipe(childEndedPipe)) return false;
    int listener = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener < 0) return false;
    sockaddr_un address;
    socklen_t length = addressOf(name, &address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 16) != 0) {
        close(listener);
        return false;
    }
    struct sigaction onChild = {};
    onChild.sa_handler = onChildEnded;
    sigemptyset(&onChild.sa_mask);
    onChild.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &onChild, nullptr);

    std::map<int, int> clientOfChild;  // child pid -> launch waiting for its status
    // After a quit request the name is given up at once, but programs still
    // running are seen to their end so that their launches get their status.
    bool quit = false;
    while (!quit || !clientOfChild.empty()) {
        if (quit && listener >= 0) {
            close(listener);
            listener = -1;
        }
        // Children that ended report their status to the launch that asked.
        int status;
        pid_t ended;
        while ((ended = waitpid(-1, &status, WNOHANG)) > 0) {
            auto it = clientOfChild.find(ended);
            if (it == clientOfChild.end()) continue;
            if (it->second >= 0) {
                sendPacket(it->second, "EXIT" + std::to_string(exitStatusOf(status)));
                close(it->second);
            }
            clientOfChild.erase(it);
        }
        // A closed listener (-1) is left out of poll.
        std::vector<pollfd> watched{{listener, POLLIN, 0}, {childEndedPipe[0], POLLIN, 0}};
        std::vector<int> watchedChild{0, 0};
        for (auto& [pid, client] : clientOfChild) {
            if (client < 0) continue;
            watched.push_back({client, POLLIN, 0});
            watchedChild.push_back(pid);
        }
        // The pipe wakes the loop for ended children; the time-out is only a backstop.
        if (poll(watched.data(), watched.size(), 1000) <= 0) continue;
        if (watched[1].revents) drain(childEndedPipe[0]);
        // A running launch sent a signal for its program, or went away.
        for (size_t i = 2; i < watched.size(); ++i) {
            if (!watched[i].revents) continue;
            int pid = watchedChild[i];
            int& client = clientOfChild[pid];
            auto packet = (watched[i].revents & POLLIN) ? receivePacket(client, 0) : std::nullopt;
            if (packet && packet->size() > 3 && packet->compare(0, 3, "SIG") == 0) {
                int signo = std::atoi(packet->c_str() + 3);
                // The child is not reaped before its launch hears of it, so the pid is still ours.
                if (isForwardedSignal(signo)) kill(pid, signo);
            } else if (!packet) {
                kill(pid, SIGHUP);
                close(client);
                client = -1;
            }
        }
        if (!(watched[0].revents & POLLIN)) continue;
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
                } else if (pid > 0) {
                    clientOfChild[pid] = -1;
                    kill(pid, SIGHUP);
                }
            }
        }
        for (int fd : streams) close(fd);
        if (!keepClient) close(client);
    }
    if (listener >= 0) close(listener);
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
    if (!makeSignalPipe(launchSignalPipe) || !peerIsSameUser(fd, nullptr) || !sendPacket(fd, packet, streams, 3)) {
        close(fd);
        return result;
    }
    // From here signals that would end this launch go to the program instead.
    struct sigaction forward = {}, previous[4];
    forward.sa_handler = onLaunchSignal;
    sigemptyset(&forward.sa_mask);
    forward.sa_flags = SA_RESTART;
    const int forwarded[4] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    for (int i = 0; i < 4; ++i) sigaction(forwarded[i], &forward, &previous[i]);
    auto took = receivePacket(fd, 2000);
    if (took && *took == "TOOK") {
        // The program runs in the resident's child: wait for its end.
        for (;;) {
            pollfd p[2] = {{fd, POLLIN, 0}, {launchSignalPipe[0], POLLIN, 0}};
            int ready = poll(p, 2, -1);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) {
                result = 1;   // the program may have run: never run it a second time here
                break;
            }
            if (p[1].revents) {
                char signals[16];
                ssize_t n = read(launchSignalPipe[0], signals, sizeof signals);
                for (ssize_t i = 0; i < n; ++i) sendPacket(fd, "SIG" + std::to_string(signals[i]));
            }
            if (p[0].revents) {
                auto done = receivePacket(fd, 0);
                result = (done && done->rfind("EXIT", 0) == 0) ? std::atoi(done->c_str() + 4) : 1;
                break;
            }
        }
    } else {
        // The resident did not take the launch: this process runs it after all,
        // so any signal that came meanwhile is this process's own again.
        result = std::nullopt;
    }
    for (int i = 0; i < 4; ++i) sigaction(forwarded[i], &previous[i], nullptr);
    close(fd);
    if (!result) {
        char signals[16];
        ssize_t n = read(launchSignalPipe[0], signals, sizeof signals);
        for (ssize_t i = 0; i < n; ++i) raise(signals[i]);
    }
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
