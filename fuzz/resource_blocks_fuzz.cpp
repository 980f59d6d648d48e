// Fuzz target: the file the appended resource blocks are collected from. The
// input is written to a temporary file that stands in for the program's
// executable; the blocks found are then searched for a few resource keys.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "classpath/resource_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kiv;
    // One temporary file per process, rewritten for every input.
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() /
                         ("kiv-fuzz-blocks-" + std::to_string(std::random_device{}()))).string();
        std::atexit([] { std::remove(path.c_str()); });
        return p;
    }();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    // Replaces the blocks of the previous input with those of this one.
    useResourceBlocksFromFile(path);
    volatile uint32_t sink = 0;
    const std::string keys[] = {resourceBlockKey("KIVFILE", "kiv.kiv"), resourceBlockKey("icon", "main"), "A"};
    for (const ResourceBlock& block : programResourceBlocks()) {
        ImageView container = block.container();
        for (const std::string& key : keys) {
            if (auto entry = container.find(key)) {
                for (uint32_t i = 0; i < entry->length; ++i) sink = sink + entry->data[i];
            }
        }
        uint32_t limit = container.entryCount() < 1024 ? container.entryCount() : 1024;
        for (uint32_t i = 0; i < limit; ++i) {
            if (auto entry = container.entry(i)) sink = sink + uint32_t(entry->name.size()) + entry->length;
        }
    }
    (void)sink;
    return 0;
}
