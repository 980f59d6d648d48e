// ImageSource and the memory-backed SourceEntry.
#include "classpath/image_source.h"

#include "classpath/image_table.h"

namespace kiv {

namespace {

// Bytes that live for the run (mapped images, resource blocks) are handed out
// in place; only readAll copies.
class MemoryEntry final : public SourceEntry {
public:
    MemoryEntry(const uint8_t* data, size_t length) : data_(data), length_(length) {}

    int64_t length() override { return static_cast<int64_t>(length_); }

    int64_t readAll(std::vector<uint8_t>& out) override {
        out.assign(data_, data_ + length_);
        return static_cast<int64_t>(length_);
    }

    bool getBytes(EntryBytes& out) override {
        out.setInPlace(data_, length_);
        return true;
    }

    PlatformStream* openStream() override {
        auto make = sourceStreamFactory().memoryStream;
        return make ? make(data_, length_) : nullptr;
    }

private:
    const uint8_t* data_;
    size_t length_;
};

}  // namespace

std::unique_ptr<SourceEntry> makeMemoryEntry(const uint8_t* data, size_t length) {
    return std::make_unique<MemoryEntry>(data, length);
}

std::unique_ptr<SourceEntry> ImageSource::openNarrow(std::string_view name) {
    uint32_t length = 0;
    const uint8_t* data = findInImages(name, &length);
    if (data == nullptr) return nullptr;
    return makeMemoryEntry(data, length);
}

}  // namespace kiv
