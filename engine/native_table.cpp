// Builds the NativeMethodTable from the registration list at compile time:
// each entry's hash is computed from its names, the table is sorted, and a
// duplicate hash stops the build (two natives could not be told apart).
#include "engine/native_table.h"

#include <algorithm>
#include <array>

#include "engine/native_binding.h"
#include "engine/native_hash.h"
#include "engine/native_list.h"

namespace kiv {

namespace {

constexpr size_t countNatives() {
    size_t n = 1;   // entry 0: hash 0, stubZero
#define KIV_COUNT_NATIVE(cls, name, desc, fn) ++n;
    KIV_NATIVES(KIV_COUNT_NATIVE)
#undef KIV_COUNT_NATIVE
    return n;
}

constexpr size_t TABLE_SIZE = countNatives();

constexpr std::array<NativeTableEntry, TABLE_SIZE> buildTable() {
    std::array<NativeTableEntry, TABLE_SIZE> table{};
    size_t i = 0;
    table[i++] = {0, &stubZero};
#define KIV_TABLE_ENTRY(cls, name, desc, fn) table[i++] = {computeNativeHash(cls, name, desc), &natives::fn};
    KIV_NATIVES(KIV_TABLE_ENTRY)
#undef KIV_TABLE_ENTRY
    std::sort(table.begin(), table.end(),
              [](const NativeTableEntry& a, const NativeTableEntry& b) { return a.hash < b.hash; });
    return table;
}

constexpr auto TABLE = buildTable();

constexpr bool hashesUnique() {
    for (size_t i = 1; i < TABLE.size(); ++i)
        if (TABLE[i].hash == TABLE[i - 1].hash) return false;
    return true;
}
static_assert(hashesUnique(), "two natives share a hash; the table could not tell them apart");

}  // namespace

const NativeTableEntry* nativeMethodTable() { return TABLE.data(); }
size_t nativeMethodTableSize() { return TABLE.size(); }

// Binary search in the manner of the table's definition: halve [lower, upper)
// until the entry is found or the interval cannot shrink further.
NativeFunction findBuiltinNative(uint32_t hash) {
    size_t lower = 0, upper = TABLE.size();
    size_t current = (lower + upper) / 2;
    for (;;) {
        if (TABLE[current].hash == hash) return TABLE[current].function;
        if (current == lower) return nullptr;
        if (hash < TABLE[current].hash) upper = current; else lower = current;
        current = (lower + upper) / 2;
    }
}

uint32_t nativeHash(std::string_view className, std::string_view methodName, std::string_view descriptor) {
    return computeNativeHash(className, methodName, descriptor);
}

}  // namespace kiv
