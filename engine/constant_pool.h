// The engine's view of constant pool entries: tags, the class index of a
// member reference and the 8 bytes of a long or double, for class files and
// prepared records alike. Every read is bounds-checked against the constant
// count; a bad index reads as tag 0.
#pragma once
#include <cstdint>

#include "classload/runtime_class.h"

namespace kiv {

enum ConstantTag : uint8_t {
    CONSTANT_Utf8 = 1,
    CONSTANT_Integer = 3,
    CONSTANT_Float = 4,
    CONSTANT_Long = 5,
    CONSTANT_Double = 6,
    CONSTANT_Class = 7,
    CONSTANT_String = 8,
    CONSTANT_Fieldref = 9,
    CONSTANT_Methodref = 10,
    CONSTANT_InterfaceMethodref = 11,
    CONSTANT_NameAndType = 12,
};

// A prepared class's text entries answer CONSTANT_Class (they name classes
// wherever the engine asks for one; ldc of a text goes through resolveConstant).
uint8_t constantTag(const RuntimeClass* cls, uint16_t index);
// The class_index of a Fieldref/Methodref/InterfaceMethodref, 0 when not one.
uint16_t memberClassIndex(const RuntimeClass* cls, uint16_t index);
// The 8 bytes of a Long or Double entry as one big-endian 64-bit value.
uint64_t constantWide(const RuntimeClass* cls, uint16_t index);

}  // namespace kiv
