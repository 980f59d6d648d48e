// The NativeMethodTable: (hash, function) pairs sorted by ascending hash.
#pragma once
#include <cstddef>
#include <cstdint>

#include "classload/runtime_class.h"

namespace kiv {

struct NativeTableEntry {
    uint32_t hash;
    NativeFunction function;
};

const NativeTableEntry* nativeMethodTable();
size_t nativeMethodTableSize();

}  // namespace kiv
