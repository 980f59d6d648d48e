// Writes wrapper-image containers and appended resource blocks for the
// class-source tests (entries sorted, data 4-aligned, big-endian numbers).
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kiv::test {

inline void putBigEndian32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A version-1 container with the given entries (sorted here by name).
inline std::vector<uint8_t> buildImage(std::vector<std::pair<std::string, std::vector<uint8_t>>> entries) {
    std::sort(entries.begin(), entries.end());
    std::vector<uint8_t> body;
    std::vector<uint32_t> offsets;
    const size_t start = 8 + 4 * (entries.size() + 1);
    for (const auto& [name, data] : entries) {
        offsets.push_back(static_cast<uint32_t>(start + body.size()));
        // Name padding makes the data start at an image offset divisible by 4.
        size_t stored = name.size();
        while ((start + body.size() + 2 + stored) % 4 != 0) ++stored;
        body.push_back(static_cast<uint8_t>(stored >> 8));
        body.push_back(static_cast<uint8_t>(stored));
        body.insert(body.end(), name.begin(), name.end());
        body.resize(body.size() + stored - name.size(), 0);
        body.insert(body.end(), data.begin(), data.end());
    }
    offsets.push_back(static_cast<uint32_t>(start + body.size()));
    std::vector<uint8_t> out{'W', 'r', 'p', '1'};
    putBigEndian32(out, static_cast<uint32_t>(entries.size()));
    for (uint32_t offset : offsets) putBigEndian32(out, offset);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Appends one resource block holding `container` to `file`.
inline void appendResourceBlock(std::vector<uint8_t>& file, const std::vector<uint8_t>& container) {
    size_t start = file.size();
    size_t padding = (4 - (start + 4) % 4) % 4;
    uint32_t d = static_cast<uint32_t>(4 + padding + container.size() + 4);
    putBigEndian32(file, d);
    file.resize(file.size() + padding, 0);
    file.insert(file.end(), container.begin(), container.end());
    putBigEndian32(file, d);
}

}  // namespace kiv::test
