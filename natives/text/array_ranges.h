// Range checks of the text natives: an array, an offset and a length. A
// range fails when the offset or the length is negative or the range runs
// past the array's end.
#pragma once
#include <cstdint>
#include <string>

#include "memory/object_handle.h"

namespace kiv::text {

// The elements of a primitive array of `type` when [offset, offset+length)
// lies inside it; nullptr otherwise (no exception raised).
uint8_t* rangeElements(ObjectHandle array, uint32_t type, int32_t offset, int32_t length);

// The same, raising NullPointerException for null and
// ArrayIndexOutOfBoundsException for a bad range or the wrong array type.
uint8_t* checkedRange(ObjectHandle array, uint32_t type, int32_t offset, int32_t length);

inline const uint16_t* charsAt(uint8_t* elements, int32_t offset) {
    return reinterpret_cast<const uint16_t*>(elements) + offset;
}

// The chars of a range as 8-bit text, each truncated to its low byte.
std::string eightBitText(const uint16_t* chars, int32_t length);

}  // namespace kiv::text
