// Natives of kiv/lang/StringConcat: joining the parts of a concatenation.
#include <cstring>

#include "engine/exceptions.h"
#include "engine/native_list.h"
#include "engine/native_support.h"
#include "memory/objects.h"
#include "memory/strings.h"

namespace kiv::natives {

// join(Object[] parts): every element is a String (the Java side made sure);
// anything else, or a null array, raises instead of being read.
Slot stringConcatJoin(Slot* args) {
    ObjectHandle parts = argObject(args, 0);
    if (!parts || !isArray(parts) || arrayElementType(parts) != ELEM_OBJECT) {
        throwException("java/lang/NullPointerException");
        return 0;
    }
    uint32_t count = arrayLength(parts);
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ObjectHandle part;
        std::memcpy(&part, arrayElements(parts) + size_t{4} * i, 4);
        if (!part || isArray(part) || classOf(part) != stringClass()) {
            throwException("java/lang/IllegalArgumentException");
            return 0;
        }
        total += stringLength(part);
    }
    if (total > INT32_MAX) {
        throwException("java/lang/OutOfMemoryError");
        return 0;
    }
    uint16_t* out = nullptr;
    ObjectHandle result = newStringForFilling(static_cast<int32_t>(total), &out);
    if (!result) return 0;
    // The allocation may have moved the parts: read them again.
    size_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        ObjectHandle part;
        std::memcpy(&part, arrayElements(parts) + size_t{4} * i, 4);
        uint32_t length = stringLength(part);
        if (length) std::memcpy(out + at, stringChars(part), length * sizeof(uint16_t));
        at += length;
    }
    return result;
}

}  // namespace kiv::natives
