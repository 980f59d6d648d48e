// Console output. Standard output and standard error are written with plain
// write calls so that output from several threads is never interleaved within
// one call and nothing is held back in a C library buffer.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>

namespace kiv::platform {

namespace {

std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

bool writeFully(int fd, const void* bytes, size_t count) {
    auto* at = static_cast<const char*>(bytes);
    std::lock_guard<std::mutex> guard(consoleMutex());
    while (count > 0) {
        ssize_t done = ::write(fd, at, count);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += done;
        count -= static_cast<size_t>(done);
    }
    return true;
}

// Where debug output goes, decided once from KIV_DEBUG: -1 nowhere,
// otherwise a descriptor (standard error or the named file, opened for
// appending). A file that cannot be opened silences the output.
int debugDescriptor() {
    static const int fd = [] {
        const char* target = std::getenv("KIV_DEBUG");
        if (target == nullptr || *target == '\0') return -1;
        if (std::string(target) == "stderr") return static_cast<int>(STDERR_FILENO);
        return ::open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return fd;
}

}  // namespace

bool writeStdout(const void* bytes, size_t count) { return writeFully(STDOUT_FILENO, bytes, count); }

bool writeStderr(const void* bytes, size_t count) { return writeFully(STDERR_FILENO, bytes, count); }

void flushConsole() {
    // Nothing is buffered above the descriptors.
}

bool debugOutputEnabled() { return debugDescriptor() >= 0; }

void debugOutput(std::string_view text) {
    int fd = debugDescriptor();
    if (fd >= 0) writeFully(fd, text.data(), text.size());
}

void showMessageBox(std::string_view caption, std::string_view text) {
    // The dialog on a display comes with the window layer; the text always goes
    // to standard error so that it is seen without one.
    std::string line;
    line.reserve(caption.size() + text.size() + 3);
    line.append(caption).append(": ").append(text).append("\n");
    writeStderr(line.data(), line.size());
}

}  // namespace kiv::platform
