// The two flag bits of the header word (FINALIZE_SEEN, WEAKLY_REFERENCED)
// and checked slot access, as the collector and the reference natives use them.
#pragma once
#include <cstdint>

#include "classload/runtime_class.h"
#include "memory/array_layout.h"
#include "memory/objects.h"

namespace kiv {

inline void setHeaderFlag(ObjectHandle object, uint32_t flag) {
    if (uint8_t* s = storageOf(object)) setHeaderWord(s, headerWord(s) | flag);
}
inline uint32_t headerFlags(ObjectHandle object) {
    uint8_t* s = storageOf(object);
    return s ? headerWord(s) & 3 : 0;
}

// Address of instance slot `slot` of an object whose class has at least
// slot + 1 slots; nullptr for arrays, free entries and smaller classes.
inline Slot* instanceSlot(ObjectHandle object, uint32_t slot) {
    RuntimeClass* cls = classOf(object);
    if (!cls || slot >= cls->instanceSlots) return nullptr;
    return objectSlots(storageOf(object)) + slot;
}
inline Slot readSlot(ObjectHandle object, uint32_t slot) {
    Slot* p = instanceSlot(object, slot);
    return p ? *p : 0;
}
inline void writeSlot(ObjectHandle object, uint32_t slot, Slot value) {
    if (Slot* p = instanceSlot(object, slot)) *p = value;
}

}  // namespace kiv
