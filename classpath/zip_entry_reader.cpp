// Reading one entry of an archive: the local header checks, then the stored
// bytes as they are or, for method 8, inflated with zlib's raw inflate.
#include <zlib.h>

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

bool inflateRaw(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, size_t expected) {
    out.assign(expected, 0);
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
    // One spare byte of output shows an entry that inflates to more than it
    // declares. zlib counts in uInt, which holds every size we accept.
    uint8_t spare = 0;
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(expected);
    int result = inflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END && result >= 0 && stream.avail_out == 0) {
        stream.next_out = &spare;
        stream.avail_out = 1;
        result = inflate(&stream, Z_FINISH);
    }
    bool ok = result == Z_STREAM_END && stream.total_out == expected;
    inflateEnd(&stream);
    return ok;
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
        return true;
    }
    if (!inflateRaw(stored, out, entry.uncompressedSize)) {
        out.clear();
        return fail(error, ZIP_ERROR_INFLATE_LENGTH);
    }
    return true;
}

}  // namespace kiv
