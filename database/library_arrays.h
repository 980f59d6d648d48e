// Moving the library's growable arrays (kiv/util/IntArray: data, length,
// growSize; kiv/util/ByteArray: data, length) in and out of the database
// helpers' plain C++ forms.
#pragma once
#include <cstdint>
#include <vector>

#include "database/index_lists.h"
#include "memory/object_handle.h"

namespace kiv::database {

// The IntArray's data, length and growSize; false after raising when the
// object is null or its fields do not fit together.
bool loadIntArray(ObjectHandle intArray, IntList& list);

// Writes the list back: its data into the IntArray's array, or into a new
// int[] when the list's data changed size. False after raising.
bool storeIntArray(ObjectHandle intArray, const IntList& list);

// The first `length` bytes of a ByteArray; false after raising.
bool loadByteArray(ObjectHandle byteArray, std::vector<uint8_t>& bytes);

// Appends chunks of bytes to a ByteArray, each chunk grown by the library's
// rule (when too small, the data becomes n + max(k, min(n + 1, 100000)) bytes).
bool appendToByteArray(ObjectHandle byteArray, const std::vector<std::vector<uint8_t>>& chunks);

}  // namespace kiv::database
