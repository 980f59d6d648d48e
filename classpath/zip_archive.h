// ZipArchive: a reader for zip and jar archives, opened from a file or from
// bytes in memory (archives carried as program resources). It reads the
// end-of-central-directory record and the central headers once, keeps the
// entries in a table by exact name, and reads an entry whole on request:
// stored entries as they are, deflated ones through zlib's raw inflate.
//
// Everything read from the archive is bounds-checked against the archive's
// size before it is used, so a damaged archive fails with an error text and
// never leads to a read outside the data or an allocation larger than the
// archive can justify.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kiv {

// Failure texts of the reader. The entry-reading ones are reported as the
// error of the reading operation.
inline constexpr const char* ZIP_ERROR_CENTRAL_SIGNATURE = "Wrong Central Directory signature";
inline constexpr const char* ZIP_ERROR_LOCAL_SIGNATURE = "Wrong Local header signature.";
inline constexpr const char* ZIP_ERROR_COMPRESSION_MISMATCH = "Compression mismatch.";
inline constexpr const char* ZIP_ERROR_UNKNOWN_METHOD = "Unknown Compression Method";
inline constexpr const char* ZIP_ERROR_ENTRY_START = "Could not get start of entry.";
inline constexpr const char* ZIP_ERROR_SHORT_READ = "Could not read the entire entry.";
inline constexpr const char* ZIP_ERROR_INFLATE_LENGTH = "Did not inflate to the correct length.";
// Opening failures that have no fixed text of their own.
inline constexpr const char* ZIP_ERROR_NOT_OPENED = "Could not open the archive.";
inline constexpr const char* ZIP_ERROR_NO_END_RECORD = "No end of central directory record.";
inline constexpr const char* ZIP_ERROR_CENTRAL_TRUNCATED = "Central directory is truncated.";
inline constexpr const char* ZIP_ERROR_ENTRY_TOO_LARGE = "Entry is too large.";
inline constexpr const char* ZIP_ERROR_CRC = "invalid entry CRC";

inline constexpr uint16_t ZIP_METHOD_STORED = 0;
inline constexpr uint16_t ZIP_METHOD_DEFLATED = 8;

// The largest entry the reader will hand out whole (uncompressed bytes).
inline constexpr uint64_t ZIP_MAX_ENTRY_BYTES = 512u * 1024 * 1024;

// One entry as its central header describes it.
struct ZipEntryInfo {
    std::string name;
    uint16_t method = 0;
    uint32_t compressedSize = 0;
    uint32_t uncompressedSize = 0;
    uint32_t localHeaderOffset = 0;
    uint32_t crc = 0;   // CRC-32 of the uncompressed bytes
};

// Positioned reads over the archive's bytes (a file or a memory block).
class ZipBytes {
public:
    virtual ~ZipBytes() = default;
    virtual uint64_t size() const = 0;
    // Reads up to `count` bytes at `offset`; the number read, -1 on error.
    virtual int64_t readAt(uint64_t offset, void* buffer, size_t count) const = 0;
};

class ZipArchive {
public:
    // Opens the archive in a file; nullptr with `error` set when the file does
    // not open or is not an archive.
    static std::shared_ptr<ZipArchive> openFile(const std::string& path, std::string* error = nullptr);
    // Opens an archive held in memory. The bytes are not copied: they must
    // stay valid for the life of the archive (resource data lives for the run).
    static std::shared_ptr<ZipArchive> openMemory(const uint8_t* data, size_t size,
                                                  std::string* error = nullptr);
    // Opens an archive over any byte source (used by the two above and tests).
    static std::shared_ptr<ZipArchive> open(std::unique_ptr<ZipBytes> bytes, std::string origin,
                                            std::string* error = nullptr);

    // The entry with exactly this name (8-bit bytes, case counts), or nullptr.
    const ZipEntryInfo* find(std::string_view name) const;
    size_t entryCount() const { return entries_.size(); }
    // Every entry in central-directory order.
    const std::vector<ZipEntryInfo>& entries() const { return entries_; }
    // The file path, or a description for an archive in memory.
    const std::string& origin() const { return origin_; }

    // Reads a whole entry (inflating a deflated one) into `out`. False with
    // `error` set to one of the reading texts above.
    bool readEntry(const ZipEntryInfo& entry, std::vector<uint8_t>& out, std::string* error) const;
    // Checks the local header of an entry and gives the archive offset of its
    // stored bytes (what a stream over the entry reads from).
    bool entryDataStart(const ZipEntryInfo& entry, uint64_t* start, std::string* error) const;
    // Raw positioned read of the archive's bytes, for streams over an entry.
    int64_t readRaw(uint64_t offset, void* buffer, size_t count) const;
    uint64_t size() const { return bytes_->size(); }

    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

private:
    ZipArchive(std::unique_ptr<ZipBytes> bytes, std::string origin);
    bool readCentralDirectory(std::string* error);

    std::unique_ptr<ZipBytes> bytes_;
    std::string origin_;
    std::vector<ZipEntryInfo> entries_;
    std::unordered_map<std::string_view, size_t> byName_;   // views into entries_' names
};

// The main class a jar's "META-INF/MANIFEST.MF" names on its "Main-Class:"
// line, or nothing when the entry or the line is absent or empty.
std::optional<std::string> readManifestMainClass(const ZipArchive& archive);
// The same rule applied to manifest text already read.
std::optional<std::string> manifestMainClass(std::string_view manifest);
// The entries of the manifest's "Class-Path:" attribute (separated by
// blanks; the value may go on over continuation lines, which start with one
// blank), in order; none when there is no such attribute.
std::vector<std::string> manifestClassPath(std::string_view manifest);
std::vector<std::string> readManifestClassPath(const ZipArchive& archive);

}  // namespace kiv
