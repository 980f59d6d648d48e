// Builds zip archives in memory for the class-source tests: stored and
// deflated entries, with hooks to damage any field afterwards.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::test {

struct ZipBuildEntry {
    std::string name;
    std::vector<uint8_t> data;   // uncompressed content
    // The method number is written as given into both headers, so it can be one the reader does
    // not support.
    uint16_t method = 0;         // 0 stored, 8 deflated, anything else written as stored bytes
};

// Where the builder put each entry, so a test can damage a known field.
struct ZipLayout {
    // Byte offsets within the returned vector, prefix included, in entry order.
    std::vector<size_t> localHeaders;
    std::vector<size_t> centralHeaders;
    // Where the first central header starts; the end record stores this value as the directory
    // offset.
    size_t centralDirectory = 0;
    size_t endRecord = 0;
};

inline std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Negative window bits produce raw deflate with no zlib header or trailer, the form zip method 8
// stores. Sizing the output by deflateBound lets one Z_FINISH call finish the stream, after which
// it is trimmed to total_out.
inline std::vector<uint8_t> rawDeflate(const std::vector<uint8_t>& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Zip numbers are little-endian; only the low 16 bits of v are written.
inline void putU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void putU32(std::vector<uint8_t>& out, uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}
// Overwrites an existing field in place; at+1 must already be inside the vector.
inline void setU16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void setU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    setU16(out, at, v & 0xFFFF);
    setU16(out, at + 2, v >> 16);
}

// Writes the archive; `comment` goes after the end record (its length field
// says so), which makes the reader search backwards for the record.
inline std::vector<uint8_t> buildZip(const std::vector<ZipBuildEntry>& entries, ZipLayout* layout = nullptr,
                                     std::string_view comment = {}, std::string_view prefix = {}) {
    // Offsets are recorded from the vector's start, so a prefix shifts every stored offset along
    // with the data.
    std::vector<uint8_t> out(prefix.begin(), prefix.end());
    ZipLayout where;
    struct Written {
        uint32_t crc, compressed, uncompressed, offset;
    };
    std::vector<Written> written;
    for (const ZipBuildEntry& e : entries) {
        // Only method 8 compresses; the CRC and uncompressed size below still describe the
        // original data.
        std::vector<uint8_t> stored = e.method == 8 ? rawDeflate(e.data) : e.data;
        uint32_t crc = static_cast<uint32_t>(crc32(0, e.data.data(), static_cast<uInt>(e.data.size())));
        where.localHeaders.push_back(out.size());
        written.push_back({crc, static_cast<uint32_t>(stored.size()), static_cast<uint32_t>(e.data.size()),
                           static_cast<uint32_t>(out.size())});
        // A fixed 30-byte local header (version 20, no flags, zero time and no extra), then the
        // name, then the data.
        putU32(out, 0x04034b50);
        putU16(out, 20);
        putU16(out, 0);
        putU16(out, e.method);
        putU32(out, 0);   // time and date
        putU32(out, crc);
        putU32(out, static_cast<uint32_t>(stored.size()));
        putU32(out, static_cast<uint32_t>(e.data.size()));
        putU16(out, static_cast<uint32_t>(e.name.size()));
        putU16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), stored.begin(), stored.end());
    }
    where.centralDirectory = out.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        where.centralHeaders.push_back(out.size());
        // A 46-byte central header that repeats the local values. The local header's offset goes
        // at +42, and the name follows.
        putU32(out, 0x02014b50);
        putU16(out, 20);
        putU16(out, 20);
        putU16(out, 0);
        putU16(out, entries[i].method);
        putU32(out, 0);
        putU32(out, written[i].crc);
        putU32(out, written[i].compressed);
        putU32(out, written[i].uncompressed);
        putU16(out, static_cast<uint32_t>(entries[i].name.size()));
        putU16(out, 0);   // extra
        putU16(out, 0);   // comment
        putU16(out, 0);   // disk
        putU16(out, 0);   // internal attributes
        putU32(out, 0);   // external attributes
        putU32(out, written[i].offset);
        out.insert(out.end(), entries[i].name.begin(), entries[i].name.end());
    }
    size_t centralSize = out.size() - where.centralDirectory;
    where.endRecord = out.size();
    // The 22-byte end record, with zero disk numbers. Both entry counts (+8 and +10) equal the
    // number of entries, followed by the directory size and offset.
    putU32(out, 0x06054b50);
    putU16(out, 0);
    putU16(out, 0);
    putU16(out, static_cast<uint32_t>(entries.size()));
    putU16(out, static_cast<uint32_t>(entries.size()));
    putU32(out, static_cast<uint32_t>(centralSize));
    putU32(out, static_cast<uint32_t>(where.centralDirectory));
    putU16(out, static_cast<uint32_t>(comment.size()));
    out.insert(out.end(), comment.begin(), comment.end());
    // The layout is only written out if the caller asked for it.
    if (layout) *layout = where;
    return out;
}

// A minimal byte run that passes the class-file magic test.
inline std::vector<uint8_t> classFileBytes(std::string_view marker) {
    // The four class-file magic bytes, followed by the marker so that different entries have
    // different content.
    std::vector<uint8_t> out{0xCA, 0xFE, 0xBA, 0xBE};
    out.insert(out.end(), marker.begin(), marker.end());
    return out;
}

}  // namespace kiv::test
