// Constant pool reads for the engine. The class model reads both forms of
// class bytes (class files and prepared records); these functions give the
// engine the shapes it works with on top of it.
#include "engine/constant_pool.h"

#include "classload/class_constants.h"

namespace kiv {

uint8_t constantTag(const RuntimeClass* cls, uint16_t index) {
    if (!cls) return 0;
    uint8_t tag = constantTagOf(cls, index);
    // A prepared class names classes by plain texts: where the engine asks
    // for a class constant, a text entry is one.
    if (tag == CONSTANT_Utf8 && (cls->flags & CLASS_PREPARED)) return CONSTANT_Class;
    return tag;
}

uint16_t memberClassIndex(const RuntimeClass* cls, uint16_t index) {
    return cls ? memberClassIndexOf(cls, index) : 0;
}

uint64_t constantWide(const RuntimeClass* cls, uint16_t index) {
    return cls ? wideConstantOf(cls, index) : 0;
}

}  // namespace kiv
