// ReadFile: positioned reads from an open file, and whole-file reads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace kiv::platform {

ReadFile::~ReadFile() { close(); }

// The moved-from object gets -1, so its destructor and close() leave the descriptor alone.
ReadFile::ReadFile(ReadFile&& other) noexcept : fd_(other.fd_), lastError_(other.lastError_) {
    other.fd_ = -1;
}

ReadFile& ReadFile::operator=(ReadFile&& other) noexcept {
    // The self check keeps close() from shutting the descriptor that is being kept.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        lastError_ = other.lastError_;
        other.fd_ = -1;
    }
    return *this;
}

bool ReadFile::open(const std::string& path) {
    // A file already open is closed first, so one object holds at most one descriptor.
    close();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        lastError_ = errno;
        return false;
    }
    struct stat facts;
    if (fstat(fd_, &facts) == 0 && S_ISDIR(facts.st_mode)) {
        lastError_ = EISDIR;
        close();
        return false;
    }
    return true;
}

int64_t ReadFile::size() const {
    struct stat facts;
    if (fd_ < 0 || fstat(fd_, &facts) != 0) {
        lastError_ = fd_ < 0 ? EBADF : errno;
        return -1;
    }
    return facts.st_size;
}

int64_t ReadFile::readAt(uint64_t offset, void* buffer, size_t count) const {
    if (fd_ < 0) {
        lastError_ = EBADF;
        return -1;
    }
    // pread may return fewer bytes than asked before the end: keep reading.
    size_t done = 0;
    auto* out = static_cast<uint8_t*>(buffer);
    while (done < count) {
        // pread takes its own offset and leaves the descriptor's position untouched; the total is
        // short only at end of file, so offset 10 and count 100 on a 50-byte file return 40.
        ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            lastError_ = errno;
            return -1;
        }
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

void ReadFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Reads 4096-byte blocks at a growing offset until a read returns 0; an empty file gives an empty
// vector, while a failed open or read gives nullopt.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path) {
    ReadFile file;
    if (!file.open(path)) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    for (uint64_t offset = 0;;) {
        int64_t got = file.readAt(offset, block, sizeof block);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.insert(bytes.end(), block, block + got);
        offset += static_cast<uint64_t>(got);
    }
    return bytes;
}

}  // namespace kiv::platform
