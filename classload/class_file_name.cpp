// The name a class file gives itself (its this_class constant), read before
// the class is parsed: ClassLoader.defineClass with a null name defines
// whatever class the bytes hold.
#include <vector>

#include "classload/class_bytes.h"
#include "classload/class_constants.h"
#include "classload/class_lookup.h"

namespace kiv {

std::optional<std::string> classFileName(const uint8_t* bytes, size_t length) {
    ByteCursor c(bytes, length);
    if (c.u32() != 0xCAFEBABEu) return std::nullopt;
    c.skip(4);
    uint16_t count = c.u16();
    std::vector<size_t> offsets(count, 0);   // position of each entry's body
    std::vector<uint8_t> tags(count, 0);
    for (uint16_t i = 1; i < count && c.ok(); ++i) {
        uint8_t tag = c.u8();
        uint32_t size = constantBodySize(tag);
        if (size == 0) return std::nullopt;
        tags[i] = tag;
        offsets[i] = c.position();
        if (tag == CONSTANT_Utf8) {
            if (c.remaining() < 2) return std::nullopt;   // the length itself is cut off
            size = 2u + readU16(c.here());
        }
        if (!c.skip(size)) return std::nullopt;
        if (tag == CONSTANT_Long || tag == CONSTANT_Double) ++i;
    }
    c.skip(2);
    uint16_t thisClass = c.u16();
    if (!c.ok() || thisClass == 0 || thisClass >= count || tags[thisClass] != CONSTANT_Class) return std::nullopt;
    uint16_t nameIndex = readU16(bytes + offsets[thisClass]);
    if (nameIndex == 0 || nameIndex >= count || tags[nameIndex] != CONSTANT_Utf8) return std::nullopt;
    const uint8_t* text = bytes + offsets[nameIndex];
    return std::string(reinterpret_cast<const char*>(text + 2), readU16(text));
}

}  // namespace kiv
