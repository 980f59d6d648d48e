// Fuzz target: a zip or jar archive held in memory, opened, listed and read
// entry by entry (stored and deflated), plus the manifest's main class.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "classpath/zip_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kiv;
    std::string error;
    std::shared_ptr<ZipArchive> archive = ZipArchive::openMemory(data, size, &error);
    if (!archive) return 0;
    volatile size_t sink = 0;
    std::vector<uint8_t> out;
    size_t read = 0;
    for (const ZipEntryInfo& entry : archive->entries()) {
        if (archive->find(entry.name) == nullptr) __builtin_trap();   // every listed entry is findable
        uint64_t start = 0;
        if (archive->entryDataStart(entry, &start, &error)) sink = sink + size_t(start);
        // Bounds the work per input: a tiny archive may claim huge entries.
        if (read > (64u << 20)) continue;
        out.clear();
        if (archive->readEntry(entry, out, &error)) {
            if (out.size() != entry.uncompressedSize) __builtin_trap();
            read += out.size();
            sink = sink + out.size();
        }
    }
    if (auto mainClass = readManifestMainClass(*archive)) sink = sink + mainClass->size();
    (void)sink;
    return 0;
}
