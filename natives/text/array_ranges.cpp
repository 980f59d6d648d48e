/*
 * Checks an array range and hands back the array's element base, not the range start, so callers
 * add the offset themselves, as charsAt does; eightBitText then keeps each char's low byte only.
 */
#include "natives/text/array_ranges.h"

#include "engine/exceptions.h"
#include "memory/objects.h"

namespace kiv::text {

uint8_t* rangeElements(ObjectHandle array, uint32_t type, int32_t offset, int32_t length) {
    if (!array || !storageOf(array) || !isArray(array) || arrayElementType(array) != type) return nullptr;
    // Widening to 64 bits keeps the sum from wrapping: offset 2147483647 plus length 1 would
    // otherwise turn negative and pass.
    if (offset < 0 || length < 0 || int64_t{offset} + length > int64_t{arrayLength(array)}) return nullptr;
    return arrayElements(array);
}

uint8_t* checkedRange(ObjectHandle array, uint32_t type, int32_t offset, int32_t length) {
    // Null is tested first so it raises NullPointerException; every other failure below becomes
    // ArrayIndexOutOfBoundsException.
    if (!array || !storageOf(array)) {
        throwException("java/lang/NullPointerException");
        return nullptr;
    }
    uint8_t* elements = rangeElements(array, type, offset, length);
    if (!elements) throwException("java/lang/ArrayIndexOutOfBoundsException");
    return elements;
}

std::string eightBitText(const uint16_t* chars, int32_t length) {
    std::string text(static_cast<size_t>(length), '\0');
    for (int32_t i = 0; i < length; ++i) text[static_cast<size_t>(i)] = static_cast<char>(chars[i] & 0xFF);
    return text;
}

}  // namespace kiv::text
