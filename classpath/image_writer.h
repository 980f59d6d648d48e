// Writing wrapper image containers and appending resource blocks to a file.
// The writer sorts entries by name in byte order and pads each name with NULs
// so that every entry's data starts at a 4-aligned offset, which is what the
// reader's binary search and in-place use of the data rely on.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

struct ImageWriterEntry {
    std::string name;            // path inside the image, "/" separators
    std::vector<uint8_t> data;
};

// The bytes of an image holding `entries` (in any order) behind `magic`
// (4 bytes; "Wrp1" for a plain version-1 image). Nothing, with a one-line
// reason in `error`, when a name is empty, holds a NUL, is too long or occurs
// twice, or the image would exceed 4 GiB.
std::optional<std::vector<uint8_t>> writeImage(std::vector<ImageWriterEntry> entries,
                                               std::string* error, std::string_view magic = "Wrp1");

// Appends one resource block holding `container` (an image as writeImage
// makes) to `file`: the frame length D, padding to the next 4-aligned offset,
// the container and D again. False when D would reach 2^31.
bool appendResourceBlock(std::vector<uint8_t>* file, const std::vector<uint8_t>& container,
                         std::string* error);

}  // namespace kiv
