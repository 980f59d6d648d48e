// Installing the ClassPool and making its writable tables.
#include "classpath/class_pool.h"

#include <cstdlib>
#include <cstring>

#include "classpath/image_table.h"
#include "classpath/wrapper_image.h"

namespace kiv {

namespace {

ClassPool gPool;
bool gInstalled = false;

constexpr size_t kHeaderBytes = 16;
constexpr uint32_t kMaxCells = 0x10000;

}  // namespace

uint32_t classPoolHash(std::string_view name) {
    // The same hash as the class tables: bytes summed as signed 8-bit values,
    // in unsigned 32-bit arithmetic, so pool chains and table buckets agree
    // for names with bytes above 0x7F too.
    uint32_t sum = 0;
    for (char c : name) sum += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    return (static_cast<uint32_t>(name.size()) + 64 * sum) % CLASS_POOL_BUCKETS;
}

std::optional<std::string_view> UtfPoolView::string(uint32_t k) const {
    uint64_t slot = 4 * uint64_t(k);
    if (!base || slot + 8 > length) return std::nullopt;
    uint32_t start = readBigEndian32(base + slot);
    uint32_t end = readBigEndian32(base + slot + 4);
    if (start > end || end > length) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(base + start), end - start);
}

uint32_t ClassPool::mappedClassEntry(uint32_t id) const { return readLittleEndian32(classTable + 4 * size_t(id)); }
uint16_t ClassPool::nameIndex(uint32_t id) const { return readLittleEndian16(nameTable + 4 * size_t(id)); }
uint16_t ClassPool::nextInChain(uint32_t id) const { return readLittleEndian16(nameTable + 4 * size_t(id) + 2); }
uint16_t ClassPool::bucketHead(uint32_t bucket) const { return readLittleEndian16(bucketHeads + 2 * size_t(bucket)); }

bool installClassPool(const uint8_t* data, size_t length) {
    if (!data || length < kHeaderBytes) return false;
    uint64_t count = readLittleEndian32(data);
    uint64_t utfOffset = uint64_t(readLittleEndian32(data + 12)) + 4;
    // Class table, name table and bucket heads must lie inside the entry, and
    // the UtfPool must start inside it too.
    uint64_t tablesEnd = kHeaderBytes + 8 * (count + 1) + 2 * CLASS_POOL_BUCKETS;
    if (tablesEnd > length || utfOffset > length) return false;
    // Records name cells with 16-bit numbers (a wide static takes two), so
    // larger counts only come from damaged headers; they would allocate
    // gigabytes for nothing.
    if (readLittleEndian32(data + 4) > kMaxCells || readLittleEndian32(data + 8) > kMaxCells + 1) return false;
    uninstallClassPool();
    gPool.data = data;
    gPool.length = length;
    gPool.classCount = static_cast<uint32_t>(count);
    gPool.nativeCellCount = readLittleEndian32(data + 4);
    gPool.staticCellCount = readLittleEndian32(data + 8);
    gPool.classTable = data + kHeaderBytes;
    gPool.nameTable = gPool.classTable + 4 * (count + 1);
    gPool.bucketHeads = gPool.nameTable + 4 * (count + 1);
    gPool.utfPool = UtfPoolView{data + utfOffset, static_cast<size_t>(length - utfOffset)};
    gInstalled = true;
    return true;
}

const ClassPool* installedClassPool() { return gInstalled ? &gPool : nullptr; }

bool prepareClassPoolTables() {
    if (!gInstalled || gPool.classes) return true;
    size_t classWords = size_t(gPool.classCount) + 1;
    // calloc gives the zeroed blocks; a cell count of 0 still gets a valid block.
    auto* classes = static_cast<uintptr_t*>(std::calloc(classWords, sizeof(uintptr_t)));
    auto* natives = static_cast<uintptr_t*>(std::calloc(size_t(gPool.nativeCellCount) + 1, sizeof(uintptr_t)));
    auto* statics = static_cast<uint32_t*>(std::calloc(size_t(gPool.staticCellCount) + 1, sizeof(uint32_t)));
    if (!classes || !natives || !statics) {
        std::free(classes);
        std::free(natives);
        std::free(statics);
        return false;
    }
    // A word with bit 0 clear would be the address of a loaded class, which
    // bytes from a file cannot hold: such a word is taken as "no class"
    // (0) rather than as a pointer.
    for (size_t id = 0; id < classWords; ++id) {
        uint32_t word = gPool.mappedClassEntry(static_cast<uint32_t>(id));
        classes[id] = (word & CLASS_POOL_NOT_LOADED) ? word : 0;
    }
    gPool.classes = classes;
    gPool.nativeCells = natives;
    gPool.staticCells = statics;
    return true;
}

void uninstallClassPool() {
    std::free(gPool.classes);
    std::free(gPool.nativeCells);
    std::free(gPool.staticCells);
    gPool = ClassPool{};
    gInstalled = false;
}

UtfPoolView utfPoolView(const uint8_t* pool) {
    if (!pool) return {};
    if (gInstalled && gPool.utfPool.base == pool) return gPool.utfPool;
    for (int i = 0; i < imageCount(); ++i) {
        const ImageRecord* image = imageAt(i);
        if (image->utfPool == pool) return UtfPoolView{pool, image->utfPoolLength};
    }
    return {};
}

}  // namespace kiv
