// Raw constant pool reads over a class file kept in place.
#include "engine/constant_pool.h"

namespace kiv {

const uint8_t* constantEntry(const RuntimeClass* cls, uint16_t index) {
    if (!cls || index == 0 || index >= cls->constantCount || !cls->constantOffsets || !cls->bytes)
        return nullptr;
    uint32_t offset = cls->constantOffsets[index - 1];
    if (offset == 0) return nullptr;   // the unusable second slot of a long or double
    return cls->bytes + offset;
}

uint8_t constantTag(const RuntimeClass* cls, uint16_t index) {
    const uint8_t* e = constantEntry(cls, index);
    return e ? e[0] : 0;
}

uint16_t memberClassIndex(const RuntimeClass* cls, uint16_t index) {
    const uint8_t* e = constantEntry(cls, index);
    if (!e || (e[0] != CONSTANT_Fieldref && e[0] != CONSTANT_Methodref && e[0] != CONSTANT_InterfaceMethodref))
        return 0;
    return static_cast<uint16_t>(e[1] << 8 | e[2]);
}

uint64_t constantWide(const RuntimeClass* cls, uint16_t index) {
    const uint8_t* e = constantEntry(cls, index);
    if (!e || (e[0] != CONSTANT_Long && e[0] != CONSTANT_Double)) return 0;
    uint64_t v = 0;
    for (int i = 1; i <= 8; ++i) v = v << 8 | e[i];
    return v;
}

}  // namespace kiv
