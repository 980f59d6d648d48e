// The wrapper image container: a name-sorted, indexed archive of byte blobs.
//
//   0       magic (4 bytes; "KIV2" = format version 2, anything else version 1)
//   4       entry count N, big-endian u32
//   8       N + 1 big-endian u32 offsets from the image start; offset[N] = length
//   ...     entries back to back: u16 stored name length L, L name bytes (the
//           name plus 0..3 NULs so that the data starts 4-aligned), the data
//
// Appended resource blocks carry the same layout (their magic is not read).
// ImageView reads a container in place and checks every offset against the
// container's length, so a malformed image finds nothing rather than reading
// outside its bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kiv {

inline constexpr std::string_view IMAGE_MAGIC_VERSION_2 = "KIV2";
inline constexpr size_t IMAGE_HEADER_SIZE = 8;   // magic and entry count

inline uint32_t readBigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline uint16_t readBigEndian16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t readLittleEndian32(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
inline uint16_t readLittleEndian16(const uint8_t* p) { return uint16_t(p[1] << 8 | p[0]); }

// One entry as found in the container.
struct ImageEntryView {
    std::string_view name;    // the true name, trailing padding NULs removed
    const uint8_t* data = nullptr;
    uint32_t length = 0;      // data bytes, padding excluded
};

// Orders a lookup key against an entry's true name the way the image's sort
// order requires: the two are compared over the shorter length as
// zero-terminated byte strings (unsigned bytes, stopping at a difference or a
// NUL); when equal over that span the shorter one sorts first. Negative when
// the key sorts before the name, 0 when they match, positive after.
int compareEntryKey(const char* key, size_t keyLength, std::string_view name);

class ImageView {
public:
    ImageView() = default;
    ImageView(const uint8_t* base, size_t size);

    // True when the header and the whole offset table lie inside the bytes.
    bool valid() const { return valid_; }
    const uint8_t* base() const { return base_; }
    size_t size() const { return size_; }
    uint32_t entryCount() const { return count_; }
    // 2 for the "KIV2" magic, else 1 (also for a container too short for a magic).
    int formatVersion() const;

    // Entry i, or nothing when i is out of range or the entry's offsets, name
    // length or data run outside the container.
    std::optional<ImageEntryView> entry(uint32_t index) const;
    // Binary search by name; a malformed entry met on the way ends the search
    // as "not found".
    std::optional<ImageEntryView> find(const char* key, size_t keyLength) const;
    std::optional<ImageEntryView> find(std::string_view key) const {
        return find(key.data(), key.size());
    }

private:
    const uint8_t* base_ = nullptr;
    size_t size_ = 0;
    uint32_t count_ = 0;
    bool valid_ = false;
};

}  // namespace kiv
