// Record layouts of the zip format that the archive reader uses, and the
// little-endian field access shared by its files.
#pragma once
#include <cstddef>
#include <cstdint>

namespace kiv {

class ZipBytes;

inline constexpr uint32_t ZIP_END_SIGNATURE = 0x06054b50;       // end of central directory
inline constexpr uint32_t ZIP_CENTRAL_SIGNATURE = 0x02014b50;   // central header "PK\1\2"
inline constexpr uint32_t ZIP_LOCAL_SIGNATURE = 0x04034b50;     // local header "PK\3\4"

inline constexpr size_t ZIP_END_RECORD_SIZE = 22;
inline constexpr size_t ZIP_CENTRAL_HEADER_SIZE = 46;
inline constexpr size_t ZIP_LOCAL_HEADER_SIZE = 30;

// Field offsets in the end-of-central-directory record.
inline constexpr size_t ZIP_END_TOTAL_ENTRIES = 10;
inline constexpr size_t ZIP_END_CENTRAL_OFFSET = 16;

// Field offsets in a central header.
inline constexpr size_t ZIP_CENTRAL_METHOD = 10;
inline constexpr size_t ZIP_CENTRAL_CRC = 16;
inline constexpr size_t ZIP_CENTRAL_COMPRESSED = 20;
inline constexpr size_t ZIP_CENTRAL_UNCOMPRESSED = 24;
inline constexpr size_t ZIP_CENTRAL_NAME_LENGTH = 28;
inline constexpr size_t ZIP_CENTRAL_EXTRA_LENGTH = 30;
inline constexpr size_t ZIP_CENTRAL_COMMENT_LENGTH = 32;
inline constexpr size_t ZIP_CENTRAL_LOCAL_OFFSET = 42;

// Field offsets in a local header.
inline constexpr size_t ZIP_LOCAL_METHOD = 8;
inline constexpr size_t ZIP_LOCAL_NAME_LENGTH = 26;
inline constexpr size_t ZIP_LOCAL_EXTRA_LENGTH = 28;

inline uint16_t zipU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t zipU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Reads exactly `count` bytes at `offset`; false when fewer are there.
bool readFully(const ZipBytes& bytes, uint64_t offset, void* buffer, size_t count);

}  // namespace kiv
