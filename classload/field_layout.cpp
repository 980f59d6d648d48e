// Field layout: instance slots in declaration order, static storage, the
// reference map the collector reads, and the ConstantValue of static fields.
#include <cstring>
#include <string>

#include "classload/class_constants.h"
#include "classload/class_lookup.h"
#include "classload/class_parse.h"
#include "classload/load_errors.h"

namespace kiv {

bool layoutFields(RuntimeClass* cls, std::string_view className) {
    uint32_t slots = cls->instanceSlots;
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        RuntimeField& f = cls->fields[i];
        std::string_view d = fieldDescriptor(&f, cls);
        char first = d.empty() ? '\0' : d[0];
        bool wide = first == 'D' || first == 'J';
        if (wide) {
            f.flags |= FIELD_WIDE;
        } else if (!(f.flags & ACC_STATIC) && (first == '[' || first == 'L')) {
            f.flags |= FIELD_REFERENCE_OR_CONSTANT;
        }
        if (f.flags & ACC_STATIC) {
            f.staticStorage = allocateArrayForClass<Slot>(cls, wide ? 2 : 1);
            if (!f.staticStorage) return false;
            if (f.constantIndex) f.flags |= FIELD_REFERENCE_OR_CONSTANT;
        } else {
            f.slot = static_cast<uint16_t>(slots);
            slots += wide ? 2 : 1;
            // Slot numbers and the instance size are 16-bit quantities.
            if (slots > 0xFFFF) {
                raiseLoadError("java/lang/LinkageError", std::string(className) + " - class too large for this VM");
                return false;
            }
        }
    }
    cls->instanceSlots = static_cast<uint16_t>(slots);
    return true;
}

bool buildReferenceMap(RuntimeClass* cls) {
    if (cls->instanceSlots == 0) return true;
    size_t bytes = (cls->instanceSlots + 7u) / 8u;
    cls->referenceMap = allocateArrayForClass<uint8_t>(cls, (bytes + 3) / 4 * 4);
    if (!cls->referenceMap) return false;
    RuntimeClass* super = cls->superclass();
    uint32_t bit = 0;
    if (super && super->instanceSlots) {
        std::memcpy(cls->referenceMap, super->referenceMap, (super->instanceSlots + 7u) / 8u);
        bit = super->instanceSlots;
    }
    // Slot s is bit 7 - (s mod 8) of byte s / 8: the first slot is the most significant bit.
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        const RuntimeField& f = cls->fields[i];
        if (f.flags & ACC_STATIC) continue;
        if (f.flags & FIELD_WIDE) {
            bit += 2;
            continue;
        }
        if (f.flags & FIELD_REFERENCE_OR_CONSTANT) cls->referenceMap[bit / 8] |= static_cast<uint8_t>(0x80u >> (bit % 8));
        bit += 1;
    }
    return true;
}

void storeStaticConstants(RuntimeClass* cls) {
    for (uint16_t i = 0; i < cls->fieldCount; ++i) {
        RuntimeField& f = cls->fields[i];
        if (!(f.flags & ACC_STATIC) || !f.constantIndex || !f.staticStorage) continue;
        if (f.flags & FIELD_WIDE) {
            // Low word (class-file bytes 5..8 of the entry) first, then the high word.
            uint64_t value = wideConstantOf(cls, f.constantIndex);
            f.staticStorage[0] = static_cast<Slot>(value);
            f.staticStorage[1] = static_cast<Slot>(value >> 32);
        } else {
            f.staticStorage[0] = resolveConstant(cls, f.constantIndex);
        }
    }
}

}  // namespace kiv
