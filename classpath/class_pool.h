// The ClassPool of a version-2 core image and UtfPool access.
//
// "_ClassPool_" entry data (header words little-endian u32):
//   0            class count K (class ids 0..K)
//   4            native-function cells to allocate
//   8            static-field cells to allocate
//   12           B: offset of the pool's UtfPool, counted from offset 4
//   16           class table, K + 1 u32: bit 0 clear = RuntimeClass address,
//                bit 0 set = not loaded, (value >> 1) without bit 28 is the
//                PreparedClass offset from the start of the pool data
//   20 + 4K      name table, K + 1 records: u16 UtfPool index of the class
//                name, u16 next class id in the same hash chain (0 ends it)
//   24 + 8K      255 u16 bucket heads (first class id of the bucket, 0 = empty)
//   4 + B        the UtfPool
//
// UtfPool: big-endian u32 offsets from the start of the pool; string k runs
// from offset k to offset k + 1.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kiv {

inline constexpr uint32_t CLASS_POOL_BUCKETS = 255;
inline constexpr uint32_t CLASS_POOL_NOT_LOADED = 0x1;     // class table value bit 0
inline constexpr uint32_t UTF_POOL_INDEX_MASK = 0x3FFF;    // low 14 bits of a pool reference

// The bucket of a class name: (length + 64 x sum of its bytes) mod 255.
uint32_t classPoolHash(std::string_view name);

// A bounds-checked view of a UtfPool.
struct UtfPoolView {
    const uint8_t* base = nullptr;
    size_t length = 0;
    // String k (the low 14 bits of a pool reference), or nothing when its
    // offsets fall outside the pool.
    std::optional<std::string_view> string(uint32_t k) const;
};

struct ClassPool {
    const uint8_t* data = nullptr;   // the "_ClassPool_" entry data, read-only
    size_t length = 0;
    uint32_t classCount = 0;         // K
    uint32_t nativeCellCount = 0;
    uint32_t staticCellCount = 0;
    const uint8_t* classTable = nullptr;
    const uint8_t* nameTable = nullptr;
    const uint8_t* bucketHeads = nullptr;
    UtfPoolView utfPool;

    // Made by prepareClassPoolTables(); nullptr before. `classes` starts as a
    // copy of the class table and takes RuntimeClass addresses as classes
    // load (words are pointer-sized so they can hold an address). Native cells
    // hold function addresses; static cells are 32-bit slots.
    uintptr_t* classes = nullptr;
    uintptr_t* nativeCells = nullptr;
    uint32_t* staticCells = nullptr;

    // Ids are checked against K by the callers; these read the mapped tables.
    uint32_t mappedClassEntry(uint32_t id) const;
    uint16_t nameIndex(uint32_t id) const;
    uint16_t nextInChain(uint32_t id) const;
    uint16_t bucketHead(uint32_t bucket) const;
    // The PreparedClass offset in a not-loaded class table value.
    static uint32_t preparedOffset(uint32_t value) { return (value >> 1) & ~(uint32_t(1) << 28); }
};

// Installs the "_ClassPool_" entry data as the process-wide class pool; false
// (nothing installed) when its tables do not fit in `length`.
bool installClassPool(const uint8_t* data, size_t length);
// The installed pool, or nullptr.
const ClassPool* installedClassPool();
// Copies the class table into a zeroed writable block and allocates the zeroed
// native-function and static-field cell tables. True when there is no pool or
// the tables were made (again calls keep the tables already made).
bool prepareClassPoolTables();
// Drops the pool and frees its tables (image release at shutdown).
void uninstallClassPool();

// The pool starting at `pool` (an image's "_UtfPool_" data or the class pool's
// UtfPool) with its length; an empty view for an unknown pointer.
UtfPoolView utfPoolView(const uint8_t* pool);

}  // namespace kiv
