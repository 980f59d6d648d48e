// Building wrapper image containers and resource block frames.
#include "classpath/image_writer.h"

#include <algorithm>

namespace kiv {

namespace {

// Offsets and the total length are stored as u32, so an image must fit in 0xFFFFFFFF bytes. The
// frame length of a resource block is kept below 2^31.
constexpr uint64_t kMaxImageLength = 0xFFFFFFFFu;
constexpr uint64_t kMaxFrameLength = 0x7FFFFFFFu;

// This overwrites four bytes that already exist, so the caller must have sized the vector to at
// least at + 4.
void putBigEndian32(std::vector<uint8_t>* out, size_t at, uint32_t value) {
    (*out)[at] = uint8_t(value >> 24);
    (*out)[at + 1] = uint8_t(value >> 16);
    (*out)[at + 2] = uint8_t(value >> 8);
    (*out)[at + 3] = uint8_t(value);
}

void appendBigEndian32(std::vector<uint8_t>* out, uint32_t value) {
    out->resize(out->size() + 4);
    putBigEndian32(out, out->size() - 4, value);
}

// The input must already be sorted, so that duplicates sit next to each other and one comparison
// with the previous name finds them.
bool checkNames(const std::vector<ImageWriterEntry>& sorted, std::string* error) {
    for (size_t i = 0; i < sorted.size(); ++i) {
        const std::string& name = sorted[i].name;
        if (name.empty()) {
            *error = "empty entry name";
            return false;
        }
        if (name.find('\0') != std::string::npos) {
            *error = "entry name holds a NUL byte: " + name;
            return false;
        }
        // The stored length (name and up to 3 padding bytes) is a u16.
        if (name.size() + 3 > 0xFFFF) {
            *error = "entry name too long: " + name.substr(0, 64) + "...";
            return false;
        }
        if (i > 0 && sorted[i - 1].name == name) {
            *error = "duplicate entry name: " + name;
            return false;
        }
    }
    return true;
}

}  // namespace

// Layout: 4 magic bytes, a u32 count, count + 1 u32 offsets, then each entry as a u16 stored
// length, the name, NUL padding and the data. All numbers are big-endian.
std::optional<std::vector<uint8_t>> writeImage(std::vector<ImageWriterEntry> entries,
                                               std::string* error, std::string_view magic) {
    std::string ignored;
    if (!error) error = &ignored;
    if (magic.size() != 4) {
        *error = "image magic must be 4 bytes";
        return std::nullopt;
    }
    // std::string compares as unsigned bytes, the order the lookup expects.
    std::sort(entries.begin(), entries.end(),
              [](const ImageWriterEntry& a, const ImageWriterEntry& b) { return a.name < b.name; });
    if (!checkNames(entries, error)) return std::nullopt;

    uint64_t count = entries.size();
    // Worked example with one entry "A" holding 3 bytes. The header is 8 + 4*2 = 16 bytes. nameEnd
    // is 16 + 2 + 1 = 19, which rounds up to 20, and adding the data gives a total of 23.
    uint64_t length = 8 + 4 * (count + 1);
    for (const ImageWriterEntry& entry : entries) {
        uint64_t nameEnd = length + 2 + entry.name.size();
        // The size is computed and checked before any allocation, so an oversized image fails
        // without building anything.
        length = (nameEnd + 3) / 4 * 4 + entry.data.size();
        if (length > kMaxImageLength) {
            *error = "image would exceed 4 GiB";
            return std::nullopt;
        }
    }

    // The vector starts zero-filled at the header's size. Each offset is filled in once its
    // entry's start is known.
    std::vector<uint8_t> image(static_cast<size_t>(8 + 4 * (count + 1)));
    std::copy(magic.begin(), magic.end(), image.begin());
    putBigEndian32(&image, 4, static_cast<uint32_t>(count));
    for (size_t i = 0; i < entries.size(); ++i) {
        const ImageWriterEntry& entry = entries[i];
        size_t start = image.size();
        putBigEndian32(&image, 8 + 4 * i, static_cast<uint32_t>(start));
        // Pad the name so that the data starts on a multiple of 4.
        size_t padding = (4 - (start + 2 + entry.name.size()) % 4) % 4;
        size_t stored = entry.name.size() + padding;
        image.push_back(uint8_t(stored >> 8));
        image.push_back(uint8_t(stored));
        image.insert(image.end(), entry.name.begin(), entry.name.end());
        image.insert(image.end(), padding, 0);
        image.insert(image.end(), entry.data.begin(), entry.data.end());
    }
    // The last offset holds the total length, 23 in the example, which marks where the last
    // entry's data ends.
    putBigEndian32(&image, 8 + 4 * count, static_cast<uint32_t>(image.size()));
    return image;
}

bool appendResourceBlock(std::vector<uint8_t>* file, const std::vector<uint8_t>& container,
                         std::string* error) {
    uint64_t start = file->size();
    // Example with file size 10: dataStart is (10 + 4 + 3) / 4 * 4 = 16. For a container of N
    // bytes, the frame is 16 + N + 4 - 10 = N + 10. That equals every byte this call appends, both
    // length words included.
    uint64_t dataStart = (start + 4 + 3) / 4 * 4;
    uint64_t frame = dataStart + container.size() + 4 - start;
    if (frame > kMaxFrameLength) {
        if (error) *error = "resource block too large";
        return false;
    }
    appendBigEndian32(file, static_cast<uint32_t>(frame));
    // The bytes between the leading length word and dataStart are zero-filled by the resize.
    file->resize(static_cast<size_t>(dataStart), 0);
    file->insert(file->end(), container.begin(), container.end());
    // A matching length at the very end lets a reader step back from the end of the file by the
    // frame length to find the block's start.
    appendBigEndian32(file, static_cast<uint32_t>(frame));
    return true;
}

}  // namespace kiv
