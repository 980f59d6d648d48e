// The two byte sources an archive reads from: a file (positioned reads, so
// readers on several threads never share a file position) and a block of
// memory that outlives the archive.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "classpath/zip_archive.h"
#include "classpath/zip_format.h"
#include "platform/files.h"

namespace kiv {

namespace {

class FileZipBytes final : public ZipBytes {
public:
    FileZipBytes(platform::ReadFile file, uint64_t size) : file_(std::move(file)), size_(size) {}
    uint64_t size() const override { return size_; }
    int64_t readAt(uint64_t offset, void* buffer, size_t count) const override {
        if (offset >= size_) return 0;
        count = static_cast<size_t>(std::min<uint64_t>(count, size_ - offset));
        // The file object records its last error; the lock keeps concurrent
        // readers of one archive from racing on it.
        std::lock_guard<std::mutex> guard(mutex_);
        return file_.readAt(offset, buffer, count);
    }

private:
    platform::ReadFile file_;
    uint64_t size_;
    mutable std::mutex mutex_;
};

class MemoryZipBytes final : public ZipBytes {
public:
    MemoryZipBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t size() const override { return size_; }
    int64_t readAt(uint64_t offset, void* buffer, size_t count) const override {
        if (offset >= size_) return 0;
        size_t n = std::min<size_t>(count, size_ - static_cast<size_t>(offset));
        std::memcpy(buffer, data_ + offset, n);
        return static_cast<int64_t>(n);
    }

private:
    const uint8_t* data_;
    size_t size_;
};

}  // namespace

std::shared_ptr<ZipArchive> ZipArchive::openFile(const std::string& path, std::string* error) {
    platform::ReadFile file;
    if (!file.open(path)) {
        if (error) *error = ZIP_ERROR_NOT_OPENED;
        return nullptr;
    }
    int64_t size = file.size();
    if (size < 0) {
        if (error) *error = ZIP_ERROR_NOT_OPENED;
        return nullptr;
    }
    auto bytes = std::make_unique<FileZipBytes>(std::move(file), static_cast<uint64_t>(size));
    return open(std::move(bytes), path, error);
}

std::shared_ptr<ZipArchive> ZipArchive::openMemory(const uint8_t* data, size_t size, std::string* error) {
    if (data == nullptr) size = 0;
    return open(std::make_unique<MemoryZipBytes>(data, size), "<memory>", error);
}

bool readFully(const ZipBytes& bytes, uint64_t offset, void* buffer, size_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        int64_t n = bytes.readAt(offset, out, count);
        if (n <= 0) return false;
        out += n;
        offset += static_cast<uint64_t>(n);
        count -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace kiv
