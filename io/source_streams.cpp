// The class sources' stream makers. A zip entry is read whole (inflated when
// compressed) into a memory stream, so its stream never touches the archive
// again; an entry that cannot be read yields no stream.
#include "io/source_streams.h"

#include <string>
#include <vector>

#include "classpath/class_sources.h"
#include "classpath/zip_archive.h"
#include "io/file_stream.h"
#include "io/memory_stream.h"

namespace kiv {

namespace {

PlatformStream* memoryStreamOver(const uint8_t* data, size_t length) {
    return new MemoryStream(data, static_cast<int64_t>(length));
}

PlatformStream* fileStreamFor(const std::string& path) { return openFileStream(path, "r", nullptr); }

PlatformStream* zipEntryStreamFor(std::shared_ptr<ZipArchive> archive, const ZipEntryInfo& entry) {
    if (!archive) return nullptr;
    std::vector<uint8_t> bytes;
    if (!archive->readEntry(entry, bytes, nullptr)) return nullptr;
    return new MemoryStream(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

void installSourceStreams() {
    SourceStreamFactory factory;
    factory.memoryStream = memoryStreamOver;
    factory.fileStream = fileStreamFor;
    factory.zipEntryStream = zipEntryStreamFor;
    setSourceStreamFactory(factory);
}

}  // namespace kiv
