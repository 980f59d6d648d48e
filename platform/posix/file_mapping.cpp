// Read-only whole-file mapping with the read-into-memory fallback. A file that
// mmap refuses (empty files, special files, file systems without mapping) is
// read in 4096-byte blocks instead; callers only see data() and size().
#include "platform/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace kiv::platform {

namespace {

constexpr const char* kMapFailed = "File could not be mapped";
constexpr const char* kReadFailed = "Could not read file.";
constexpr size_t kReadBlock = 4096;

void setError(FileError* error, int code, const char* text) {
    if (!error) return;
    error->code = code;
    error->text = text;
}

class MappedView final : public MappedFile {
public:
    MappedView(void* address, uint64_t length) : address_(address), length_(length) {}
    ~MappedView() override { munmap(address_, length_); }
    const uint8_t* data() const override { return static_cast<const uint8_t*>(address_); }
    uint64_t size() const override { return length_; }
    bool isMapped() const override { return true; }

private:
    void* address_;
    uint64_t length_;
};

class ReadInFile final : public MappedFile {
public:
    explicit ReadInFile(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    // An empty file still hands out a valid (non-null) pointer.
    const uint8_t* data() const override { return bytes_.empty() ? &empty_ : bytes_.data(); }
    uint64_t size() const override { return bytes_.size(); }
    bool isMapped() const override { return false; }

private:
    std::vector<uint8_t> bytes_;
    uint8_t empty_ = 0;
};

int openExisting(const std::string& path, FileError* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) setError(error, errno, kMapFailed);
    return fd;
}

// Reads everything from `fd` in fixed blocks until end of file.
bool readAll(int fd, std::vector<uint8_t>* bytes, int* code) {
    uint8_t block[kReadBlock];
    for (;;) {
        ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            *code = errno;
            return false;
        }
        bytes->insert(bytes->end(), block, block + got);
    }
}

}  // namespace

std::unique_ptr<MappedFile> readFileIntoMemory(const std::string& path, FileError* error) {
    int fd = openExisting(path, error);
    if (fd < 0) return nullptr;
    std::vector<uint8_t> bytes;
    int code = 0;
    bool ok = readAll(fd, &bytes, &code);
    ::close(fd);
    if (!ok) {
        setError(error, code, kReadFailed);
        return nullptr;
    }
    return std::make_unique<ReadInFile>(std::move(bytes));
}

std::unique_ptr<MappedFile> mapFileReadOnly(const std::string& path, FileError* error) {
    int fd = openExisting(path, error);
    if (fd < 0) return nullptr;
    struct stat facts;
    if (fstat(fd, &facts) != 0) {
        setError(error, errno, kMapFailed);
        ::close(fd);
        return nullptr;
    }
    if (S_ISDIR(facts.st_mode)) {
        setError(error, EISDIR, kMapFailed);
        ::close(fd);
        return nullptr;
    }
    void* address = MAP_FAILED;
    if (S_ISREG(facts.st_mode) && facts.st_size > 0)
        address = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);   // a mapping stays valid after its descriptor is closed
    if (address != MAP_FAILED)
        return std::make_unique<MappedView>(address, static_cast<uint64_t>(facts.st_size));
    return readFileIntoMemory(path, error);
}

}  // namespace kiv::platform
