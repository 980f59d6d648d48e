// Class-level attributes, read in place (SourceFile for stack traces).
#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"

namespace kiv {

const uint8_t* findClassAttribute(const RuntimeClass* cls, std::string_view name, uint32_t* length) {
    if (!cls || !cls->attributes || cls->attributes < cls->bytes) return nullptr;
    // The attributes were walked and checked at load; the cursor still guards every step.
    ByteCursor c(cls->bytes, cls->byteLength, static_cast<size_t>(cls->attributes - cls->bytes));
    uint16_t count = c.u16();
    for (uint16_t i = 0; i < count && c.ok(); ++i) {
        uint16_t nameIndex = c.u16();
        uint32_t bodyLength = c.u32();
        const uint8_t* body = c.take(bodyLength);
        if (!body && bodyLength) return nullptr;
        if (utf8Constant(cls, nameIndex) == name) {
            if (length) *length = bodyLength;
            return body;
        }
    }
    return nullptr;
}

}  // namespace kiv
