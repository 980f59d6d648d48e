// Console output. Standard output and standard error are written with plain
// write calls so that output from several threads is never interleaved within
// one call and nothing is held back in a C library buffer.
#include "platform/console.h"

#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string>

namespace kiv::platform {

namespace {

std::mutex& consoleMutex() {
    static std::mutex mutex;
    return mutex;
}

void writeFully(int fd, const void* bytes, size_t count) {
    auto* at = static_cast<const char*>(bytes);
    std::lock_guard<std::mutex> guard(consoleMutex());
    while (count > 0) {
        ssize_t done = ::write(fd, at, count);
        if (done < 0) {
            if (errno == EINTR) continue;
            return;   // a closed console loses the text; there is nowhere to report it
        }
        at += done;
        count -= static_cast<size_t>(done);
    }
}

}  // namespace

void writeStdout(const void* bytes, size_t count) { writeFully(STDOUT_FILENO, bytes, count); }

void writeStderr(const void* bytes, size_t count) { writeFully(STDERR_FILENO, bytes, count); }

void flushConsole() {
    // Nothing is buffered above the descriptors.
}

void debugOutput(std::string_view text) { writeStderr(text.data(), text.size()); }

void showMessageBox(std::string_view caption, std::string_view text) {
    // The dialog on a display comes with the window layer; the text always goes
    // to standard error so that it is seen without one.
    std::string line;
    line.reserve(caption.size() + text.size() + 3);
    line.append(caption).append(": ").append(text).append("\n");
    writeStderr(line.data(), line.size());
}

}  // namespace kiv::platform
