// Reading SourceFile and LineNumberTable from class bytes kept in place.
#include "engine/source_info.h"

#include "classload/class_lookup.h"

namespace kiv {

// Class-file integers are big-endian.
static uint16_t u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
static uint32_t u32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Walks the class attribute table: a 2-byte count, then for each attribute a name index, a 4-byte
// length and `length` bytes. The SourceFile body is the 2-byte index of the name constant.
std::string_view sourceFileName(const RuntimeClass* cls) {
    if (!cls || !cls->attributes) return {};
    const uint8_t* p = cls->attributes;
    uint16_t count = u16(p);
    p += 2;
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t nameIndex = u16(p);
        uint32_t length = u32(p + 2);
        if (constantName(nameIndex, cls) == "SourceFile" && length >= 2)
            return constantName(u16(p + 6), cls);
        p += 6 + length;
    }
    return {};
}

int lineNumberAt(const RuntimeMethod* method, uint32_t offset) {
    if (!method || !method->extras || !method->extras->lineNumbers) return 0;
    const uint8_t* table = method->extras->lineNumbers;
    uint16_t count = u16(table);
    int line = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const uint8_t* entry = table + 2 + 4 * i;
        if (u16(entry) > offset) break;
        line = u16(entry + 2);
    }
    return line;
}

}  // namespace kiv
