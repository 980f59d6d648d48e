// Read-only mapping of a whole file, with a read-into-memory fallback for
// files that cannot be mapped.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kiv::platform {

class MappedFile {
public:
    virtual ~MappedFile() = default;
    virtual const uint8_t* data() const = 0;
    virtual uint64_t size() const = 0;
    virtual bool isMapped() const = 0;   // false when the file was read into memory
};

struct FileError {
    int code = 0;          // operating-system error code, 0 when none
    std::string text;      // "File could not be mapped" or "Could not read file."
};

// Maps the file read-only; when mapping is refused, reads the whole file into
// memory in 4096-byte blocks. Returns nullptr and fills `error` on failure.
std::unique_ptr<MappedFile> mapFileReadOnly(const std::string& path, FileError* error);
// The fallback on its own: reads the whole file into memory in 4096-byte blocks.
std::unique_ptr<MappedFile> readFileIntoMemory(const std::string& path, FileError* error);

}  // namespace kiv::platform
