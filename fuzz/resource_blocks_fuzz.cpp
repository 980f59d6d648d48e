// Fuzz target: the file the appended resource blocks are collected from. The
// input stands in for the program's executable: the blocks are collected
// from its bytes in memory (the walk reads the file the same way, through
// reads at offsets) and then searched for a few resource keys.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "classpath/resource_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kiv;
    auto readAt = [data, size](uint64_t offset, void* into, size_t count) -> int64_t {
        if (offset >= size) return 0;
        size_t n = count < size - offset ? count : size - static_cast<size_t>(offset);
        std::memcpy(into, data + offset, n);
        return static_cast<int64_t>(n);
    };
    const std::vector<ResourceBlock> blocks = collectResourceBlocks(size, readAt);
    volatile uint32_t sink = 0;
    static const std::string keys[] = {resourceBlockKey("KIVFILE", "kiv.kiv"), resourceBlockKey("icon", "main"), "A"};
    for (const ResourceBlock& block : blocks) {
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
