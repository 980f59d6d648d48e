// Attributes of fields and methods, found by walking the class file again:
// the runtime records keep only what execution needs, and the few readers of
// other member attributes (annotations for reflection) are rare enough that a
// walk per request costs nothing that matters.
#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"

namespace kiv {

namespace {

// Steps over one member's attributes; the body of the one named `wanted`
// (when `match` holds) goes to `found`.
bool walkAttributes(ByteCursor& c, const RuntimeClass* cls, bool match, std::string_view wanted,
                    const uint8_t** found, uint32_t* foundLength) {
    uint16_t count = c.u16();
    for (uint16_t i = 0; i < count && c.ok(); ++i) {
        uint16_t nameIndex = c.u16();
        uint32_t length = c.u32();
        const uint8_t* body = c.take(length);
        if (!body && length) return false;
        if (match && !*found && utf8Constant(cls, nameIndex) == wanted) {
            *found = body;
            *foundLength = length;
        }
    }
    return c.ok();
}

}  // namespace

const uint8_t* findMemberAttribute(const RuntimeClass* cls, bool method, uint16_t nameIndex,
                                   uint16_t descriptorIndex, std::string_view attribute, uint32_t* length) {
    if (!cls || !cls->body || cls->body < cls->bytes) return nullptr;
    ByteCursor c(cls->bytes, cls->byteLength, static_cast<size_t>(cls->body - cls->bytes));
    if (cls->flags & CLASS_PREPARED) {
        // Prepared records keep member attributes (other than Code and
        // ConstantValue) in a block of class-file layout whose offset is the
        // record's word at 4; 0 when there are none.
        if (cls->byteLength < 8) return nullptr;
        uint32_t block = readU32LE(cls->bytes + 4);
        if (block == 0 || block >= cls->byteLength) return nullptr;
        c = ByteCursor(cls->bytes, cls->byteLength, block);
    } else {
        c.skip(6);
        c.skip(size_t{2} * c.u16());
    }
    const uint8_t* found = nullptr;
    uint32_t foundLength = 0;
    for (int table = 0; table < 2 && c.ok(); ++table) {
        bool methods = table == 1;
        uint16_t count = c.u16();
        for (uint16_t i = 0; i < count && c.ok(); ++i) {
            c.skip(2);
            uint16_t name = c.u16();
            uint16_t descriptor = c.u16();
            bool match = methods == method && name == nameIndex && descriptor == descriptorIndex;
            if (!walkAttributes(c, cls, match, attribute, &found, &foundLength)) return nullptr;
            if (found) {
                if (length) *length = foundLength;
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace kiv
