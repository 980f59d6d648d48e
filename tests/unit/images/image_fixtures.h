// Small builders for wrapper image bytes used by the image tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classpath/image_writer.h"

namespace kiv::testing {

inline std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// An image from (name, data text) pairs through the real writer.
inline std::vector<uint8_t> makeImage(const std::vector<std::pair<std::string, std::string>>& entries,
                                      const char* magic = "Wrp1") {
    std::vector<ImageWriterEntry> list;
    for (const auto& [name, data] : entries) list.push_back({name, bytesOf(data)});
    std::string error;
    auto image = writeImage(std::move(list), &error, magic);
    return image ? *image : std::vector<uint8_t>{};
}

// Hand-made entry for images the writer would refuse (unsorted, odd padding).
struct RawEntry {
    std::string storedName;   // name bytes as stored, padding included
    std::string data;
};

// Lays the entries out exactly as given: no sorting, no padding of its own.
inline std::vector<uint8_t> makeRawImage(const std::vector<RawEntry>& entries, const char* magic = "Wrp1") {
    auto put32 = [](std::vector<uint8_t>& out, size_t at, uint32_t v) {
        out[at] = uint8_t(v >> 24), out[at + 1] = uint8_t(v >> 16), out[at + 2] = uint8_t(v >> 8),
        out[at + 3] = uint8_t(v);
    };
    size_t count = entries.size();
    std::vector<uint8_t> image(8 + 4 * (count + 1));
    for (int i = 0; i < 4; ++i) image[i] = uint8_t(magic[i]);
    put32(image, 4, uint32_t(count));
    for (size_t i = 0; i < count; ++i) {
        put32(image, 8 + 4 * i, uint32_t(image.size()));
        size_t stored = entries[i].storedName.size();
        image.push_back(uint8_t(stored >> 8));
        image.push_back(uint8_t(stored));
        image.insert(image.end(), entries[i].storedName.begin(), entries[i].storedName.end());
        image.insert(image.end(), entries[i].data.begin(), entries[i].data.end());
    }
    put32(image, 8 + 4 * count, uint32_t(image.size()));
    return image;
}

// A temporary directory removed with its contents at the end of the test.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void write(const std::string& name, const std::string& text) const { write(name, bytesOf(text)); }

private:
    std::string path_;
};

}  // namespace kiv::testing
