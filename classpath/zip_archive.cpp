// Opening an archive: the end-of-central-directory search and the table of
// entries read from the central headers.
#include "classpath/zip_archive.h"

#include <algorithm>

#include "classpath/zip_format.h"

namespace kiv {

namespace {

// The end record is searched backwards from the last place it can start
// (size - 22) down to the start of the archive, reading the archive in
// chunks so that a long search does not cost one read per byte.
constexpr size_t SEARCH_CHUNK = 64 * 1024;

// The position of the end-of-central-directory record, or -1.
int64_t findEndRecord(const ZipBytes& bytes) {
    uint64_t size = bytes.size();
    if (size < ZIP_END_RECORD_SIZE) return -1;
    std::vector<uint8_t> chunk;
    // `last` is the highest candidate position not yet examined.
    uint64_t last = size - ZIP_END_RECORD_SIZE;
    while (true) {
        uint64_t first = last >= SEARCH_CHUNK ? last - SEARCH_CHUNK + 1 : 0;
        size_t span = static_cast<size_t>(last - first) + 4;   // the signature at `last` needs 4 bytes
        chunk.resize(span);
        if (!readFully(bytes, first, chunk.data(), span)) return -1;
        for (size_t i = span - 4 + 1; i-- > 0;) {
            if (zipU32(chunk.data() + i) == ZIP_END_SIGNATURE) return static_cast<int64_t>(first + i);
        }
        if (first == 0) return -1;
        last = first - 1;
    }
}

// Sequential reads through the central directory with a buffer, so each
// header costs no read call of its own.
class CentralReader {
public:
    CentralReader(const ZipBytes& bytes, uint64_t offset) : bytes_(bytes), offset_(offset) {}

    bool read(void* out, size_t count) {
        auto* dst = static_cast<uint8_t*>(out);
        while (count > 0) {
            if (pos_ == buffer_.size() && !fill()) return false;
            size_t n = std::min(count, buffer_.size() - pos_);
            std::copy_n(buffer_.data() + pos_, n, dst);
            pos_ += n;
            dst += n;
            count -= n;
        }
        return true;
    }

    bool skip(size_t count) {
        while (count > 0) {
            if (pos_ == buffer_.size() && !fill()) return false;
            size_t n = std::min(count, buffer_.size() - pos_);
            pos_ += n;
            count -= n;
        }
        return true;
    }

private:
    bool fill() {
        buffer_.resize(SEARCH_CHUNK);
        int64_t n = bytes_.readAt(offset_, buffer_.data(), buffer_.size());
        if (n <= 0) return false;
        buffer_.resize(static_cast<size_t>(n));
        offset_ += static_cast<uint64_t>(n);
        pos_ = 0;
        return true;
    }

    const ZipBytes& bytes_;
    uint64_t offset_;
    std::vector<uint8_t> buffer_;
    size_t pos_ = 0;
};

}  // namespace

ZipArchive::ZipArchive(std::unique_ptr<ZipBytes> bytes, std::string origin)
    : bytes_(std::move(bytes)), origin_(std::move(origin)) {}

std::shared_ptr<ZipArchive> ZipArchive::open(std::unique_ptr<ZipBytes> bytes, std::string origin,
                                             std::string* error) {
    std::shared_ptr<ZipArchive> archive(new ZipArchive(std::move(bytes), std::move(origin)));
    std::string text;
    if (!archive->readCentralDirectory(&text)) {
        if (error) *error = text;
        return nullptr;
    }
    return archive;
}

bool ZipArchive::readCentralDirectory(std::string* error) {
    int64_t end = findEndRecord(*bytes_);
    if (end < 0) {
        *error = ZIP_ERROR_NO_END_RECORD;
        return false;
    }
    uint8_t record[ZIP_END_RECORD_SIZE];
    if (!readFully(*bytes_, static_cast<uint64_t>(end), record, sizeof record)) {
        *error = ZIP_ERROR_NO_END_RECORD;
        return false;
    }
    uint16_t total = zipU16(record + ZIP_END_TOTAL_ENTRIES);
    uint32_t central = zipU32(record + ZIP_END_CENTRAL_OFFSET);

    // The count is at most 65535 and each header takes 46 bytes of the
    // archive, so the table never grows beyond what the archive holds.
    CentralReader reader(*bytes_, central);
    entries_.reserve(std::min<uint64_t>(total, bytes_->size() / ZIP_CENTRAL_HEADER_SIZE));
    for (uint32_t i = 0; i < total; ++i) {
        uint8_t header[ZIP_CENTRAL_HEADER_SIZE];
        if (!reader.read(header, sizeof header)) {
            *error = ZIP_ERROR_CENTRAL_TRUNCATED;
            return false;
        }
        if (zipU32(header) != ZIP_CENTRAL_SIGNATURE) {
            *error = ZIP_ERROR_CENTRAL_SIGNATURE;
            return false;
        }
        ZipEntryInfo entry;
        entry.method = zipU16(header + ZIP_CENTRAL_METHOD);
        entry.crc = zipU32(header + ZIP_CENTRAL_CRC);
        entry.compressedSize = zipU32(header + ZIP_CENTRAL_COMPRESSED);
        entry.uncompressedSize = zipU32(header + ZIP_CENTRAL_UNCOMPRESSED);
        entry.localHeaderOffset = zipU32(header + ZIP_CENTRAL_LOCAL_OFFSET);
        entry.name.resize(zipU16(header + ZIP_CENTRAL_NAME_LENGTH));
        size_t skipped = size_t{zipU16(header + ZIP_CENTRAL_EXTRA_LENGTH)} +
                         zipU16(header + ZIP_CENTRAL_COMMENT_LENGTH);
        if (!reader.read(entry.name.data(), entry.name.size()) || !reader.skip(skipped)) {
            *error = ZIP_ERROR_CENTRAL_TRUNCATED;
            return false;
        }
        entries_.push_back(std::move(entry));
    }
    // The name table is built once the entries no longer move; when a name
    // occurs twice the first entry keeps it.
    byName_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
    return true;
}

const ZipEntryInfo* ZipArchive::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

int64_t ZipArchive::readRaw(uint64_t offset, void* buffer, size_t count) const {
    return bytes_->readAt(offset, buffer, count);
}

}  // namespace kiv
