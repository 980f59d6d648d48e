// Whole-file writes that never leave a half-written file: the bytes go to a
// fresh temporary file in the same directory, which is renamed over the target
// only after every byte has been written and flushed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/paths.h"

namespace kiv::platform {

namespace {

bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t done = ::write(fd, bytes, size);
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// The process's file-creation mask. Reading it with umask() would change it for
// a moment under other threads, so it is read from /proc; 022 when unknown.
mode_t currentUmask() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 022;
    mode_t mask = 022;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        unsigned value;
        if (std::sscanf(line, "Umask: %o", &value) == 1) {
            mask = static_cast<mode_t>(value);
            break;
        }
    }
    std::fclose(status);
    return mask;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const void* data, size_t size,
                         bool executable, std::string* errorText) {
    auto fail = [&](const std::string& what, int code) {
        if (errorText) *errorText = what + ": " + lastErrorText(code);
        return false;
    };
    std::string directory = directoryOf(path);
    std::string temp = joinPath(directory.empty() ? "." : directory,
                                "." + baseNameOf(path) + ".tmp-XXXXXX");
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return fail(path, errno);
    mode_t mode = (executable ? 0777 : 0666) & ~currentUmask();
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, static_cast<const uint8_t*>(data), size) &&
              ::fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(path, code);
    }
    return true;
}

}  // namespace kiv::platform
