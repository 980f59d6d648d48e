// Word-level layout of object and array storage, shared by the allocation
// code, the class tests and (later) the collector. Storage is 4-byte aligned.
#pragma once
#include <cstdint>
#include <cstring>

#include "memory/objects.h"

namespace kiv {

// Array words: 0 header, 1 element type code, 2 length, 3 element class id
// (ELEM_OBJECT) or descriptor id (ELEM_ARRAY), 0 for primitive arrays.
constexpr int ARRAY_TYPE_WORD = 1;
constexpr int ARRAY_LENGTH_WORD = 2;
constexpr int ARRAY_ELEMENT_WORD = 3;

inline uint32_t headerWord(const uint8_t* storage) {
    uint32_t w;
    std::memcpy(&w, storage, 4);
    return w;
}
inline void setHeaderWord(uint8_t* storage, uint32_t w) { std::memcpy(storage, &w, 4); }
inline uint32_t arrayWord(const uint8_t* storage, int word) {
    uint32_t w;
    std::memcpy(&w, storage + 4 * word, 4);
    return w;
}
inline void setArrayWord(uint8_t* storage, int word, uint32_t w) { std::memcpy(storage + 4 * word, &w, 4); }

// Type code for a descriptor letter ('L', '[', 'Z', 'C', ...); 0 for others.
uint32_t elementTypeForLetter(char letter);

// Largest class id that fits a header word beside the two flag bits.
constexpr uint32_t MAXIMUM_CLASS_ID = 0x3FFFFFFF;

// Header word of an instance of the class with registry id `classId`.
inline uint32_t objectHeader(uint32_t classId) { return classId << 2; }

// Storage size of an array: 16 header bytes plus the elements rounded up to 4.
inline int64_t arrayStorageSize(int64_t length, uint32_t type) {
    return (length * elementSize(type) + 19) & ~int64_t{3};
}
// Storage size of an object with `slots` instance slots.
inline int64_t objectStorageSize(uint32_t slots) { return 4 + 4 * static_cast<int64_t>(slots); }

}  // namespace kiv
