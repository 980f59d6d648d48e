// Reading one entry of an archive: the local header checks, then the stored
// bytes as they are or, for method 8, inflated with zlib's raw inflate.
#include <zlib.h>

#include <algorithm>
#include <mutex>

#include "classpath/zip_archive.h"
#include "classpath/zip_format.h"

namespace kiv {

namespace {

// Entry reads are serialised process-wide: a reader inflates into one large
// block at a time, and several threads inflating big entries at once would
// multiply the peak memory for no gain on the single scheduler thread.
std::mutex& zipLock() {
    static std::mutex lock;
    return lock;
}

// Deflate cannot expand data more than about 1032 to 1, so an entry that
// claims a larger ratio is damaged; refusing it up front avoids allocating
// a block the data could never fill.
constexpr uint64_t MAX_INFLATE_RATIO = 1100;
constexpr uint64_t INFLATE_SLACK = 1024;

bool fail(std::string* error, const char* text) {
    if (error) *error = text;
    return false;
}

// The output grows as the inflation goes: a header that declares a huge
// size costs only what the data really inflates to, and the inflation stops
// as soon as the output passes the declared size.
constexpr size_t INFLATE_CHUNK = 64 * 1024;

bool inflateRaw(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t expected) {
    out.clear();
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    size_t produced = 0;
    int result = Z_OK;
    // One byte beyond the declared size shows an entry that inflates to more.
    while (result == Z_OK && produced <= expected) {
        size_t room = std::min(INFLATE_CHUNK, expected + 1 - produced);
        out.resize(produced + room);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        produced = out.size() - stream.avail_out;
        if (result == Z_BUF_ERROR && stream.avail_out != 0) break;   // input ran out
        if (result == Z_BUF_ERROR) result = Z_OK;
    }
    out.resize(produced);
    bool ok = result == Z_STREAM_END && produced == expected;
    inflateEnd(&stream);
    return ok;
}

bool crcMatches(const std::vector<uint8_t>& data, uint32_t expected) {
    uLong crc = crc32(0L, Z_NULL, 0);
    size_t at = 0;
    while (at < data.size()) {
        size_t n = std::min<size_t>(data.size() - at, 1u << 30);
        crc = crc32(crc, data.data() + at, static_cast<uInt>(n));
        at += n;
    }
    return static_cast<uint32_t>(crc) == expected;
}

}  // namespace

bool ZipArchive::entryDataStart(const ZipEntryInfo& entry, uint64_t* start, std::string* error) const {
    uint8_t local[ZIP_LOCAL_HEADER_SIZE];
    if (!readFully(*bytes_, entry.localHeaderOffset, local, sizeof local) ||
        zipU32(local) != ZIP_LOCAL_SIGNATURE) {
        return fail(error, ZIP_ERROR_LOCAL_SIGNATURE);
    }
    if (zipU16(local + ZIP_LOCAL_METHOD) != entry.method) return fail(error, ZIP_ERROR_COMPRESSION_MISMATCH);
    if (entry.method != ZIP_METHOD_STORED && entry.method != ZIP_METHOD_DEFLATED) {
        return fail(error, ZIP_ERROR_UNKNOWN_METHOD);
    }
    uint64_t dataStart = uint64_t{entry.localHeaderOffset} + ZIP_LOCAL_HEADER_SIZE +
                         zipU16(local + ZIP_LOCAL_NAME_LENGTH) + zipU16(local + ZIP_LOCAL_EXTRA_LENGTH);
    if (dataStart > bytes_->size()) return fail(error, ZIP_ERROR_ENTRY_START);
    *start = dataStart;
    return true;
}

bool ZipArchive::readEntry(const ZipEntryInfo& entry, std::vector<uint8_t>& out, std::string* error) const {
    std::lock_guard<std::mutex> guard(zipLock());
    out.clear();
    uint64_t start = 0;
    if (!entryDataStart(entry, &start, error)) return false;

    // Sizes are checked against the archive before any block is allocated.
    if (entry.uncompressedSize > ZIP_MAX_ENTRY_BYTES || entry.compressedSize > ZIP_MAX_ENTRY_BYTES) {
        return fail(error, ZIP_ERROR_ENTRY_TOO_LARGE);
    }
    if (start + entry.compressedSize > bytes_->size()) return fail(error, ZIP_ERROR_SHORT_READ);
    if (entry.method == ZIP_METHOD_STORED && entry.compressedSize != entry.uncompressedSize) {
        return fail(error, ZIP_ERROR_INFLATE_LENGTH);
    }
    if (entry.method == ZIP_METHOD_DEFLATED &&
        entry.uncompressedSize > uint64_t{entry.compressedSize} * MAX_INFLATE_RATIO + INFLATE_SLACK) {
        return fail(error, ZIP_ERROR_INFLATE_LENGTH);
    }

    std::vector<uint8_t> stored(entry.compressedSize);
    if (!readFully(*bytes_, start, stored.data(), stored.size())) return fail(error, ZIP_ERROR_SHORT_READ);
    if (entry.method == ZIP_METHOD_STORED) {
        out = std::move(stored);
    } else if (!inflateRaw(stored, out, entry.uncompressedSize)) {
        out.clear();
        return fail(error, ZIP_ERROR_INFLATE_LENGTH);
    }
    // A changed byte must not reach the class loader.
    if (!crcMatches(out, entry.crc)) {
        out.clear();
        return fail(error, ZIP_ERROR_CRC);
    }
    return true;
}

}  // namespace kiv
