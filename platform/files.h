// Plain file access for the core: whole-file reads, positioned reads, file
// facts and atomic whole-file writes (used by tools).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kiv::platform {

// An open file for reading; closes itself.
class ReadFile {
public:
    ReadFile() = default;
    ~ReadFile();
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ReadFile(ReadFile&& other) noexcept;
    ReadFile& operator=(ReadFile&& other) noexcept;

    bool open(const std::string& path);   // false when it does not exist or cannot be opened
    bool isOpen() const { return fd_ >= 0; }
    int64_t size() const;                 // -1 on failure
    // Reads up to `count` bytes at `offset`; returns the number read, -1 on error.
    int64_t readAt(uint64_t offset, void* buffer, size_t count) const;
    int lastError() const { return lastError_; }
    void close();

private:
    int fd_ = -1;
    mutable int lastError_ = 0;
};

std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);
bool fileExists(const std::string& path);        // a regular file
bool directoryExists(const std::string& path);
// Names (not paths) of the entries of a directory, without "." and "..", sorted.
std::optional<std::vector<std::string>> listDirectory(const std::string& path);
// Writes to a temporary file beside `path`, then renames it over `path`, so a
// failed write never leaves a half file. Keeps `executable` permission bits when asked.
bool writeFileAtomically(const std::string& path, const void* data, size_t size,
                         bool executable, std::string* errorText);
std::string lastErrorText(int code);
// True when the file exists and its owner may execute it.
bool isExecutableFile(const std::string& path);
// Creates the directory and any missing parents; true when it exists afterwards.
bool createDirectories(const std::string& path, std::string* errorText);

}  // namespace kiv::platform
