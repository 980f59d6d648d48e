// SourceEntry: one readable item found in a class source (a class file or a
// named resource). Entries are handed to one caller, who reads what it needs
// and drops the entry; an entry keeps alive whatever it reads from (an
// archive, a mapped image) for as long as it exists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kiv {

class PlatformStream;   // a byte stream of the I/O layer

// The bytes of an entry. `data` points either into memory that lives for the
// whole run (a mapped image, a resource block), with `owned` false, or into
// `block`, read for this caller, with `owned` true. Moving an EntryBytes keeps
// `data` valid: a vector's storage moves with it.
struct EntryBytes {
    const uint8_t* data = nullptr;
    size_t length = 0;
    bool owned = false;
    std::vector<uint8_t> block;

    void setInPlace(const uint8_t* bytes, size_t count) {
        block.clear();
        owned = false;
        data = bytes;
        length = count;
    }
    void setOwned(std::vector<uint8_t> bytes) {
        block = std::move(bytes);
        owned = true;
        data = block.data();
        length = block.size();
    }
};

class SourceEntry {
public:
    virtual ~SourceEntry() = default;
    SourceEntry() = default;
    SourceEntry(const SourceEntry&) = delete;
    SourceEntry& operator=(const SourceEntry&) = delete;

    // Size in bytes: the stored length, a zip entry's uncompressed size, or
    // the file length. -1 when it cannot be told.
    virtual int64_t length() = 0;
    // Copies all bytes into `out` (replacing its contents); the length, or -1
    // with errorText() set.
    virtual int64_t readAll(std::vector<uint8_t>& out) = 0;
    // All bytes, in place when they already sit in memory for the run, else
    // read (and inflated) into an owned block. False with errorText() set.
    // The default reads into an owned block; in-place sources override it.
    virtual bool getBytes(EntryBytes& out) {
        std::vector<uint8_t> bytes;
        if (readAll(bytes) < 0) return false;
        out.setOwned(std::move(bytes));
        return true;
    }
    // For file entries: the file opened for reading. Other entries: nullptr.
    virtual PlatformStream* openFile() { return nullptr; }
    // A readable stream over the item. Streams belong to the I/O layer, which
    // supplies them through setSourceStreamFactory (class_sources.h); until
    // it does, this returns nullptr.
    virtual PlatformStream* openStream() { return nullptr; }

    // Text of the last failure ("Wrong Local header signature.", ...).
    const std::string& errorText() const { return errorText_; }

protected:
    std::string errorText_;
};

}  // namespace kiv
