// A path on the host file system and the operations the file natives need.
// Operations that take a child name apply to path + "/" + child.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kiv {

class FileStream;

// Info bits of getInfoBits and of listed entries.
constexpr int FILE_EXISTS = 1;
constexpr int FILE_DIRECTORY = 2;
constexpr int FILE_REGULAR = 4;
constexpr int FILE_READ_ONLY = 8;
constexpr int FILE_HIDDEN = 16;

// Permission flags as the class library numbers them.
constexpr int32_t FLAG_HIDDEN = 4096;
constexpr int32_t FLAG_SYSTEM = 8192;
constexpr int32_t FLAG_ARCHIVE = 16384;
constexpr int32_t FLAG_READONLY = 32768;

// Listing flags.
constexpr int LIST_DESCENDING = 1;
constexpr int LIST_DIRECTORIES_LAST = 2;
constexpr int LIST_DIRECTORIES_ONLY = 4;
constexpr int LIST_FILES_ONLY = 8;
constexpr int LIST_BY_DATE = 16;
constexpr int LIST_DONT_SORT = 64;
constexpr int LIST_IGNORE_DIRECTORY_STATUS = 128;
constexpr int LIST_ALWAYS_INCLUDE_DIRECTORIES = 256;
constexpr int LIST_CHECK_FOR_ANY_MATCHING_CHILDREN = 512;
constexpr int LIST_BY_SIZE = 1024;
constexpr int LIST_DONT_LIST_HIDDEN_FILES = 2048;

class PlatformFile {
public:
    // A path of two or more characters loses a trailing "/" or "\" unless a
    // ":" precedes it.
    explicit PlatformFile(std::string path);
    const std::string& path() const { return path_; }
    // path + "/" + child (no "/" added after a trailing separator; "" gives "/child").
    std::string pathOf(const std::string& child) const;

    // 0 when missing; else FILE_EXISTS + FILE_DIRECTORY or FILE_REGULAR, + FILE_READ_ONLY, + FILE_HIDDEN.
    int getInfoBits(const std::string& child = {}) const;
    int64_t getLength(const std::string& child = {}) const;   // negative when unreadable
    bool getModified(int64_t* millis) const;
    bool setModified(int64_t millis) const;
    // Kind 0 get (masked by setBits), 1 set then get, 2 supported.
    int32_t permissions(int kind, int32_t setBits, int32_t clearBits) const;
    bool createNew() const;
    PlatformFile child(const std::string& name) const { return PlatformFile(pathOf(name)); }
    // True also when nothing is there afterwards.
    bool remove(const std::string& child = {}) const;
    // True when it is a directory afterwards; false when a file has the name.
    bool makeDirectory() const;
    bool renameTo(const PlatformFile& other) const;
    // The names matching mask under the listing flags, in the order they ask for.
    std::vector<std::string> list(const std::string& mask, int flags) const;
    bool isExecutable() const;
    // Streams positioned at 0 (append: at the end); nullptr with *error set.
    FileStream* openForRead(std::string* error) const;
    FileStream* openForWrite(bool append, std::string* error) const;

private:
    std::string path_;
};

}  // namespace kiv
